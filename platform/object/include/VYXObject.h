#pragma once

#include <VYXHandle.h>

/// A component whose type is a name. It has no behaviour but that of the extensions bound to that name.
class VYX_EXPORT VYXObject : public VYXBaseUnknown {
 public:
  explicit VYXObject(std::string_view lateType, std::string_view parentLateType = {});

  const VYXMetaClass& GetMetaObject() const override { return *type_; }

 protected:
  explicit VYXObject(const VYXMetaClass& type) : type_(&type) {}

 private:
  const VYXMetaClass* type_;
};

/// Creates a component of the named late type and hands out its interface; fails when none is bound to that type.
VYX_EXPORT HRESULT VYXInstantiateComponent(std::string_view name, const IID& iid, void** result);
