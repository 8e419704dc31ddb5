/*
 * Adds a picture feature to a list attribute of its owner. The entry point called decides which
 * list: kPictureList for a view, "_FtrList" for a dress-up or another object.
 */
#include <VYXIJovPrivateViewElt.h>
#include <VYXWyvFeatPropertiesServices.h>

#include "views/PictureList.h"

/// A picture belongs in a view's list of pictures, or among the elements of any other owner.
class VYXDrwPictureExtIJovPrivateViewElt final : public VYXIJovPrivateViewElt {
  VYX_CLASS(VYXDrwPictureExtIJovPrivateViewElt, VYXIJovPrivateViewElt)
 public:
  HRESULT AddInView(VYXIView* view) override { return AddToList(view, kPictureList); }
  HRESULT AddInDressUp(VYXIDrwDressUp* dressUp) override { return AddToList(dressUp, kElements); }
  // A view passed here as a plain object gets the picture in "_FtrList", not in kPictureList;
  // callers that mean the view's pictures must call AddInView.
  HRESULT AddInObject(IUnknown* object) override { return AddToList(object, kElements); }

 private:
  static constexpr const char* kElements = "_FtrList";

  HRESULT AddToList(IUnknown* owner, const char* list) {
    VYX_REQUIRE_POINTER(owner);
    VYX_REQUIRE_OK(VYXWyvFeatPropertiesServices::AddFeature(owner, list, this));
    return S_OK;
  }
};

VYX_CODE_EXTENSION(VYXDrwPictureExtIJovPrivateViewElt, "DrwPicture");
VYX_BIND_BOA(VYXIJovPrivateViewElt, VYXDrwPictureExtIJovPrivateViewElt);
