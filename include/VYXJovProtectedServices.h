#pragma once

#include <VYXISpecObject.h>

class VYXI2DDetail;
class VYXIDftView;
class VYXIDftViewMakeUp;
class VYXPathElement;
VYX_DECLARE_HANDLE(VYXIView);

/// Model services for the other drafting libraries.
class VYX_TAVREL_EXPORT VYXJovProtectedServices {
 public:
  /// Tells the visualisation that the status of the view has changed.
  static HRESULT VYXCommitStatusModification(const VYXIView_var& view);
  /// A new path from the feature up to its root, which the caller deletes.
  static HRESULT VYXCreatePathElem(const VYXBaseUnknown_var& object, VYXPathElement** path);
  /// Connects a view under its make-up and any other feature under its father, then lets it subscribe. E_FAIL when
  /// there is nothing to connect it to, or a service throws.
  static HRESULT VYXDoVisuConnections(const VYXBaseUnknown_var& object);
  /// Hands out the view's make-up with a reference for the caller; E_FAIL when it has none.
  static HRESULT VYXFindViewMakeUp(const VYXIView_var& view, VYXIDftViewMakeUp** makeUp);
  static HRESULT VYXFindViewMakeUp(const VYXIDftView* view, VYXIDftViewMakeUp** makeUp);
  /// Appends the true dittos of the detail, each with a reference for the caller.
  static HRESULT VYXGetDittosFromDetail(VYXI2DDetail* detail, VYXListPtrVYXBaseUnknown& dittos);
  /// The current view of the current sheet of the object's drawing, or null.
  static VYXBaseUnknown_var FindCurrentView(VYXBaseUnknown* object);
  /// Appends the components of the object, at every depth, that answer the named interface.
  static void GetAllChildrenLike(const VYXBaseUnknown_var& object, const char* interfaceName,
                                 VYXListValVYXISpecObject_var& children);
  /// The object, or else the nearest of its fathers, that answers the interface.
  static VYXBaseUnknown_var SearchInterface(VYXBaseUnknown* object, const IID& iid);
};

// The same services as free functions.

VYX_TAVREL_EXPORT HRESULT VYXCommitStatusModification(const VYXIView_var& view);
VYX_TAVREL_EXPORT HRESULT VYXCreatePathElem(const VYXBaseUnknown_var& object, VYXPathElement** path);
VYX_TAVREL_EXPORT HRESULT VYXDoVisuConnections(const VYXBaseUnknown_var& object);
VYX_TAVREL_EXPORT HRESULT VYXFindViewMakeUp(const VYXIView_var& view, VYXIDftViewMakeUp** makeUp);
VYX_TAVREL_EXPORT HRESULT VYXFindViewMakeUp(const VYXIDftView* view, VYXIDftViewMakeUp** makeUp);
VYX_TAVREL_EXPORT HRESULT VYXGetDittosFromDetail(VYXI2DDetail* detail, VYXListPtrVYXBaseUnknown& dittos);
