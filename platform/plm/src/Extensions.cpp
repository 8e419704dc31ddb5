#include "plm/src/Database.h"

namespace platform {

class PLMExtendable final : public VYXIPLMClientCoreExtendable {
  VYX_CLASS(PLMExtendable, VYXIPLMClientCoreExtendable)
 public:
  VYXBaseUnknown_var GetExtension(const VYXIAdpType_var& type) const override {
    const PLMRecord* record = PLMRecord::From(this);
    if (record == nullptr) return nullptr;
    const auto found = std::ranges::find_if(record->extensions, [&](const auto& known) { return known->type == type; });
    return found != record->extensions.end() ? *found : nullptr;
  }
};

VYX_CODE_EXTENSION(PLMExtendable, "PLMComponent");
VYX_BIND_BOA(VYXWMMPExtendable, PLMExtendable);
VYX_BIND_BOA(VYXIPLMClientCoreExtendable, PLMExtendable);

namespace {

VYXHandle<PLMType> AsExtensionType(const VYXHandle<PLMType>& type) {
  return type && !type->attributeSet.IsEmpty() ? type : nullptr;
}

template <class T>
HRESULT Get(const VYXHandle<PLMExtension>& extension, const VYXString& name, T& value) {
  if (!extension) return E_INVALIDARG;
  const auto found = extension->values.find(name);
  if (found == extension->values.end() || !std::holds_alternative<T>(found->second)) return E_FAIL;
  value = std::get<T>(found->second);
  return S_OK;
}

template <class T>
HRESULT Set(const VYXHandle<PLMExtension>& extension, const VYXString& name, const T& value) {
  if (!extension || name.IsEmpty()) return E_INVALIDARG;
  extension->values[name] = value;
  return S_OK;
}

}  // namespace

}  // namespace platform

using namespace platform;

VYXIAdpType_var VYXPLMTypeProtectedServices::GetAdpExtType(const VYXUnicodeString& name) {
  VYXIAdpType_var type;
  VYXHuxPLMNavPublicServices::RetrieveKnowledgeType(name, type);
  return AsExtensionType(type);
}

bool VYXHuxPLMNavServices::DoesObjectSupportsType(const VYXIAdpPLMIdentificator_var& id, const VYXIAdpType_var& type) {
  return id && id->GetType() == type;
}

VYXBaseUnknown_var VYXHuxPLMCoreServices::CreateExtensionFromType(const VYXIPLMClientCoreExtendable_var& object,
                                                                  const VYXIAdpType_var& type) {
  PLMRecord* record = PLMRecord::From(object);
  if (record == nullptr || !AsExtensionType(type) || object->GetExtension(type)) return nullptr;
  return record->extensions.emplace_back(VYXMake<PLMExtension>(type));
}

VYXWMMPAttributeMgr::VYXWMMPAttributeMgr(const VYXBaseUnknown_var& extension, const VYXUnicodeString& attributeSet) {
  const VYXHandle<PLMExtension> known(extension);
  if (known && known->type->attributeSet == attributeSet) extension_ = extension;
}

HRESULT VYXWMMPAttributeMgr::GetString(const VYXString& name, VYXUnicodeString& value) const {
  return Get(extension_, name, value);
}

HRESULT VYXWMMPAttributeMgr::SetString(const VYXString& name, const VYXUnicodeString& value) {
  return Set(extension_, name, value);
}

HRESULT VYXWMMPAttributeMgr::GetDate(const VYXString& name, VYXTime& value) const {
  return Get(extension_, name, value);
}

HRESULT VYXWMMPAttributeMgr::SetDate(const VYXString& name, const VYXTime& value) {
  return Set(extension_, name, value);
}

HRESULT VYXWMMPAttributeMgr::IsValuated(const VYXString& name) const {
  if (!extension_) return E_INVALIDARG;
  return VYXHandle<PLMExtension>(extension_)->values.contains(name) ? S_OK : S_FALSE;
}

HRESULT VYXWMMPAttributeMgr::Unset(const VYXString& name) {
  if (!extension_) return E_INVALIDARG;
  VYXHandle<PLMExtension>(extension_)->values.erase(name);
  return S_OK;
}
