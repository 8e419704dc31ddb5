#include <VYXIInstance.h>
#include <VYXIWyvAppKeys.h>

namespace {

class SpecialKey final : public VYXIWyvAppSpecialKey {
 public:
  explicit SpecialKey(VYXAttributeInfos description) : description_(std::move(description)) {}

  HRESULT GetAttributeInfos(VYXAttributeInfos& description) const override {
    description = description_;
    return S_OK;
  }
  HRESULT GetPath(VYXPathElement& path) const override {
    path = path_;
    return path_.GetSize() > 0 ? S_OK : E_FAIL;
  }
  void SetPath(const VYXPathElement& path) override { path_ = path; }

 private:
  VYXAttributeInfos description_;
  VYXPathElement path_;
};

}  // namespace

VYXIWyvAppSpecialKey_var VYXWyvAppKeyFactory::CreateAppSpecialKey(const VYXIType_var& type,
                                                                  const VYXAttributeInfos& description) {
  return type && !description.name.IsEmpty() ? VYXMake<SpecialKey>(description) : nullptr;
}

HRESULT VYXWyvAppKeysFeatureAdapter::GetType(VYXIType_var& type) {
  const VYXIInstance_var instance(this);
  type = instance ? instance->GetType() : nullptr;
  return type ? S_OK : E_FAIL;
}

HRESULT VYXWyvAppKeysFeatureAdapter::GetListOfKey(std::vector<VYXIWyvAppKey_var>& keys) {
  std::vector<VYXIWyvAppKey_var> own;
  VYX_PROPAGATE(GetAppKeyList(own));
  VYXPathElement path;
  for (VYXISpecObject_var feature(this); feature; feature = feature->GetFather()) path.AddFatherElement(feature);
  for (const VYXIWyvAppKey_var& key : own) {
    key->SetPath(path);
    keys.push_back(key);
  }
  return S_OK;
}
