/*
 * Defines the picture feature and makes it a member of a family that views own. The member side
 * names the owner's interface and the owner side names the interface of its members; the two must
 * match for the adapters to bring pictures and views together.
 */
#include <VYXEDftAggrObjectAdapter.h>
#include <VYXEViewFamilyOwnerAdapter.h>
#include <VYXIDrwPictureOwner.h>
#include <VYXKeySetDraftCatalog.h>
#include <VYXXebSUHandler.h>

static const VYXStartUpRegistration kStartUp({.catalog = kVYXDraftCatalog, .name = "DrwPicture"});

class DrwPicture final : public VYXIDrwPicture {
  VYX_CLASS(DrwPicture, VYXIDrwPicture)
};

VYX_CODE_EXTENSION(DrwPicture, "DrwPicture");
VYX_BIND_BOA(VYXIDrwPicture, DrwPicture);

class DrwPictureMember final : public VYXEDftAggrObjectAdapter {
  VYX_CLASS(DrwPictureMember, VYXEDftAggrObjectAdapter)
  const IID& GetOwnerIID() override { return IID_VYXIDrwPictureOwner; }
};

VYX_DATA_EXTENSION(DrwPictureMember, "DrwPicture");
VYX_BIND_TIE(VYXIDftAggregatedObject, DrwPictureMember);

class DrwPictureOwner final : public VYXEViewFamilyOwnerAdapter {
  VYX_CLASS(DrwPictureOwner, VYXEViewFamilyOwnerAdapter)
  const IID& GetVirtualNodeIID() override { return IID_VYXIDrwPictureOwner; }
  // Must name the interface that DrwPicture implements, since it is by this name that the family
  // knows its members.
  const char* GetFamilyInterfaceName() override { return VYXIDrwPicture::ClassName(); }
};

// Both view types are listed, so views of a drawing and of a 2D layout can own pictures.
VYX_DATA_EXTENSION(DrwPictureOwner, "View", "View2DL");
VYX_BIND_TIE(VYXIDrwPictureOwner, DrwPictureOwner);
