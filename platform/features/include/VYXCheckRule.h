#pragma once

#include <VYXUnicodeString.h>

/// Base of the rules by which the objects of a document are checked.
class VYXCheckRule {
 public:
  VYXCheckRule(const VYXCheckRule&) = delete;
  VYXCheckRule& operator=(const VYXCheckRule&) = delete;

  /// A failure when the object breaks the rule; the report then says how.
  virtual HRESULT CheckObject(VYXBaseUnknown* object, VYXBaseUnknown* context) = 0;
  /// What all the checks so far have found.
  const VYXUnicodeString& GetReport() const { return report_; }

 protected:
  VYXCheckRule() = default;
  virtual ~VYXCheckRule() = default;

  VYXUnicodeString report_;
};
