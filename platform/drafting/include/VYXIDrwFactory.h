#pragma once

#include <VYXIHuxParm.h>
#include <VYXMathPoint2D.h>

/// What ties a view to its reference. The view lies at the reference's position, plus the offset, plus `distance` in
/// the direction `directionAngle`.
struct VYXDrwRelationDefinition {
  VYXIHuxParm_var referenceX, referenceY, x, y;
  VYXIHuxParm_var referenceAngle, viewAngle;  ///< May be null.
  double angle;  ///< Of the view against its reference; with 0 the two keep the angle that they have between them.
  double distance;
  double directionAngle;
  VYXMathVector2D offset;
  int type;
};

VYX_DECLARE_INTERFACE(VYXIDrwFactory);

/// Creates features in a drafting container, without a father, and hands out the named interface of each.
class VYXIDrwFactory : public VYXBaseUnknown {
  VYX_INTERFACE(VYXIDrwFactory)
 public:
  virtual HRESULT CreateDressUp(const IID& iid, void** dressUp) = 0;
  /// A finished make-up that places no view yet.
  virtual HRESULT CreateViewMakeUp(const IID& iid, void** makeUp) = 0;
  /// A finished make-up with a new, empty detail as its view.
  virtual HRESULT CreateDetailMakeUp(const IID& iid, void** makeUp) = 0;
  /// An active relation with its three parts on.
  virtual HRESULT CreateRelation(const VYXDrwRelationDefinition& definition, const IID& iid, void** relation) = 0;
};
