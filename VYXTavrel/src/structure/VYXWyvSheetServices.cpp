#include <VYXWyvPrivateSheetServices.h>
#include <VYXWyvSheetServices.h>

HRESULT VYXWyvSheetServices::IsAHiddenSheet(VYXBaseUnknown_var object, bool& hidden) {
  return VYXWyvPrivateSheetServices::IsAHiddenSheet(std::move(object), hidden);
}

HRESULT VYXWyvSheetServices::IsAHiddenView(VYXBaseUnknown_var object, bool& hidden) {
  return VYXWyvPrivateSheetServices::IsAHiddenView(std::move(object), hidden);
}
