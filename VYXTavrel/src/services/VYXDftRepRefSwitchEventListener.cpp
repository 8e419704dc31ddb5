/*
 * Subscribes to the event after a PLM switch and has the switched components handle their CGM and
 * SVG streams. A new session is noticed only when CreateListener is called again, as nothing else
 * here looks for one.
 */
#include "VYXDftRepRefSwitchEventListener.h"

#include <VYXIDftAlternativeStream.h>
#include <VYXPLMStore.h>
#include <VYXSession.h>

void VYXDftRepRefSwitchEventListener::CreateListener() {
  static const auto listener = VYXMake<VYXDftRepRefSwitchEventListener>();
  listener->ListenToRunningSession();
}

void VYXDftRepRefSwitchEventListener::ListenToRunningSession() {
  VYXSession* session = VYXSession::GetPtrSession();
  // A second subscription to the same session would have the streams handled twice for each
  // switch.
  if (session == nullptr || session_.Get() == session) return;
  subscription_ = AddCallback(this, session, VYXQemAfterSwitchEvent::ClassName(), OnAfterSwitch);
  session_.Reset(session);
}

VYXDftRepRefSwitchEventListener::~VYXDftRepRefSwitchEventListener() {
  if (const VYXBaseUnknown_var session = session_.Get()) RemoveCallback(this, session, subscription_);
}

void VYXDftRepRefSwitchEventListener::OnAfterSwitch(VYXNotification* notification, VYXCallback) {
  const auto* event = dynamic_cast<const VYXQemAfterSwitchEvent*>(notification);
  VYX_REQUIRE_POINTER(event, void());
  for (const VYXQemSwitchOperation& operation : event->GetSwitchOperations()) {
    if (operation.GetTargetLoadingMode() != "Authoring_Mode" || !VYX_CHECK_HANDLE(operation.GetComponent())) continue;
    // Components that do not answer this interface are passed over, since a switch can concern
    // more than drawings.
    if (const VYXIDftAlternativeStream_var streams(operation.GetComponent()); streams) {
      streams->HandleAlternativeStream("CGM");
      streams->HandleAlternativeStream("SVG");
    }
  }
}
