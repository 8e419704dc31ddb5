/*
 * Gives a view its set of pictures: ListPictures reads the kPictureList attribute, and AddPicture
 * leaves the writing to the picture's own AddInView.
 */
#include <VYXIAnnSet.h>
#include <VYXIJovPrivateViewElt.h>
#include <VYXWyvFeatPropertiesServices.h>

#include "views/PictureList.h"

class VYXEViewPictureSet final : public VYXIWyvPictureSet {
  VYX_CLASS(VYXEViewPictureSet, VYXIWyvPictureSet)
 public:
  HRESULT ListPictures(VYXListValVYXBaseUnknown_var& pictures) override {
    VYX_REQUIRE_OK(VYXWyvFeatPropertiesServices::GetFeatureList(this, kPictureList, pictures));
    return S_OK;
  }

  // An object without VYXIJovPrivateViewElt is refused. For a DrwPicture, AddInView writes to the
  // same list that ListPictures reads.
  HRESULT AddPicture(const VYXBaseUnknown_var& picture) override {
    const VYXIJovPrivateViewElt_var element(picture);
    VYX_REQUIRE_HANDLE(element);
    const VYXIView_var view(this);
    VYX_REQUIRE_HANDLE(view);
    return element->AddInView(view);
  }
};

VYX_CODE_EXTENSION(VYXEViewPictureSet, "View", "View2DL");
VYX_BIND_BOA(VYXIWyvPictureSet, VYXEViewPictureSet);
