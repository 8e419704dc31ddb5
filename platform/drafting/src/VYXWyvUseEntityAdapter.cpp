#include <VYXISpecObject.h>
#include <VYXIWyvUseEntity.h>
#include <VYXWyvProtectedServices.h>

bool VYXWyvUseEntityAdapter::IsUpToDate() const {
  unsigned char upToDate = 0;
  return SUCCEEDED(IsWyvUpToDate(upToDate)) && upToDate != 0;
}

HRESULT VYXWyvUseEntityAdapter::Update() { return UpdateWyvComponent(); }

bool VYXWyvUseEntityAdapter::CanDelete() const {
  unsigned char canDelete = 0;
  return SUCCEEDED(CanDeleteWyvComponent(canDelete)) && canDelete != 0;
}

HRESULT VYXWyvUseEntityAdapter::Delete() { return CanDelete() ? DeleteWyvComponent() : E_FAIL; }

bool VYXWyvUseEntityAdapter::ForbidCCPServices(Role role, const VYXListValVYXBaseUnknown_var& objects,
                                               const VYXBaseUnknown* partner) const {
  unsigned char allowed = 0;
  const HRESULT result = role == Role::Target ? AllowWyvCCPAsTarget(objects, partner, allowed)
                                              : AllowWyvCCPAsSource(objects, partner, allowed);
  return FAILED(result) || allowed == 0;
}

HRESULT VYXWyvUseEntityAdapter::DeleteWyvComponent() {
  const VYXIWyvApplicativeDelete_var ownWay(this);
  return ownWay ? ownWay->Delete() : VYXWyvProtectedServices::DeleteSpecAndConnection(this);
}

HRESULT VYXWyvUseEntityAdapter::IsWyvUpToDate(unsigned char& upToDate) const {
  const VYXISpecObject_var feature(this);
  VYX_REQUIRE_HANDLE(feature);
  upToDate = feature->IsUpToDate() ? 1 : 0;
  return S_OK;
}

HRESULT VYXWyvUseEntityAdapter::UpdateWyvComponent() {
  const VYXISpecObject_var feature(this);
  VYX_REQUIRE_HANDLE(feature);
  return feature->Update() == 0 ? S_OK : E_FAIL;
}

HRESULT VYXWyvUseEntityAdapter::AllowWyvCCPAsTarget(const VYXListValVYXBaseUnknown_var&, const VYXBaseUnknown*,
                                                    unsigned char& allowed) const {
  allowed = 1;
  return S_OK;
}

HRESULT VYXWyvUseEntityAdapter::AllowWyvCCPAsSource(const VYXListValVYXBaseUnknown_var&, const VYXBaseUnknown*,
                                                    unsigned char& allowed) const {
  allowed = 1;
  return S_OK;
}

HRESULT VYXWyvUseEntityAdapter::FilterLateType(const VYXListValVYXBaseUnknown_var& objects, std::string_view lateType,
                                               VYXListValVYXBaseUnknown_var& ofThatType,
                                               VYXListValVYXBaseUnknown_var& others) {
  for (const VYXBaseUnknown_var& object : objects) {
    if (!object) return E_INVALIDARG;
    (VYXIsOfType(object, lateType) ? ofThatType : others).Append(object);
  }
  return S_OK;
}
