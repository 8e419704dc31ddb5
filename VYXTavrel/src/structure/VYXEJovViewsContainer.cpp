#include <VYXIJovViewFactory.h>
#include <VYXIJovViewsContainer.h>
#include <VYXISheet.h>
#include <VYXIView.h>

/// Creates the views of a sheet through the sheet's view factory.
class VYXEJovViewsContainer final : public VYXIJovViewsContainer {
  VYX_CLASS(VYXEJovViewsContainer, VYXIJovViewsContainer)
 public:
  HRESULT CreateView(const VYXDrwViewType& type, VYXBaseUnknown_var& view) override;
  HRESULT CreateDetailView(VYXBaseUnknown_var& view) override;
};

VYX_CODE_EXTENSION(VYXEJovViewsContainer, "Sheet", "Sheet2DL");
VYX_BIND_BOA(VYXIJovViewsContainer, VYXEJovViewsContainer);

HRESULT VYXEJovViewsContainer::CreateView(const VYXDrwViewType& type, VYXBaseUnknown_var& view) {
  // A sheet is born with its only main view and its only background view.
  VYX_REQUIRE(type != VYXDrwViewType::Main && type != VYXDrwViewType::Background);

  const VYXIJovViewFactory_var factory(this);
  VYX_REQUIRE_HANDLE(factory);
  VYX_REQUIRE_OK(factory->CreateView(type, view));
  VYX_REQUIRE_OK(factory->AppendView(view));
  return S_OK;
}

HRESULT VYXEJovViewsContainer::CreateDetailView(VYXBaseUnknown_var& view) {
  const VYXISheet_var sheet(this);
  VYX_REQUIRE_HANDLE(sheet);
  bool detail = false;
  VYX_REQUIRE_OK(sheet->IsDetail(&detail));
  VYX_REQUIRE_MSG(detail, "The sheet is not a detail sheet");

  const VYXIJovViewFactory_var factory(this);
  VYX_REQUIRE_HANDLE(factory);
  VYX_REQUIRE_OK(factory->CreateDetail(view));
  return S_OK;
}
