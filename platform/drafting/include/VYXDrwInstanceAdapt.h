#pragma once

#include <VYXIInstance.h>

/// Base of the knowledge instances of drafting features, whose types are declared in a package.
class VYX_EXPORT VYXDrwInstanceAdapt : public VYXHuxInstanceAdapter {
 public:
  /// Null when that package has no such type.
  VYXIType_var GetType() override;

  virtual VYXUnicodeString GetTypeName() = 0;
  virtual VYXUnicodeString GetPackageName() = 0;
};

/// The publisher of a small drafting feature: it shows its own components, and nothing below them.
class VYX_EXPORT VYXDrwForPublisher : public VYXHuxInstanceAdapter {
 public:
  void GetAllChildren(const char* interfaceName, VYXListValVYXISpecObject_var& children) override;
};
