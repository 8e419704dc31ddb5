#include <VYXDocumentServices.h>
#include <VYXSession.h>

#include "undo/src/Journal.h"

namespace {

/// Owns a reference. A session that is never deleted is left as it is when the process ends.
VYXSession* running = nullptr;

}  // namespace

VYXSession* VYXSession::Create() {
  if (running == nullptr) running = new VYXSession;
  return running;
}

VYXSession* VYXSession::GetPtrSession() { return running; }

void VYXSession::Delete() {
  if (running == nullptr) return;
  platform::Journal::Get().EndSubscriptions();
  while (!running->documents_.IsEmpty()) VYXDocumentServices::Close(running->documents_[running->documents_.Size()]);
  running->EnterComponentState(ComponentState::Destroyed);
  std::exchange(running, nullptr)->Release();
}
