/*
 * Carries a model notification from an object up to those it is connected under. ConnectTo records
 * the parent with the child, and Dispatch later reads these records to climb. The spec events
 * extension feeds the same records, while the redraw extension sends its events to its own object
 * without consulting them.
 */
#include <VYXIModelEvents.h>
#include <VYXIRedrawEvent.h>

VYX_IMPLEMENTATION(VYXModelNotification);
VYX_IMPLEMENTATION(VYXCreate);
VYX_IMPLEMENTATION(VYXDelete);
VYX_IMPLEMENTATION(VYXModify);
VYX_IMPLEMENTATION(VYXModifyFormat);
VYX_IMPLEMENTATION(VYXModifyViewFrameStatus);
VYX_IMPLEMENTATION(VYXModifyPositionMatrix);
VYX_IMPLEMENTATION(VYXModifyVisProperties);

namespace {

/// The objects that one is connected under. It is kept with that object, whatever its type, from its first connection.
class Parents final : public VYXBaseUnknown {
  VYX_CLASS(Parents, VYXBaseUnknown)
 public:
  std::vector<VYXBaseUnknown_WR> list;
};

VYX_DATA_EXTENSION(Parents, );

}  // namespace

VYX_CODE_EXTENSION(VYXExtIModelEvents, "VYXSpecObject");
VYX_BIND_BOA(VYXIModelEvents, VYXExtIModelEvents);

void VYXExtIModelEvents::Dispatch(VYXModelNotification& notification) {
  // Only a first reservation, not a limit on the climb.
  constexpr int kUsualDepth = 4;
  VYXListValVYXBaseUnknown_var reached;
  reached.Reserve(kUsualDepth);
  reached.Append(this);
  // The list grows while it is walked, so the size must be read anew in each round. Since an
  // object already reached is not added again, one with two routes to it is notified once, and a
  // ring of connections ends.
  for (int i = 1; i <= reached.Size(); ++i) {
    VYXDispatchEvent(reached[i], kEvent, &notification);
    const Parents* parents = VYXDictionary::FindKept<Parents>(reached[i]);
    if (parents == nullptr) continue;
    for (const VYXBaseUnknown_WR& connection : parents->list) {
      // Null when the parent is gone, as the child does not keep it alive.
      VYXBaseUnknown_var parent = connection.Get();
      if (parent && !reached.Contains(parent)) reached.Append(std::move(parent));
    }
  }
}

HRESULT VYXExtIModelEvents::ConnectTo(IUnknown* child) {
  if (!VYXAnswers(child, IID_VYXIModelEvents)) return E_INVALIDARG;
  const auto parents = VYXHandle<Parents>::Adopt(VYXDictionary::Serve<Parents>(VYXBaseUnknown_var(child)));
  const auto isThis = [this](const VYXBaseUnknown_WR& parent) { return parent.GetComponent() == this; };
  // Connecting the same pair twice leaves one entry.
  if (std::ranges::none_of(parents->list, isThis)) parents->list.emplace_back(this);
  return S_OK;
}

class VYXExtISpecEvents final : public VYXISpecEvents {
  VYX_CLASS(VYXExtISpecEvents, VYXISpecEvents)
 public:
  HRESULT ConnectTo(const VYXISpecEvents_var& source) override { return VYXIModelEvents_var(this)->ConnectTo(source); }
};

VYX_CODE_EXTENSION(VYXExtISpecEvents, "VYXSpecObject");
VYX_BIND_BOA(VYXISpecEvents, VYXExtISpecEvents);

class VYXExtIRedrawEvent final : public VYXIRedrawEvent {
  VYX_CLASS(VYXExtIRedrawEvent, VYXIRedrawEvent)
 public:
  void Redraw() override { VYXDispatchEvent(this, kRedraw, nullptr); }
  void RedrawBranch() override { VYXDispatchEvent(this, kRedrawBranch, nullptr); }
};

VYX_CODE_EXTENSION(VYXExtIRedrawEvent, "VYXSpecObject");
VYX_BIND_BOA(VYXIRedrawEvent, VYXExtIRedrawEvent);
