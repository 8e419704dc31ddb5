#include <VYXDftGenerativeModelToolbox.h>
#include <VYXExtILinkPositionAdapter.h>
#include <VYXIDftViewPositioning.h>
#include <VYXISketch.h>

#include "views/Views.h"

static const ViewKeys& keys = ViewKeys::Get();

class DrwViewLink : public VYXExtILinkPositionAdapter {
  VYX_CLASS(DrwViewLink, VYXExtILinkPositionAdapter)

  /// To the relation an angle of 0 means that the view is not to be turned. From a fold line it is an angle like any
  /// other.
  HRESULT LinkWith(const VYXIJovViewPositioningLink_var& reference, VYXMathVector2D offset, double angle, int type,
                   unsigned char orientation) override {
    VYX_PROPAGATE(VYXExtILinkPositionAdapter::LinkWith(reference, offset, angle, type, orientation));
    const bool byFoldLine = type != static_cast<int>(VYXDftViewLinkType::Relative) && ProfileDefExist() == 0;
    if (!byFoldLine || angle != 0.0 || orientation != kOriented) return S_OK;
    return VYXIDftViewPositioning_var(this)->SetAngle(VYXIDftViewPositioning_var(reference)->GetAngle());
  }
  /// Fails for an interactive view, whose relation the adapter then deactivates.
  HRESULT DoComputeDeAlignment(VYXIHuxRelation* relation) override {
    return VYXDftGenerativeModelToolbox::ComputeDeAlignment(VYXIView_var(this), relation);
  }
  VYXBaseUnknown_var RetrieveRefViewPlane(VYXBaseUnknown_var reference) override { return VYXIView_var(reference); }
};

VYX_CODE_EXTENSION(DrwViewLink, "View", "View2DL");
VYX_BIND_BOA(VYXIJovViewPositioningLink, DrwViewLink);

/// A section of a 2D layout lies along its profile, once it has one.
class DrwSectionLink final : public DrwViewLink {
  VYX_CLASS(DrwSectionLink, DrwViewLink)

  unsigned char ProfileDefExist() override { return FeatureOf(this)->GetListSize(keys.profilePoints) != 0 ? 1 : 0; }

  HRESULT GetFirstProfilePointsAndPlane(VYXMathPoint2D& first, VYXMathPoint2D& second, VYXMathPlane& plane) override {
    const VYXISpecObject_var section = FeatureOf(this);
    const VYXISketch_var sketch(section->GetSpecObject(keys.profileView));
    if (!sketch || section->GetListSize(keys.profilePoints) < 4) return E_FAIL;
    const auto coordinate = [&](int position) { return section->GetDouble(keys.profilePoints, position); };
    first = {coordinate(1), coordinate(2)};
    second = {coordinate(3), coordinate(4)};

    VYXMathPoint origin;
    VYXMathVector u;
    VYXMathVector v;
    VYX_PROPAGATE(sketch->GetAbsoluteAxisData(origin, u, v));
    plane = VYXMathPlane(origin, u, v);
    return S_OK;
  }

  double GetAngleFromCalloutDir(VYXMathVector2D direction) override {
    return VYXMathVector2D{1.0, 0.0}.GetAngleTo(direction);
  }
};

VYX_CODE_EXTENSION(DrwSectionLink, "Section2DL");
VYX_BIND_BOA(VYXIJovViewPositioningLink, DrwSectionLink);
