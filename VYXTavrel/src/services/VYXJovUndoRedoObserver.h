#pragma once

#include <VYXJovUndoRedoManager.h>

/// The trace of the manager and its logs.
extern VYXTrace undoManagerTrace;

/// Turns the events of the session undo into the operations of the manager that owns it.
class VYXJovUndoRedoObserver final : public VYXQemUndoRedoObserver {
  VYX_CLASS(VYXJovUndoRedoObserver, VYXQemUndoRedoObserver)
 public:
  VYXJovUndoRedoObserver(VYXJovUndoRedoManager* manager, VYXUnicodeString name, QemObserverType type);

  HRESULT PlugObserver();
  HRESULT UnplugObserver();
  const char* GetObserverName() const { return name_.CStr(); }

  HRESULT ObserverUpdate(Event event, unsigned id, VYXBaseUnknown* container) override;
  HRESULT ObserverUpdate(Event event, unsigned id, const QemUndoRedoContext& context) override;
  HRESULT ObserverUpdate(Event event, const Ids& ids, const QemUndoRedoContext& context) override;
  HRESULT ObserverUpdate(Event event, unsigned targetId, const Ids& ids) override;
  HRESULT ObserverUpdate(Event event, const Ids& ids) override;
  HRESULT ObserverUpdate(Event event, unsigned id) override;

 private:
  bool unplugged_ = false;
  VYXJovUndoRedoManager* manager_;  ///< Null once either side has ended the subscription.
  VYXUnicodeString name_;
  QemObserverType type_;
};
