#pragma once

#include <VYXISpecObject.h>

VYX_DECLARE_HANDLE(VYXISpecAttribute);

/// One attribute of one feature, as an object.
class VYX_EXPORT VYXISpecAttribute final : public VYXBaseUnknown {
  VYX_CLASS(VYXISpecAttribute, VYXBaseUnknown)
 public:
  VYXISpecAttribute(VYXISpecObject_var owner, VYXAttrKey key) : owner_(std::move(owner)), key_(key) {}

  const VYXISpecObject_var& GetOwner() const { return owner_; }
  VYXAttrKey GetKey() const { return key_; }

 private:
  VYXISpecObject_var owner_;
  VYXAttrKey key_;
};
