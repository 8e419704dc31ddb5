#pragma once

#include <VYXDictionary.h>
#include <VYXDocument.h>

VYX_DECLARE_INTERFACE(VYXIDocPersistencyExits);

/// Called on every container that answers it: around the initialisation of an opened document, and around a save.
/// A failure before the load or the save stops it.
class VYXIDocPersistencyExits : public VYXBaseUnknown {
  VYX_INTERFACE(VYXIDocPersistencyExits)
 public:
  virtual HRESULT ExecuteBeforeLoad(VYXDocument* document) = 0;
  virtual HRESULT ExecuteAfterLoad(VYXDocument* document) = 0;
  virtual HRESULT ExecuteBeforeSave(VYXDocument* document) = 0;
  virtual HRESULT ExecuteAfterSave(VYXDocument* document) = 0;
};

template <class C>
struct TIE_VYXIDocPersistencyExits final : VYXTie<VYXIDocPersistencyExits, C> {
  HRESULT ExecuteBeforeLoad(VYXDocument* document) override { return this->Tied().ExecuteBeforeLoad(document); }
  HRESULT ExecuteAfterLoad(VYXDocument* document) override { return this->Tied().ExecuteAfterLoad(document); }
  HRESULT ExecuteBeforeSave(VYXDocument* document) override { return this->Tied().ExecuteBeforeSave(document); }
  HRESULT ExecuteAfterSave(VYXDocument* document) override { return this->Tied().ExecuteAfterSave(document); }
};
