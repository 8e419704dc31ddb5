#include <VYXDftModelToolbox.h>
#include <VYXError.h>
#include <VYXIDftView.h>
#include <VYXIDftViewMakeUp.h>
#include <VYXIDrawing.h>
#include <VYXIDrwSubscriber.h>
#include <VYXIModelEvents.h>
#include <VYXIPLMComponent.h>
#include <VYXIQibTemplateLibraryAccess.h>
#include <VYXJovProtectedServices.h>
#include <VYXKzoDetailServices.h>
#include <VYXKzoVisuEventsToolbox.h>
#include <VYXPathElement.h>
#include <VYXWTNTransaction.h>
#include <VYXWyvPLMComponentsToolbox.h>
#include <VYXWyvProtectedServices.h>

namespace {

VYXBaseUnknown_var VisualParentOf(const VYXBaseUnknown_var& object) {
  if (const VYXIVisuHierarchy_var hierarchy(object); hierarchy) {
    VYXBaseUnknown_var parent;
    return SUCCEEDED(hierarchy->GetVisuParent(parent)) ? parent : nullptr;
  }
  const VYXISpecObject_var feature(object);
  return feature ? feature->GetFather() : nullptr;
}

/// Lets a view that was taken from another follow the callout that defines it.
void ConnectToCallout(const VYXISpecObject_var& feature) {
  constexpr const char* kTypes[] = {"Section", "Detail", "Projection"};
  if (std::ranges::none_of(kTypes, [&](const char* type) { return VYXIsOfType(feature, type); })) return;
  // An attribute has no events of its own: the view that holds it follows the callout in its place.
  const VYXISpecEvents_var events(feature);
  const VYXISpecEvents_var callout(feature->GetSpecObject(feature->GetAttrKey("CalloutViewDef")));
  if (events && callout) events->ConnectTo(callout);
}

HRESULT ConnectUnderParent(const VYXBaseUnknown_var& object) {
  VYXIModelEvents_var parent;
  if (VYXAnswers(object, IID_VYXIView)) VYXDftModelToolbox::FindMakeup(object, IID_VYXIModelEvents, parent.Out());
  if (const VYXISpecObject_var feature(object); !parent && feature) parent = feature->GetFather();
  if (!parent) return E_FAIL;
  parent->ConnectTo(object);
  return S_OK;
}

}  // namespace

HRESULT VYXJovProtectedServices::VYXCommitStatusModification(const VYXIView_var& view) {
  VYXIDftViewMakeUp_var makeUp;
  VYX_PROPAGATE(VYXFindViewMakeUp(view, makeUp.Out()));
  return VYXKzoVisuEventsToolbox::DispatchModifyStatus(makeUp);
}

HRESULT VYXJovProtectedServices::VYXCreatePathElem(const VYXBaseUnknown_var& object, VYXPathElement** result) {
  if (!object || result == nullptr) return E_INVALIDARG;
  if (!VYXAnswers(object, IID_VYXISpecObject)) return E_NOINTERFACE;

  auto path = std::make_unique<VYXPathElement>(object.Get());
  VYXISpecObject_var root;
  for (VYXBaseUnknown_var parent = VisualParentOf(object); parent; parent = VisualParentOf(parent)) {
    path->AddFatherElement(parent);
    root = parent;
  }
  if (root) {
    const VYXIPLMComponent_var representation(VYXWyvPLMComponentsToolbox::GetPLMRepresentation(root));
    if (VYXAnswers(representation, IID_VYXIQibTemplateLibraryAccess)) path->AddFatherElement(representation);
  }
  *result = path.release();
  return S_OK;
}

HRESULT VYXJovProtectedServices::VYXDoVisuConnections(const VYXBaseUnknown_var& object) {
  if (!object) return E_FAIL;
  try {
    const WTNTkCompatCtx compatibility;
    ConnectToCallout(object);
    const HRESULT connected = ConnectUnderParent(object);
    const VYXIDrwSubscriber_var subscriber(object);
    return subscriber ? subscriber->Subscribe() : connected;
  } catch (const VYXError::ThrowSmartPtr&) {
    return E_FAIL;
  }
}

HRESULT VYXJovProtectedServices::VYXFindViewMakeUp(const VYXIView_var& view, VYXIDftViewMakeUp** makeUp) {
  return view ? VYXDftModelToolbox::FindMakeup(view, makeUp) : E_FAIL;
}

HRESULT VYXJovProtectedServices::VYXFindViewMakeUp(const VYXIDftView* view, VYXIDftViewMakeUp** makeUp) {
  return VYXDftModelToolbox::FindMakeup(VYXBaseUnknown_var(view), makeUp);
}

HRESULT VYXJovProtectedServices::VYXGetDittosFromDetail(VYXI2DDetail* detail, VYXListPtrVYXBaseUnknown& dittos) {
  return VYXKzoDetailServices::VYXGetDittosFromDetail(detail, dittos);
}

VYXBaseUnknown_var VYXJovProtectedServices::FindCurrentView(VYXBaseUnknown* object) {
  VYX_REQUIRE_POINTER(object, nullptr);
  const VYXBaseUnknown_var component = SearchInterface(object, CLSID_VYXBaseUnknown);
  VYX_REQUIRE_HANDLE(component, nullptr);
  VYXIDrawing_var drawing;
  if (FAILED(VYXDftModelToolbox::FindDrawing(component, IID_VYXIDrawing, drawing.Out()))) return nullptr;
  const VYXISheet_var sheet = drawing->GetCurrentSheet();
  VYX_REQUIRE_HANDLE(sheet, nullptr);
  const VYXIView_var view = sheet->GetCurrentView();
  VYX_CHECK_HANDLE(view);
  return view;
}

void VYXJovProtectedServices::GetAllChildrenLike(const VYXBaseUnknown_var& object, const char* interfaceName,
                                                 VYXListValVYXISpecObject_var& children) {
  VYX_REQUIRE_POINTER(interfaceName, void());
  VYXWyvProtectedServices::GetAllChildrenLike(object, interfaceName, children);
}

VYXBaseUnknown_var VYXJovProtectedServices::SearchInterface(VYXBaseUnknown* object, const IID& iid) {
  return VYXWyvProtectedServices::SearchInterface(object, iid);
}

HRESULT VYXCommitStatusModification(const VYXIView_var& view) {
  return VYXJovProtectedServices::VYXCommitStatusModification(view);
}

HRESULT VYXCreatePathElem(const VYXBaseUnknown_var& object, VYXPathElement** path) {
  return VYXJovProtectedServices::VYXCreatePathElem(object, path);
}

HRESULT VYXDoVisuConnections(const VYXBaseUnknown_var& object) {
  return VYXJovProtectedServices::VYXDoVisuConnections(object);
}

HRESULT VYXFindViewMakeUp(const VYXIView_var& view, VYXIDftViewMakeUp** makeUp) {
  return VYXJovProtectedServices::VYXFindViewMakeUp(view, makeUp);
}

HRESULT VYXFindViewMakeUp(const VYXIDftView* view, VYXIDftViewMakeUp** makeUp) {
  return VYXJovProtectedServices::VYXFindViewMakeUp(view, makeUp);
}

HRESULT VYXGetDittosFromDetail(VYXI2DDetail* detail, VYXListPtrVYXBaseUnknown& dittos) {
  return VYXJovProtectedServices::VYXGetDittosFromDetail(detail, dittos);
}
