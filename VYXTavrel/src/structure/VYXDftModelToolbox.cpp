/*
 * Finds the drawing or the view make-up that belongs to an object, and offers small services on
 * features and containers. FindDrawing tries the object itself, then its feature tree and
 * container, and turns to the document last. FindMakeup keeps its latest answer in a static that
 * all calls share, and checks it against the view before using it again.
 */
#include <VYXDftModelToolbox.h>
#include <VYXDocument.h>
#include <VYXIDftDrawingContainer.h>
#include <VYXIDftViewMakeUp.h>
#include <VYXIDrawing.h>
#include <VYXIQibTemplateLibraryAccess.h>
#include <VYXWyvProtectedServices.h>

namespace {

HRESULT FindDrawingIn(const VYXIContainer_var& container, const IID& iid, IUnknown** drawing) {
  VYX_REQUIRE_POINTER(container);
  VYXListValVYXBaseUnknown_var found = container->GetMembers(IID_VYXIDrawing);
  // Template libraries count only when the container has no drawing at all, so a container with
  // one of each gives the drawing.
  if (found.IsEmpty()) found = container->GetMembers(IID_VYXIQibTemplateLibraryAccess);
  if (found.IsEmpty()) return E_FAIL;
  // Two candidates are an error rather than a choice of the first.
  VYX_REQUIRE_THAT(found.Size() == 1, "2 Drawing dans le meme container", E_FAIL);
  return VYXQueryInto(found[1], iid, drawing);
}

HRESULT FindDrawingThroughDocument(const VYXILinkableObject_var& object, const IID& iid, IUnknown** drawing) {
  const VYXIDftDocumentServices_var services(object ? object->GetDocument() : nullptr);
  if (!services) return E_FAIL;
  const HRESULT result = services->GetDrawing(iid, drawing);
  // Raised even when the document has found the drawing, to point out callers that end up on this
  // route; the result is still returned.
  VYX_FAIL("recherche du DrwDrawing de la mauvaise maniere");
  return result;
}

bool Places(const VYXIDftViewMakeUp_var& makeUp, IUnknown* view) {
  VYXIView_var placed;
  // Without a make-up, or when its view can't be read, the answer is no, which sends FindMakeup to
  // a full search.
  return makeUp && SUCCEEDED(makeUp->GetView(placed)) && placed == view;
}

}  // namespace

HRESULT VYXDftModelToolbox::DeleteSpec(IUnknown* object) {
  return VYXWyvProtectedServices::DeleteSpecAndConnection(object);
}

HRESULT VYXDftModelToolbox::FindDrawing(IUnknown* object, const IID& iid, IUnknown** drawing) {
  VYX_REQUIRE_POINTER(object);
  VYX_REQUIRE_POINTER(drawing);
  *drawing = nullptr;
  if (VYXAnswers(object, IID_VYXIDrawing) || VYXAnswers(object, IID_VYXIQibTemplateLibraryAccess)) {
    return VYXQueryInto(object, iid, drawing);
  }

  if (const VYXISpecObject_var feature(object); feature) {
    const VYXBaseUnknown_var root = VYXWyvProtectedServices::SearchInterface(feature, IID_VYXIDrawing);
    // A feature's search ends here: if its container has no drawing either, the document is not
    // asked.
    return root ? VYXQueryInto(root, iid, drawing) : FindDrawingIn(feature->GetFeatContainer(), iid, drawing);
  }
  if (const VYXIContainer_var container(object); container) return FindDrawingIn(container, iid, drawing);
  return FindDrawingThroughDocument(object, iid, drawing);
}

HRESULT VYXDftModelToolbox::FindMakeup(IUnknown* view, VYXIDftViewMakeUp** makeUp) {
  if (view == nullptr || makeUp == nullptr) return E_INVALIDARG;
  *makeUp = nullptr;

  // The same view is usually asked for several times in a row.
  static VYXBaseUnknown_WR lastFound;
  VYXIDftViewMakeUp_var found(lastFound.Get());
  if (!Places(found, view)) {
    const VYXISpecAttrAccess_var access(view);
    if (!access) return E_FAIL;
    const VYXListValVYXISpecObject_var makeUps = access->ListPointingObjects(IID_VYXIDftViewMakeUp);
    if (makeUps.IsEmpty()) return E_FAIL;
    // When several make-ups point to the view, the first is taken; the list counts from 1.
    found = makeUps[1];
    // This must come before Detach, which empties the handle and passes its reference to the
    // caller.
    lastFound.Reset(found);
  }
  *makeUp = found.Detach();
  return S_OK;
}

HRESULT VYXDftModelToolbox::FindMakeup(IUnknown* view, const IID& iid, IUnknown** makeUp) {
  if (makeUp == nullptr) return E_INVALIDARG;
  *makeUp = nullptr;
  VYXIDftViewMakeUp_var found;
  VYX_PROPAGATE(FindMakeup(view, found.Out()));
  return VYXQueryInto(found, iid, makeUp);
}

HRESULT VYXDftModelToolbox::ListContent(const VYXIContainer_var& container, const char* interfaceName,
                                        VYXListValVYXBaseUnknown_var& members) {
  VYX_REQUIRE_HANDLE(container);
  VYX_REQUIRE_POINTER(interfaceName);
  // The members found are not counted, so a container without a match still gives S_OK.
  container->ListMembersHere(interfaceName, members);
  return S_OK;
}
