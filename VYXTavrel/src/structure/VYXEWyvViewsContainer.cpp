#include <VYXIDftSheetViews.h>
#include <VYXIWyvViewsContainer.h>

/// Supplies the views of a sheet to the platform's views container.
class VYXEWyvViewsContainer final : public VYXWyvViewsContainerAdapter {
  VYX_CLASS(VYXEWyvViewsContainer, VYXWyvViewsContainerAdapter)

  HRESULT ListViews(VYXListValVYXBaseUnknown_var& views) override {
    const VYXIDftSheetViews_var sheet(this);
    VYX_REQUIRE_HANDLE(sheet);
    VYX_REQUIRE_OK(sheet->GetViews(views));
    return S_OK;
  }
};

VYX_CODE_EXTENSION(VYXEWyvViewsContainer, "Sheet2DL", "Sheet");
VYX_BIND_BOA(VYXIWyvViewsContainer, VYXEWyvViewsContainer);
