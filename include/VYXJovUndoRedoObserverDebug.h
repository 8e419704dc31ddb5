#pragma once

#include <VYXQemUndoRedoObserver.h>

#include <string>

/// Spells the session undo's events for traces.
class VYX_TAVREL_EXPORT VYXJovUndoRedoObserverDebug {
 public:
  static const char* EventIDToChar(VYXQemUndoRedoEventID event);
  /// Such as "[ 3 4 5 ]".
  static std::string TransIDVectorToChar(const VYXQemSessionUndoTransactionIdVector& ids);
};
