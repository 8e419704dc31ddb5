#pragma once

#include <VYXUnicodeString.h>

#include <vector>

VYX_DECLARE_INTERFACE(VYXIType);

/// Describes an attribute of a knowledge type.
struct VYXAttributeInfos {
  VYXIType_var type;
  VYXUnicodeString name;
  VYXUnicodeString displayedName = {};
  bool readOnly = false;
  bool hidden = false;
  bool computed = false;  ///< Not stored: worked out on each read.
  VYXUnicodeString comment = {};
};

/// A type of the knowledge language.
class VYXIType : public VYXBaseUnknown {
  VYX_INTERFACE(VYXIType)
 public:
  virtual VYXUnicodeString Name() const = 0;
  /// Empty for the language's own types: "Boolean", "Integer", "Real", "String" and "List".
  virtual VYXUnicodeString GetPackageName() const = 0;
  virtual const std::vector<VYXAttributeInfos>& GetAttributes() const = 0;
};

VYX_DECLARE_INTERFACE(VYXIEnumere);

/// A type whose values are numbered from 1.
class VYXIEnumere : public VYXIType {
  VYX_DERIVED_INTERFACE(VYXIEnumere, VYXIType)
 public:
  /// Empty for a number that is no value of the type.
  virtual VYXUnicodeString GetLabel(int value) const = 0;
};

VYX_DECLARE_INTERFACE(VYXITypeDictionary);

/// Knows the types of all packages. A type's name is unique among them.
class VYXITypeDictionary : public VYXBaseUnknown {
  VYX_INTERFACE(VYXITypeDictionary)
 public:
  /// Null when there is none of that name.
  virtual VYXIType_var FindType(const VYXUnicodeString& name) const = 0;
  /// Both give the new type, or null when its name is taken.
  virtual VYXIType_var AddType(const VYXUnicodeString& package, const VYXUnicodeString& name,
                               std::vector<VYXAttributeInfos> attributes) = 0;
  virtual VYXIType_var AddEnumeration(const VYXUnicodeString& package, const VYXUnicodeString& name,
                                      VYXListValVYXUnicodeString labels) = 0;
};

class VYX_EXPORT VYXGlobalFunctions {
 public:
  static VYXITypeDictionary_var GetTypeDictionary();
};
