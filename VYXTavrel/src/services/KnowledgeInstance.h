#pragma once

// What the knowledge instances of drawings, sheets and views have in common.

#include <VYXDrwInstanceAdapt.h>
#include <VYXParmDictionary.h>

#include <limits>

/// How one attribute is read and, unless `write` is null, written. Reading gives null after a failed check.
struct KnowledgeAttribute {
  const char* name;
  VYXIValue_var (*read)(const VYXBaseUnknown_var& feature, const VYXUnicodeString& name);
  HRESULT (*write)(const VYXBaseUnknown_var& feature, const VYXIValue& value) = nullptr;
};

/// Null when the table has no attribute of that name.
inline const KnowledgeAttribute* FindAttribute(std::span<const KnowledgeAttribute> table,
                                               const VYXUnicodeString& name) {
  const auto found = std::ranges::find_if(table, [&](const KnowledgeAttribute& row) { return name == row.name; });
  return found != table.end() ? &*found : nullptr;
}

/// An instance of a type of the drafting package.
class DrwPackageInstance : public VYXDrwInstanceAdapt {
 public:
  VYXUnicodeString GetPackageName() final { return "DrwPackage"; }

 protected:
  /// Writes as the table says, or else as the base does.
  HRESULT Write(std::span<const KnowledgeAttribute> table, const VYXUnicodeString& name, const VYXIValue_var& value) {
    const KnowledgeAttribute* attribute = FindAttribute(table, name);
    if (attribute == nullptr || attribute->write == nullptr) return VYXDrwInstanceAdapt::SetValue(name, value);
    VYX_PROPAGATE(CheckWritable(name, value));
    return attribute->write(this, *value);
  }
};

inline VYXIValue_var MakeBoolean(const VYXUnicodeString& name, bool value) {
  return VYXParmDictionary::GetVolatileFactory()->CreateBoolean(name, value ? VYXHux::True : VYXHux::False);
}

/// The value, of the enumeration that bears the attribute's name, for a number of the model.
inline VYXIValue_var MakeEnumeration(const VYXUnicodeString& name, int number) {
  const VYXIEnumere_var type(VYXGlobalFunctions::GetTypeDictionary()->FindType(name));
  VYX_REQUIRE_HANDLE(type, nullptr);
  // The model counts from 0, the knowledge language from 1. A damaged file may hold any number.
  VYX_REQUIRE(number < std::numeric_limits<int>::max(), nullptr);
  VYXIValue_var value = VYXParmDictionary::GetVolatileFactory()->CreateEnumere(name, type, number + 1);
  VYX_CHECK_HANDLE(value);
  return value;
}

/// The live value of a parameter that must exist.
inline VYXIValue_var StoredValue(const VYXIHuxParm_var& parameter) {
  VYX_CHECK_HANDLE(parameter);
  return parameter;
}
