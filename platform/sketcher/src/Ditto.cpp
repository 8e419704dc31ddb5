/*
 * Lets one kind of feature, the sketch, play two parts: with a placement of its own it answers as
 * a ditto, without one as a plain sketch. The two predicates make that choice for the conditional
 * bindings here and in the other sketcher sources. The placement is kept in the feature, while a
 * hold on events is a flag per ditto plus a shared count, which SetMatrix consults before it
 * announces a move.
 */
#include <VYXI2DDitto.h>
#include <VYXSpecInstanceServices.h>
#include <VYXWyvVisuEventsToolbox.h>

#include "Sketcher.h"
#include "features/src/Feature.h"

using namespace platform;
using namespace platform::sketcher;

namespace {

const Keys& keys = Keys::Get();

}  // namespace

int VYXIsDitto(IUnknown* object) {
  const Feature* feature = Feature::From(object);
  return feature != nullptr && feature->IsLocallyValuated(keys.placement);
}

// Also true when the object yields no feature at all, so it does not prove that there is a sketch.
int VYXIsNoDitto(IUnknown* object) { return !VYXIsDitto(object); }

namespace platform::sketcher {

/// Apart from the ditto itself, so that only a ditto that was ever held keeps an extension.
class SktEventsHolder final : public VYXISktEventsHolder {
  VYX_CLASS(SktEventsHolder, VYXISktEventsHolder)
 public:
  // A ditto destroyed while holding gives its hold back; otherwise the shared count would never
  // return to zero.
  ~SktEventsHolder() override { ResumeEvents(); }

  // Repeated calls count once: the first adds 1 because the flag was false, a second adds 0.
  void HoldEvents() override { holders_ += !std::exchange(holding_, true); }
  void ResumeEvents() override { holders_ -= std::exchange(holding_, false); }
  HRESULT IsHolding() const override { return holding_ ? S_OK : S_FALSE; }

  static bool Holds(const IUnknown* ditto) {
    // While nobody holds events the count answers alone, and the ditto is not asked for its
    // extension.
    return holders_ != 0 && VYXISktEventsHolder_var(ditto)->IsHolding() == S_OK;
  }

 private:
  static inline int holders_ = 0;

  bool holding_ = false;
};

VYX_DATA_EXTENSION(SktEventsHolder, kVYXSketchStartUp);
VYX_BIND_BOA_IF(VYXISktEventsHolder, SktEventsHolder, VYXIsDitto);

class SktDitto final : public VYXI2DDitto {
  VYX_CLASS(SktDitto, VYXI2DDitto)
 public:
  // A reference that is a start-up is the feature's type, not a detail, so it is not handed out.
  HRESULT GetDetail(const IID& iid, void** detail) const override {
    const Feature* reference = Feature::From(this)->Reference();
    return VYXQueryInto(reference != nullptr && !reference->IsStartUp() ? reference : nullptr, iid, detail);
  }
  HRESULT GetMatrix(std::span<double, 6> coefficients) const override {
    const auto* stored = std::get_if<std::vector<double>>(Feature::From(this)->Find(keys.placement));
    if (stored == nullptr || stored->size() != coefficients.size()) return E_FAIL;
    std::ranges::copy(*stored, coefficients.begin());
    return S_OK;
  }
  HRESULT SetMatrix(std::span<const double, 6> coefficients) override {
    // Stored before the event goes out, so that whoever reacts reads the new matrix. A hold
    // suppresses only the event, and ResumeEvents does not send it later.
    VYX_PROPAGATE(Feature::From(this)->Assign(keys.placement, std::vector(coefficients.begin(), coefficients.end())));
    if (!SktEventsHolder::Holds(this)) {
      VYXWyvVisuEventsToolbox::DispatchModifyPositionMatrix(this,
                                                            VYXWyvVisuEventsToolbox::MPModificationKind::Placement);
    }
    return S_OK;
  }
};

VYX_CODE_EXTENSION(SktDitto, kVYXSketchStartUp);
VYX_BIND_BOA_IF(VYXI2DDitto, SktDitto, VYXIsDitto);

class SktPermanentInstance final : public VYXIPermanentInstance {
  VYX_CLASS(SktPermanentInstance, VYXIPermanentInstance)
};

VYX_CODE_EXTENSION(SktPermanentInstance, kVYXSketchStartUp);
VYX_BIND_BOA_IF(VYXIPermanentInstance, SktPermanentInstance, VYXIsDitto);

}  // namespace platform::sketcher
