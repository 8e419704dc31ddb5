#include <VYXIWyvViewsContainer.h>

HRESULT VYXWyvViewsContainerAdapter::GetViewList(VYXListValVYXBaseUnknown_var& views, const IID& iid) {
  VYXListValVYXBaseUnknown_var all;
  VYX_PROPAGATE(ListViews(all));
  for (const VYXBaseUnknown_var& view : all) {
    if (VYXAnswers(view, iid)) views.Append(view);
  }
  return S_OK;
}

HRESULT VYXWyvViewsContainerAdapter::GetViewNumber(const VYXBaseUnknown_var& view, unsigned& number, const IID& iid) {
  VYXListValVYXBaseUnknown_var views;
  VYX_PROPAGATE(GetViewList(views, iid));
  const int position = views.Locate(view);
  if (position == 0) return S_FALSE;
  number = position;
  return S_OK;
}

HRESULT VYXWyvViewsContainerAdapter::GetNumberOfViews(unsigned& count, const IID& iid) {
  VYXListValVYXBaseUnknown_var views;
  VYX_PROPAGATE(GetViewList(views, iid));
  count = views.Size();
  return S_OK;
}
