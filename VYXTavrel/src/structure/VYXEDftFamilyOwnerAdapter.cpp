// The owner of a family and, since they share a trace, its members.

#include <VYXEDftAggrObjectAdapter.h>
#include <VYXEDftFamilyOwnerAdapter.h>
#include <VYXIAlias.h>
#include <VYXIDftVirtualNodeManager.h>
#include <VYXIRedrawEvent.h>
#include <VYXSpecObjServices.h>

#define TRACE_OPERATION(label) \
  VYX_TRACE_SCOPE(trace, label, "Extension %s of %s (%#x)\n", IsA(), __VYXJovAliasName(this), GetImpl())

namespace {

VYXTrace trace("DFTOWNER", "traces for owner cache infrastructure");

/// The values of the flag of ManageRedrawGraph.
constexpr unsigned char kRemoved = 0;
constexpr unsigned char kAdded = 1;

/// Where a feature goes among the members for them to stay in the order of their creation.
int PositionByAge(const VYXListValVYXBaseUnknown_var& members, const VYXISpecObject_var& feature) {
  const unsigned identifier = VYXGetUniqueIdentifier(feature);
  const auto isYounger = [&](const VYXISpecObject_var& member) {
    return member && VYXGetUniqueIdentifier(member) > identifier;
  };
  int position = members.Size() + 1;
  while (position > 1 && isYounger(members[position - 1])) --position;
  return position;
}

}  // namespace

HRESULT VYXEDftFamilyOwnerAdapter::Append(const VYXBaseUnknown_var& object) {
  TRACE_OPERATION("VYXEDftFamilyOwnerAdapter::Append");
  if (!initialised_) {
    VYX_TRACE_LINE(trace, "%sExtension is not initialized. Remove cancelled.\n");
    return S_OK;
  }
  VYX_REQUIRE_HANDLE(object);
  VYX_REQUIRE_THAT(VYXAnswers(object, IID_VYXIDftAggregatedObject),
                   "VYXEDftFamilyOwnerAdapter : Input object not implements VYXIDftAggregatedObject", E_FAIL);
  VYX_REQUIRE_THAT(!members_.Contains(object),
                   "VYXEDftFamilyOwnerAdapter : Input object already exist in the stored list", E_FAIL);

  const VYXISpecObject_var feature(object);
  members_.InsertAt(feature ? PositionByAge(members_, feature) : GetInsertionIndex(members_, object), object);
  if (CheckValidityOwner() == S_OK) ManageRedrawGraph(kAdded);
  return S_OK;
}

HRESULT VYXEDftFamilyOwnerAdapter::Remove(const VYXBaseUnknown_var& object) {
  TRACE_OPERATION("VYXEDftFamilyOwnerAdapter::Remove");
  if (!initialised_) return S_OK;
  VYX_REQUIRE_HANDLE(object);
  VYX_TRACE_LINE(trace, "%sRemoving %s(%#x)\n", __VYXJovAliasName(object), object);
  members_.RemoveValue(object);
  if (CheckValidityOwner() == S_OK) ManageRedrawGraph(kRemoved);
  return S_OK;
}

VYXListValVYXBaseUnknown_var VYXEDftFamilyOwnerAdapter::GetListAggregatedObject() {
  if (!initialised_) {
    TRACE_OPERATION("Initialization");
    initialised_ = true;  // First, for Init to be able to append.
    Init();
  }
  return members_;
}

HRESULT VYXEDftFamilyOwnerAdapter::ManageRedrawGraph(unsigned char added) {
  return ManageRedrawGraphHelper(this, added);
}

HRESULT VYXEDftFamilyOwnerAdapter::ManageRedrawGraphHelper(VYXBaseUnknown_var owner, unsigned char added) {
  const IID& family = GetVirtualNodeIID();
  const VYXIDftVirtualNodeManager_var nodes(owner);
  VYX_REQUIRE_HANDLE(nodes);
  nodes->ProvideNode(family);
  VYXIDftVirtualNode_var node;
  VYX_REQUIRE_OK(nodes->QueryNode(family, node.Out()));
  VYX_REQUIRE_POINTER(node);

  // The tree shows the node only while it has objects.
  const int objects = node->GetObjects().Size();
  const bool appearsOrDisappears = (added == kAdded && objects == 1) || (added == kRemoved && objects == 0);
  if (!appearsOrDisappears) return S_OK;
  const VYXIRedrawEvent_var redraw(owner);
  VYX_REQUIRE_HANDLE(redraw);
  redraw->Redraw();
  return S_OK;
}

HRESULT VYXEDftFamilyOwnerAdapter::CheckValidityOwner() { return S_OK; }

int VYXEDftFamilyOwnerAdapter::GetInsertionIndex(const VYXListValVYXBaseUnknown_var&, const VYXBaseUnknown_var&) {
  VYX_FAIL("GetInsertionIndex : This method should be overloaded !");
  return 1;
}

HRESULT VYXEDftAggrObjectAdapter::AddToOwner(VYXBaseUnknown_var owner) {
  TRACE_OPERATION("VYXEDftAggrObjectAdapter::AddToOwner");
  VYX_REQUIRE_HANDLE(owner);
  const VYXIDftFamilyOwner_var family = VYXQueryFamilyOwner(owner, GetOwnerIID());
  VYX_REQUIRE(family);
  VYX_REQUIRE_THAT(SUCCEEDED(family->Append(this)),
                   "VYXEDftAggrObjectAdapter::AddToOwner => Failed to append child to iOwner", E_FAIL);
  owner_.Reset(owner);
  return S_OK;
}

HRESULT VYXEDftAggrObjectAdapter::Remove() {
  TRACE_OPERATION("VYXEDftAggrObjectAdapter::Remove");
  const VYXBaseUnknown_var owner = owner_.GetComponent();
  VYX_REQUIRE_HANDLE(owner);
  const VYXIDftFamilyOwner_var family = VYXQueryFamilyOwner(owner, GetOwnerIID());
  VYX_REQUIRE(family);
  VYX_REQUIRE_THAT(SUCCEEDED(family->Remove(this)), "VYXEDftAggrObjectAdapter::Remove => Failed to remove child",
                   E_FAIL);
  return S_OK;
}

HRESULT VYXEDftAggrObjectAdapter::ChangeComponentState(ComponentState from, ComponentState to,
                                                       const VYXSysChangeComponentStateContext*) {
  using enum ComponentState;
  if (from == Alive && to != Alive) {
    VYX_REQUIRE_OK(Remove());
  } else if (from == Deleted && to == Alive) {
    VYX_REQUIRE_OK(AddToOwner(owner_.GetComponent()));
  } else {
    VYX_REQUIRE_THAT(from == Deleted && to == Destroyed,
                     "VYXEDftAggrObjectAdapter::ChangeComponentState Unexpected case", E_FAIL);
  }
  return S_OK;
}
