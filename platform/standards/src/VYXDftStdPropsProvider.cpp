#include <VYXIDftStdPropsManager.h>
#include <VYXIStandardManager.h>

VYXDftStdPropsProvider::~VYXDftStdPropsProvider() = default;

VYXIDftStdProperties_var VYXDftStdPropsProvider::InstanciateStdProps(VYXIDftStdPropsManager* manager) const {
  DftStdPropsDescr set;
  return manager != nullptr && SUCCEEDED(GetStdPropsCharacteristics(set)) ? manager->GetStdProperties(set) : nullptr;
}

bool VYXDftStdPropsProvider::ContainsStdProps(VYXBaseUnknown* document) const {
  const VYXIStandardManager_var entries(document);
  DftStdPropsDescr set;
  VYXListValVYXUnicodeString keys;
  return entries && SUCCEEDED(GetStdPropsCharacteristics(set)) && SUCCEEDED(entries->ListEntries(keys)) &&
         keys.Contains(VYXIStandardManager::MakeKey(set.type, set.name));
}

HRESULT VYXDftStdPropsProvider::CleanStdProps(VYXBaseUnknown* document) const {
  if (!ContainsStdProps(document)) return S_FALSE;
  DftStdPropsDescr set;
  VYX_PROPAGATE(GetStdPropsCharacteristics(set));
  return VYXIStandardManager_var(document)->RemoveEntry(VYXIStandardManager::MakeKey(set.type, set.name));
}
