// A make-up, and the positioning that it gives its view.

#include <VYXIDftViewPositioning.h>
#include <VYXIDrwRelation.h>
#include <VYXIDrwSubscriber.h>
#include <VYXKzoVisuEventsToolbox.h>

#include "views/Views.h"

namespace {

const ViewKeys& keys = ViewKeys::Get();
const VYXAttrKey kView = VYXKeySetDraftCatalog::GetKeyViewMakeUpView();
const VYXAttrKey kX = VYXKeySetDraftCatalog::GetKeyViewMakeUpX();
const VYXAttrKey kY = VYXKeySetDraftCatalog::GetKeyViewMakeUpY();
const VYXAttrKey kScale = VYXKeySetDraftCatalog::GetKeyViewMakeUpScale();
const VYXAttrKey kAngle = VYXKeySetDraftCatalog::GetKeyViewMakeUpAngle();

// Each of these takes a null make-up too.

VYXIHuxParm_var Parameter(const VYXISpecObject_var& makeUp, VYXAttrKey key) {
  // A null make-up and a missing parameter both come out as null, which Read and Write turn into
  // E_FAIL.
  return makeUp ? makeUp->GetSpecObject(key) : nullptr;
}

// On failure value is left untouched, so whatever the caller had in it survives.
HRESULT Read(const VYXISpecObject_var& makeUp, VYXAttrKey key, double& value) {
  const std::optional<double> stored = RealOf(Parameter(makeUp, key));
  if (stored) value = *stored;
  return stored ? S_OK : E_FAIL;
}

HRESULT Write(const VYXISpecObject_var& makeUp, VYXAttrKey key, double value) {
  // NaN and infinity are refused before the parameter is looked up, so they give E_INVALIDARG even
  // for a null make-up.
  if (!std::isfinite(value)) return E_INVALIDARG;
  const VYXIHuxParm_var parameter = Parameter(makeUp, key);
  return parameter ? parameter->Valuate(value) : E_FAIL;
}

HRESULT Move(const VYXISpecObject_var& makeUp, const VYXMathPoint2D& origin) {
  // y is checked before x is written; otherwise a move to (10, NaN) would store x = 10 and then
  // fail, leaving the make-up half moved. The first Write checks x itself.
  if (!std::isfinite(origin.y)) return E_INVALIDARG;
  VYX_PROPAGATE(Write(makeUp, kX, origin.x));
  return Write(makeUp, kY, origin.y);
}

}  // namespace

// The strict way to read a make-up: a position, angle or scale without a value is E_FAIL here,
// where DrwMakeUpPositioning answers with a default.
class DrwViewMakeUp final : public VYXIDftViewMakeUp {
  VYX_CLASS(DrwViewMakeUp, VYXIDftViewMakeUp)
 public:
  HRESULT GetView(VYXIView_var& view) const override {
    view = FeatureOf(this)->GetSpecObject(kView);
    return view ? S_OK : E_FAIL;
  }

  HRESULT GetPosition(double& x, double& y) const override {
    VYX_PROPAGATE(Read(this, kX, x));
    return Read(this, kY, y);
  }
  HRESULT SetPosition(double x, double y) override { return Move(this, {x, y}); }
  HRESULT GetAngle(double& radians) const override { return Read(this, kAngle, radians); }
  HRESULT GetScale(double& scale) const override { return Read(this, kScale, scale); }

  bool IsFrameVisible() const override { return FeatureOf(this)->GetBoolean(keys.frameVisible); }
  HRESULT SetFrameVisibility(bool visible) override {
    // An unchanged value ends here, so no event is sent for it. A real change is stored first and
    // dispatched afterwards.
    if (visible == IsFrameVisible()) return S_OK;
    VYX_PROPAGATE(FeatureOf(this)->SetBoolean(keys.frameVisible, visible));
    return VYXKzoVisuEventsToolbox::DispatchModifyViewFrameStatus(this);
  }

  // Success depends on the relation alone. S_OK can come with a null reference, when the relation
  // is no VYXIDrwRelation or yields no reference object, so callers have to test reference
  // separately.
  HRESULT GetPositionLink(VYXIDftViewMakeUp_var& reference, VYXBaseUnknown_var& relation) const override {
    relation = FeatureOf(this)->GetSpecObject(keys.relation);
    VYXBaseUnknown_var object;
    if (const VYXIDrwRelation_var link(relation); link) link->GetReferenceObject(object);
    reference = object;
    return relation ? S_OK : E_FAIL;
  }
};

VYX_CODE_EXTENSION(DrwViewMakeUp, "ViewMakeUp");
VYX_BIND_BOA(VYXIDftViewMakeUp, DrwViewMakeUp);

// Serves both the make-up and its view: the methods go through the virtual MakeUp(), the one thing
// that DrwViewPositioning replaces. Without a make-up the origin reads as (0, 0), the angle as 0
// and the scale as 1, while the setters, given finite values, return E_FAIL.
class DrwMakeUpPositioning : public VYXIDftViewPositioning {
  VYX_CLASS(DrwMakeUpPositioning, VYXIDftViewPositioning)
 public:
  VYXMathPoint2D GetOrigin() const override {
    const VYXISpecObject_var makeUp = MakeUp();
    return {RealOf(Parameter(makeUp, kX)).value_or(0.0), RealOf(Parameter(makeUp, kY)).value_or(0.0)};
  }
  HRESULT SetOrigin(const VYXMathPoint2D& origin) override { return Move(MakeUp(), origin); }
  double GetAngle() const override { return RealOf(GetAngleParameter()).value_or(0.0); }
  HRESULT SetAngle(double radians) override { return Write(MakeUp(), kAngle, radians); }
  double GetScale() const override { return RealOf(GetScaleParameter()).value_or(1.0); }
  HRESULT SetScale(double scale) override { return Write(MakeUp(), kScale, scale); }

  VYXIHuxParm_var GetAngleParameter() const override { return Parameter(MakeUp(), kAngle); }
  VYXIHuxParm_var GetScaleParameter() const override { return Parameter(MakeUp(), kScale); }

 private:
  virtual VYXISpecObject_var MakeUp() const { return this; }
};

VYX_CODE_EXTENSION(DrwMakeUpPositioning, "ViewMakeUp");
VYX_BIND_BOA(VYXIDftViewPositioning, DrwMakeUpPositioning);

class DrwViewPositioning final : public DrwMakeUpPositioning {
  VYX_CLASS(DrwViewPositioning, DrwMakeUpPositioning)
  VYXISpecObject_var MakeUp() const override { return MakeUpFeatureOf(this); }
};

EXTEND_EVERY_VIEW(VYXIDftViewPositioning, DrwViewPositioning);

/// Whether a make-up announces the changes of its parameters: from when it enters its sheet until it leaves it.
class DrwMakeUpSubscriber final : public VYXIDrwSubscriber {
  VYX_CLASS(DrwMakeUpSubscriber, VYXIDrwSubscriber)
 public:
  static bool IsSubscribed(const VYXBaseUnknown* makeUp) {
    // No kept subscriber means not subscribed. The flag is a member of the extension, not an
    // attribute of the feature.
    const auto* subscriber = VYXDictionary::FindKept<DrwMakeUpSubscriber>(makeUp);
    return subscriber != nullptr && subscriber->subscribed_;
  }

  HRESULT Subscribe() override {
    subscribed_ = true;
    return S_OK;
  }
  HRESULT Unsubscribe() override {
    subscribed_ = false;
    return S_OK;
  }
  /// Undoing a removal puts the make-up back on its sheet, and nobody subscribes it again.
  HRESULT ChangeComponentState(ComponentState, ComponentState to, const VYXSysChangeComponentStateContext*) override {
    // Only a return to Alive touches the flag; other changes of state leave it as it is.
    return to == ComponentState::Alive ? Subscribe() : S_OK;
  }

 private:
  bool subscribed_ = false;
};

VYX_DATA_EXTENSION(DrwMakeUpSubscriber, "ViewMakeUp");
VYX_BIND_BOA(VYXIDrwSubscriber, DrwMakeUpSubscriber);

class DrwMakeUpListener final : public VYXIParmListener {
  VYX_CLASS(DrwMakeUpListener, VYXIParmListener)
 public:
  void OnParameterChanged(const VYXIHuxParm_var&, VYXAttrKey key) override {
    using enum VYXModifyPositionMatrix::MPModificationKind;
    // Values set while the make-up is not subscribed change silently, with neither event nor
    // notification.
    if (!DrwMakeUpSubscriber::IsSubscribed(this)) return;
    // Whatever is neither scale nor angle counts as Origin, X and Y alike. Move writes these two
    // one after the other, so a single move can be announced twice.
    const auto kind = key == kScale ? Scale : key == kAngle ? Angle : Origin;
    VYXKzoVisuEventsToolbox::DispatchModifyPositionMatrix(this, nullptr, kind);
    // A new origin is dispatched but not passed on to the link observers; a change of angle, or of
    // scale from 1 to 2, does both.
    if (kind != Origin) NotifyLinkObservers(FeatureOf(this)->GetSpecObject(kView));
  }
};

VYX_CODE_EXTENSION(DrwMakeUpListener, "ViewMakeUp");
VYX_BIND_BOA(VYXIParmListener, DrwMakeUpListener);
