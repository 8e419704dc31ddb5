#pragma once

#include <VYXDftViewLinkType.h>
#include <VYXHandle.h>

VYX_DECLARE_INTERFACE(VYXIJovViewPositioningLink, "B5882C05-514D-47E4-96D3-3CA41CCB6896");

/// Ties the position of a view, and its orientation if asked, to a reference view. Implement it on
/// VYXExtILinkPositionAdapter. Unless said otherwise, an operation answers E_FAIL for a view that is not linked.
class VYXIJovViewPositioningLink : public VYXBaseUnknown {
  VYX_INTERFACE(VYXIJovViewPositioningLink)
 public:
  /// The one value of an orientation flag that links the orientation.
  static constexpr unsigned char kOriented = 1;

  virtual HRESULT GetReferenceView(VYXBaseUnknown_var& reference) = 0;
  /// Places the view and replaces its link. E_UNEXPECTED for a reference that is, or follows, the view itself.
  ///
  /// S_OK also when nothing is done: for a projection view with any type but Relative, and for planes that give no
  /// fold line.
  virtual HRESULT SetReferenceView(VYXBaseUnknown_var reference, VYXDftViewLinkType type,
                                   unsigned char orientation) = 0;
  /// Lets the link drive the view again. The type is not used.
  virtual HRESULT AlignedWithReferenceView(VYXDftViewLinkType type) = 0;
  /// Keeps the link from driving the view, which still knows its reference.
  virtual HRESULT UnAlignedWithReferenceView() = 0;
  /// 1 while the link drives the view, or else 0; S_OK and 0 for a view that is not linked.
  virtual HRESULT IsAlignedWithReferenceView(unsigned char& aligned) = 0;
  /// Hands out the reference view's link and the relation, each with a reference for the caller; the relation also
  /// when the result is a failure. `type` may be null.
  virtual HRESULT GetViewLink(VYXIJovViewPositioningLink** reference, VYXDftViewLinkType* type,
                              IUnknown** relation) = 0;
  virtual HRESULT GetPositionLinkMode(VYXDftViewLinkType& type) = 0;
  /// Links the view anew with that type; Free only stops its position from following.
  virtual HRESULT ChangePositionLinkMode(VYXDftViewLinkType type) = 0;
  virtual HRESULT RemoveViewLink() = 0;
  /// Moves nothing. E_UNEXPECTED for a view that is not linked.
  virtual HRESULT ChangeOrientLinkMode(unsigned char orientation) = 0;
  /// S_OK and 0 for a view that is not linked.
  virtual HRESULT GetOrientLinkMode(unsigned char& orientation) = 0;
};
