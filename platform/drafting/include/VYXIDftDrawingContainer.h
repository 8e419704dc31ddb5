#pragma once

// What leads from a container or a document to its drawing.

#include <VYXHandle.h>

VYX_DECLARE_INTERFACE(VYXIDftDrawingContainer);

/// A drawing container and a 2D-layout container answer it.
class VYXIDftDrawingContainer : public VYXBaseUnknown {
  VYX_INTERFACE(VYXIDftDrawingContainer)
 public:
  /// Null when it holds no drawing root.
  virtual VYXBaseUnknown_var GetDrawing() = 0;
};

VYX_DECLARE_INTERFACE(VYXIDftHBQContainer);

/// The drawing container of a 3D document answers it.
class VYXIDftHBQContainer : public VYXBaseUnknown {
  VYX_INTERFACE(VYXIDftHBQContainer)
 public:
  /// S_OK when the container is in use, otherwise a failure.
  virtual HRESULT IsInUse() const = 0;
};

VYX_DECLARE_INTERFACE(VYXIDftDocumentServices);

/// A drawing document answers it.
class VYXIDftDocumentServices : public VYXBaseUnknown {
  VYX_INTERFACE(VYXIDftDocumentServices)
 public:
  /// Hands out the drawing root with a reference for the caller.
  virtual HRESULT GetDrawing(const IID& iid, IUnknown** drawing) const = 0;
};
