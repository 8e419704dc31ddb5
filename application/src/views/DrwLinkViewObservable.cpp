#include <VYXIJovLinkViewObservable.h>

#include "views/Views.h"

static const ViewKeys& keys = ViewKeys::Get();

/// The observer stores a link to the view that it observes, so that is saved, undone and pasted with its relation.
class DrwLinkViewObservable final : public VYXIJovLinkViewObservable {
  VYX_CLASS(DrwLinkViewObservable, VYXIJovLinkViewObservable)
 public:
  HRESULT AddLinkViewObserver(VYXIJovLinkViewObserver* observer) override {
    const VYXISpecObject_var view(observer);
    return view ? view->SetSpecObject(keys.observedView, this) : E_INVALIDARG;
  }
  HRESULT RemoveLinkViewObserver(VYXBaseUnknown* observer) override {
    const VYXISpecObject_var view(observer);
    return view && view->GetSpecObject(keys.observedView) == this ? view->Unset(keys.observedView) : S_FALSE;
  }
};

VYX_CODE_EXTENSION(DrwLinkViewObservable, "View2DL");
VYX_BIND_BOA(VYXIJovLinkViewObservable, DrwLinkViewObservable);

void NotifyLinkObservers(const VYXISpecObject_var& view) {
  if (!view || !view->HasAttribute(keys.observedView)) return;
  for (const VYXIJovLinkViewObserver_var observer :
       view->ListPointingObjects(IID_VYXIJovLinkViewObserver, keys.observedView->GetName().Utf8())) {
    observer->OnReferenceViewChanged();
  }
}
