/*
 * Registers a link listener with the session on demand and turns the events it receives into calls
 * on a detail. StartListeningForLocalRef creates and registers the listener, and
 * ChangeComponentState takes it back when the session is destroyed. Both rely on `listener_`,
 * which is set only after a registration succeeded and cleared only after its removal did, so a
 * null handle means that there is nothing to remove.
 */
#include <VYXIAlias.h>
#include <VYXIDftSessionForLinkListener.h>
#include <VYXIDrwForLocalRef.h>
#include <VYXXebLinkListener.h>

#include "components/Names.h"

static VYXTrace trace("DFT_LOCALREF_LISTENER", "Trace on register/unregister for LocalRef synchronization listener");

/// Passes the link events of a mirror container on to its detail; those of the dittos nested in it are dropped.
class VYXJovLocalRefLinkListener final : public VYXXebLinkListener {
  VYX_CLASS(VYXJovLocalRefLinkListener, VYXXebLinkListener)
 public:
  void OnLinkOutdated(const VYXXebLinkEventContext& context) override {
    const VYXISpecObject_var feature = context.GetSpecObject();
    VYX_REQUIRE_HANDLE(feature, void());
    // Having a father marks a feature as nested. It is dropped quietly, whereas an event without a
    // feature is a failed check.
    if (feature->GetFather()) return;
    const VYXIDrwLinksEvent_var detail(feature);
    if (VYX_CHECK_HANDLE(detail)) detail->OnLinkOutdated();
  }
};

VYX_IMPLEMENTATION(VYXJovLocalRefLinkListener);

/// Owns the session's one listener, from the first request to the end of the session.
class VYXEDftSessionLinkListenerExt final : public VYXIDftSessionForLinkListener {
  VYX_CLASS(VYXEDftSessionLinkListenerExt, VYXIDftSessionForLinkListener)
 public:
  HRESULT StartListeningForLocalRef(VYXBaseUnknown* requester) override;
  HRESULT ChangeComponentState(ComponentState from, ComponentState to,
                               const VYXSysChangeComponentStateContext* context) override;

 private:
  VYXHandle<VYXJovLocalRefLinkListener> listener_;  ///< Null unless it is registered.
};

VYX_DATA_EXTENSION(VYXEDftSessionLinkListenerExt, "VYXSession");
VYX_BIND_BOA(VYXIDftSessionForLinkListener, VYXEDftSessionLinkListenerExt);

HRESULT VYXEDftSessionLinkListenerExt::StartListeningForLocalRef(VYXBaseUnknown* requester) {
  VYX_REQUIRE_POINTER(requester);
  VYX_TRACE_SCOPE(trace, "VYXEDftSessionLinkListenerExt::StartListeningForLocalRef");
  VYX_TRACE_LINE(trace, "%sRegister request by %s @=%x\n", __VYXJovAliasName(requester), requester->GetImpl());
  // Later requests succeed at once. The requester serves only the null check and the trace; it is
  // neither kept nor counted, so no requester can end the listening.
  if (listener_) return S_OK;

  const auto listener = VYXMake<VYXJovLocalRefLinkListener>();
  VYX_REQUIRE_OK(VYXXebSession::RegisterReferenceLinkListener(listener, kMirrorContainerType, kDetailType));
  // Stored only now, so that a failed registration leaves the handle null and the next request
  // tries again.
  listener_ = listener;
  VYX_TRACE_LINE(trace, "%sLocalRef listener registering has SUCCEEDED\n");
  return S_OK;
}

HRESULT VYXEDftSessionLinkListenerExt::ChangeComponentState(ComponentState, ComponentState to,
                                                            const VYXSysChangeComponentStateContext*) {
  VYX_TRACE_SCOPE(trace, "VYXEDftSessionLinkListenerExt::ChangeComponentState");
  if (to != ComponentState::Destroyed) return S_OK;
  VYX_TRACE_LINE(trace, "%sVYXSession is destroyed -> LocalRef listener need to be unregistered\n");
  // Nothing was ever registered, or it has already been taken back.
  if (!listener_) return S_OK;

  // The two types have to match those of the registration. On failure the method leaves here with
  // the handle kept, as the listener may still be registered.
  VYX_REQUIRE_OK(VYXXebSession::UnregisterReferenceLinkListener(listener_, kMirrorContainerType, kDetailType));
  VYX_TRACE_LINE(trace, "%sLocalRef listener unregistering has SUCCEEDED\n");
  listener_ = nullptr;
  return S_OK;
}
