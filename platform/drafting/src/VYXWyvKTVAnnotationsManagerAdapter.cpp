#include <VYXIDrwText.h>
#include <VYXIWyvKTVAnnotationsManager.h>
#include <VYXWyvProtectedServices.h>
#include <VYXWyvVisuEventsToolbox.h>

HRESULT VYXWyvKTVAnnotationsManagerAdapter::ManageTexts() {
  VYXListValVYXISpecObject_var texts;
  VYXWyvProtectedServices::GetAllChildrenLike(this, IID_VYXIDrwText, texts);
  for (const VYXISpecObject_var& text : texts) {
    VYX_PROPAGATE(VYXWyvVisuEventsToolbox::DispatchModify(text, IID_VYXIDrwText));
  }
  return S_OK;
}
