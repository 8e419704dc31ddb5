#pragma once

#include <VYXIContainer.h>

VYX_DECLARE_INTERFACE(VYXIDrwCreateDraftingStructure);

/// The compound container of a document answers it.
class VYXIDrwCreateDraftingStructure : public VYXBaseUnknown {
  VYX_INTERFACE(VYXIDrwCreateDraftingStructure)
 public:
  /// Hands out the document's drawing container: S_OK when it was created and initialised, S_FALSE when it existed,
  /// E_FAIL when the document's PLM component may not hold one.
  virtual HRESULT GetOrCreateDrawingContainer(VYXIContainer** container) = 0;
};

VYX_DECLARE_INTERFACE(VYXIWyvDrwContCreation);

/// Marks the PLM components whose document may hold a drawing container.
class VYXIWyvDrwContCreation : public VYXBaseUnknown {
  VYX_INTERFACE(VYXIWyvDrwContCreation)
};
