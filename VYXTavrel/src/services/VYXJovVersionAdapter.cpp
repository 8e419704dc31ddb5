#include <VYXISpecObject.h>
#include <VYXJovVersionAdapter.h>

HRESULT VYXJovVersionAdapter::GetVersion(int& version) {
  version = 0;
  const VYXISpecAttrAccess_var attributes(this);
  VYX_REQUIRE_HANDLE(attributes);
  const VYXAttrKey key = attributes->GetAttrKey(GetVersionSpecAttr());
  if (key == nullptr) return S_FALSE;
  version = attributes->GetInteger(key);
  return S_OK;
}

HRESULT VYXJovVersionAdapter::SetVersion(int version) {
  int current = 0;
  GetVersion(current);
  if (version < current) return E_FAIL;

  const VYXISpecObject_var feature(this);
  VYX_REQUIRE_HANDLE(feature);
  const VYXAttrKey key = feature->EnsureAttribute(GetVersionSpecAttr(), VYXAttrKind::Integer);
  VYX_REQUIRE_HANDLE(key);
  VYX_REQUIRE_OK(feature->SetInteger(key, version));
  return S_OK;
}
