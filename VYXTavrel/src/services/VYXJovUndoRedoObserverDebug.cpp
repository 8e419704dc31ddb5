#include <VYXJovUndoRedoObserverDebug.h>

const char* VYXJovUndoRedoObserverDebug::EventIDToChar(VYXQemUndoRedoEventID event) {
  static constexpr const char* kNames[] = {"OpenTransaction",
                                           "CloseTransaction",
                                           "BeforeUndo",
                                           "AfterUndo",
                                           "BeforeRedo",
                                           "AfterRedo",
                                           "UndoTransaction",
                                           "RedoTransaction",
                                           "ConcatenateTransaction",
                                           "DeleteTransaction",
                                           "ContainerInitializing",
                                           "ContainerInitialized",
                                           "ContainerWithoutUndo",
                                           "ContainerRemoving",
                                           "ContainerRemoved",
                                           "UndoRedoReset",
                                           "EndOfSubscription",
                                           "UndoRedoError"};
  const std::size_t index = static_cast<std::size_t>(event) - 1;
  VYX_REQUIRE_THAT(index < std::size(kNames), "Unknown eventID", "Unknown eventID");
  return kNames[index];
}

std::string VYXJovUndoRedoObserverDebug::TransIDVectorToChar(const VYXQemSessionUndoTransactionIdVector& ids) {
  std::string text = "[ ";
  for (const unsigned id : ids) text += VYXFormatText("%u ", id);
  return text + "]";
}
