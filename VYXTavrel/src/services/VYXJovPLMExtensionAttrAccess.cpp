#include <VYXJovPLMExtensionAttrAccess.h>
#include <VYXJovPLMExtensionServices.h>

VYXJovPLMExtensionAttrAccess::VYXJovPLMExtensionAttrAccess(const VYXBaseUnknown_var& extension)
    : attributes_(extension, "VYXDftGenDrafting") {}

HRESULT VYXJovPLMExtensionAttrAccess::CreatePLMExtensionAttrAccessor(
    VYXIPsiRepresentationReference* representation, std::unique_ptr<VYXJovPLMExtensionAttrAccess>& accessor) {
  accessor.reset();
  VYX_REQUIRE_POINTER(representation, E_INVALIDARG);
  VYXBaseUnknown_var extension;
  VYX_REQUIRE_OK(VYXJovPLMExtensionServices::GetExtension(representation, extension.Out()), E_FAIL);
  if (!extension) return E_ACCESSDENIED;
  accessor.reset(new VYXJovPLMExtensionAttrAccess(extension));
  return S_OK;
}

HRESULT VYXJovPLMExtensionAttrAccess::GetString(const VYXString& name, VYXUnicodeString& value) const {
  return attributes_.GetString(name, value);
}

HRESULT VYXJovPLMExtensionAttrAccess::SetString(const VYXString& name, const VYXUnicodeString& value) {
  return attributes_.SetString(name, value);
}

HRESULT VYXJovPLMExtensionAttrAccess::GetDate(const VYXString& name, VYXTime& value) const {
  return attributes_.GetDate(name, value);
}

HRESULT VYXJovPLMExtensionAttrAccess::SetDate(const VYXString& name, const VYXTime& value) {
  return attributes_.SetDate(name, value);
}

HRESULT VYXJovPLMExtensionAttrAccess::IsValuated(const VYXString& name) const { return attributes_.IsValuated(name); }

HRESULT VYXJovPLMExtensionAttrAccess::Unset(const VYXString& name) { return attributes_.Unset(name); }
