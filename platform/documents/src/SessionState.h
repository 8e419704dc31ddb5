#pragma once

#include <VYXSession.h>

namespace platform {

/// The data extension of the session that holds a facility's state; null when no session runs.
template <class State>
State* SessionState() {
  VYXSession* session = VYXSession::GetPtrSession();
  return session != nullptr ? VYXHandle<State>::Adopt(VYXDictionary::Serve<State>(session)).Get() : nullptr;
}

}  // namespace platform
