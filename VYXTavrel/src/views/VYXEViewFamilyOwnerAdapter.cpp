/*
 * Adds to this owner the view's children that GetAllChildren finds for the family's interface
 * name. The first one that fails ends the loop, and those before it stay added.
 */
#include <VYXEViewFamilyOwnerAdapter.h>
#include <VYXIDescendants.h>

void VYXEViewFamilyOwnerAdapter::Init() {
  const char* family = GetFamilyInterfaceName();
  VYX_REQUIRE_HANDLE(family, void());
  const VYXIDescendants_var view(this);
  VYX_REQUIRE_HANDLE(view, void());
  VYXListValVYXISpecObject_var members;
  view->GetAllChildren(family, members);
  for (const VYXIDftAggregatedObject_var member : members) {
    VYX_REQUIRE_HANDLE(member, void());
    VYX_REQUIRE_OK(member->AddToOwner(this), void());
  }
}
