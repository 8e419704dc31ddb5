#pragma once

#include <VYXIDftViewPositioning.h>
#include <VYXIHuxRelation.h>
#include <VYXIJovViewPositioningLink.h>
#include <VYXMathPlane.h>

/// Base of the extension that links a type of view to a reference view. The view must answer VYXIDftViewMakeUpOwner,
/// and its container VYXIDrwFactory. The link is the relation in the make-up's attribute "Relation".
///
/// A view is linked in one of three ways:
/// - by its profile, if ProfileDefExist answers non-zero: it is turned and slid to face the profile;
/// - by the fold line where its plane meets the reference's, if it is no projection view and the type is not Relative;
/// - plainly, where it is.
/// The first two need RetrieveRefViewPlane.
class VYX_TAVREL_EXPORT VYXExtILinkPositionAdapter : public VYXIJovViewPositioningLink {
 public:
  HRESULT GetReferenceView(VYXBaseUnknown_var& reference) override;
  HRESULT SetReferenceView(VYXBaseUnknown_var reference, VYXDftViewLinkType type, unsigned char orientation) override;
  HRESULT AlignedWithReferenceView(VYXDftViewLinkType type) override;
  HRESULT UnAlignedWithReferenceView() override;
  HRESULT IsAlignedWithReferenceView(unsigned char& aligned) override;
  HRESULT GetViewLink(VYXIJovViewPositioningLink** reference, VYXDftViewLinkType* type, IUnknown** relation) override;
  HRESULT GetPositionLinkMode(VYXDftViewLinkType& type) override;
  HRESULT ChangePositionLinkMode(VYXDftViewLinkType type) override;
  HRESULT RemoveViewLink() override;
  HRESULT ChangeOrientLinkMode(unsigned char orientation) override;
  HRESULT GetOrientLinkMode(unsigned char& orientation) override;

 protected:
  /// Creates the relation from where the two views are, and deletes the former one. `offset` leads from the
  /// reference's origin to the point that the view hangs on. E_FAIL, changing nothing, when it cannot be created.
  virtual HRESULT LinkWith(const VYXIJovViewPositioningLink_var& reference, VYXMathVector2D offset, double angle,
                           int type, unsigned char orientation);
  /// Takes the view out of alignment in the deriving class's own way. When it fails, as by default, the relation is
  /// simply deactivated.
  virtual HRESULT DoComputeDeAlignment(VYXIHuxRelation* relation);
  /// Places the view and links it. S_FALSE, changing nothing, when the two planes give no fold line.
  virtual HRESULT UpdateInfoViewLink(const VYXBaseUnknown_var& reference, VYXDftViewLinkType type,
                                     unsigned char orientation);
  /// The view whose sketch plane is the reference plane. Null, as by default, refuses fold-line and profile links.
  virtual VYXBaseUnknown_var RetrieveRefViewPlane(VYXBaseUnknown_var reference);
  /// Non-zero for a view that is defined by a profile; 0 by default.
  virtual unsigned char ProfileDefExist();
  /// The first two points of the profile, in the coordinates of its plane.
  virtual HRESULT GetFirstProfilePointsAndPlane(VYXMathPoint2D& first, VYXMathPoint2D& second, VYXMathPlane& plane);
  /// The view's angle against its reference, for a profile of that direction in the reference view. 0 by default.
  virtual double GetAngleFromCalloutDir(VYXMathVector2D direction);

  /// Slides the view onto the line of that direction through the reference's origin, and links it there.
  HRESULT ComputeAndSetLinkPos(const VYXIDftViewPositioning_var& reference, const VYXIDftViewPositioning_var& view,
                               VYXMathVector2D direction);

 private:
  HRESULT LinkByFoldLine(const VYXBaseUnknown_var& reference, const VYXIDftViewPositioning_var& referencePositioning,
                         VYXDftViewLinkType type, unsigned char orientation);
  HRESULT LinkByProfile(const VYXBaseUnknown_var& reference, const VYXIDftViewPositioning_var& referencePositioning,
                        VYXDftViewLinkType type, unsigned char orientation);
};
