#include <VYXObject.h>

VYXObject::VYXObject(std::string_view lateType, std::string_view parentLateType) {
  const VYXMetaClass& root = VYXMetaClass::LateType("VYXObject", VYXBaseUnknown::MetaObject());
  type_ =
      &VYXMetaClass::LateType(lateType, parentLateType.empty() ? root : VYXMetaClass::LateType(parentLateType, root));
}

HRESULT VYXInstantiateComponent(std::string_view name, const IID& iid, void** result) {
  return VYXMake<VYXObject>(name)->QueryInterface(iid, result);
}
