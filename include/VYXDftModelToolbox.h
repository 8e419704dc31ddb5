#pragma once

#include <VYXIContainer.h>

class VYXIDftViewMakeUp;

/// Finds one's way in the drawing model. Whatever is handed out comes with a reference for the caller.
class VYX_TAVREL_EXPORT VYXDftModelToolbox {
 public:
  /// Deletes a feature with its connections. E_FAIL when its father keeps it.
  static HRESULT DeleteSpec(IUnknown* object);

  /// The drawing root of an object: the object itself, one of its fathers, or the only drawing of its container. A
  /// template library stands for a drawing. E_FAIL, with a null result, when there is none.
  static HRESULT FindDrawing(IUnknown* object, const IID& iid, IUnknown** drawing);

  /// The make-up that places a view on its sheet. E_FAIL, with a null result, when there is none.
  static HRESULT FindMakeup(IUnknown* view, VYXIDftViewMakeUp** makeUp);
  static HRESULT FindMakeup(IUnknown* view, const IID& iid, IUnknown** makeUp);

  /// Appends the members of the container that answer the named interface.
  static HRESULT ListContent(const VYXIContainer_var& container, const char* interfaceName,
                             VYXListValVYXBaseUnknown_var& members);
};
