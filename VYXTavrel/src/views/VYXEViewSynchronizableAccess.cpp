/*
 * Lists the children of a view that GetAllChildrenLike finds for the VYXIJovSynchronizableObject
 * interface. The answer is S_OK even if nothing was found, so callers have to look at the list.
 */
#include <VYXIJovSynchronizableAccess.h>
#include <VYXJovProtectedServices.h>

class VYXEViewSynchronizableAccess final : public VYXIJovSynchronizableAccess {
  VYX_CLASS(VYXEViewSynchronizableAccess, VYXIJovSynchronizableAccess)
 public:
  HRESULT ListSynchronizableObjects(VYXListValVYXISpecObject_var& objects) override {
    VYXJovProtectedServices::GetAllChildrenLike(this, VYXIJovSynchronizableObject::ClassName(), objects);
    return S_OK;
  }
};

VYX_CODE_EXTENSION(VYXEViewSynchronizableAccess, "View", "View2DL", "DrwDetail");
VYX_BIND_BOA(VYXIJovSynchronizableAccess, VYXEViewSynchronizableAccess);
