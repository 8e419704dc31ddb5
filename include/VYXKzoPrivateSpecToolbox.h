#pragma once

#include <VYXDrwViewType.h>
#include <VYXIHuxParm.h>
#include <VYXISpecObject.h>

/// Services on drafting containers and features that the library's own parts share.
class VYX_TAVREL_EXPORT VYXKzoPrivateSpecToolbox {
 public:
  /// The drafting containers of the object's document that take part in standard switching.
  static VYXListValVYXBaseUnknown_var GetAllDFTContWithStd(VYXBaseUnknown* object);
  /// Replaces the list by those of them that are in use, and gives their number; E_UNEXPECTED for a null object.
  static int GetAvailableDFTContainers(IUnknown* object, VYXListValVYXIContainer_var& containers);
  /// The same for those that are not in use.
  static int GetUselessDFTContainers(IUnknown* object, VYXListValVYXIContainer_var& containers);
  /// 1 for the drawing container of a part, product, data or process document, or else 0.
  static unsigned char IsADftHBQContainer(VYXIContainer* container);

  /// The parameter that the named attribute holds, or null.
  static VYXIHuxParm_var GetAttrAsLiteral(VYXBaseUnknown* object, const char* attributeName);
  /// The type that the view was created with. E_FAIL, leaving `type` alone, when it has none.
  static HRESULT GetCreationViewType(IUnknown* view, VYXDrwViewType& type);
  /// 1 while the session writes its data back for an older release, or else 0.
  static unsigned char IsVYXBackData(IUnknown* object);
  /// 1 while the feature's container is being closed, or else 0.
  static unsigned char IsOnCloseContext(VYXBaseUnknown* object);
  /// Appends the direct components of the feature that answer the named interface.
  static HRESULT ListComponents(IUnknown* object, const char* interfaceName, VYXListValVYXISpecObject_var& components);
  /// Makes the make-up place that view. E_FAIL when either is not what it should be, or the write is refused.
  static HRESULT SetViewOnMakeup(IUnknown* makeUp, IUnknown* view);
};
