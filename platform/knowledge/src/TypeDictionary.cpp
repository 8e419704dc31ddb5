/*
 * Keeps the types of the knowledge language by name, in one dictionary for the whole process.
 * GetTypeDictionary makes it on the first call, and its constructor enters the language's own
 * types through the same AddType that callers use. Plain types and enumerations share one map and
 * offer no way to change them once made.
 */
#include <VYXIType.h>

namespace {

template <class Interface>
class Type : public Interface {
 public:
  Type(VYXUnicodeString package, VYXUnicodeString name, std::vector<VYXAttributeInfos> attributes = {})
      : package_(std::move(package)), name_(std::move(name)), attributes_(std::move(attributes)) {}

  VYXUnicodeString Name() const override { return name_; }
  VYXUnicodeString GetPackageName() const override { return package_; }
  const std::vector<VYXAttributeInfos>& GetAttributes() const override { return attributes_; }

 private:
  VYXUnicodeString package_;
  VYXUnicodeString name_;
  std::vector<VYXAttributeInfos> attributes_;
};

class Enumeration final : public Type<VYXIEnumere> {
 public:
  Enumeration(const VYXUnicodeString& package, const VYXUnicodeString& name, VYXListValVYXUnicodeString labels)
      : Type(package, name), labels_(std::move(labels)) {}

  VYXUnicodeString GetLabel(int value) const override {
    // The list counts from 1 as the values do, so no shift is needed. With three labels, 1 to 3
    // give a label, while 0 and 4 give an empty text.
    return value >= 1 && value <= labels_.Size() ? labels_[value] : "";
  }

 private:
  VYXListValVYXUnicodeString labels_;
};

class TypeDictionary final : public VYXITypeDictionary {
 public:
  TypeDictionary() {
    for (const char* name : {"Boolean", "Integer", "Real", "String", "List"}) AddType("", name, {});
  }

  VYXIType_var FindType(const VYXUnicodeString& name) const override {
    const auto found = types_.find(name);
    return found != types_.end() ? found->second : nullptr;
  }
  VYXIType_var AddType(const VYXUnicodeString& package, const VYXUnicodeString& name,
                       std::vector<VYXAttributeInfos> attributes) override {
    return Add(VYXMake<Type<VYXIType>>(package, name, std::move(attributes)));
  }
  VYXIType_var AddEnumeration(const VYXUnicodeString& package, const VYXUnicodeString& name,
                              VYXListValVYXUnicodeString labels) override {
    return Add(VYXMake<Enumeration>(package, name, std::move(labels)));
  }

 private:
  // The package is no part of the key, so two packages cannot both have a type of the same name.
  // On a clash emplace leaves the first type in place, and the null result tells the caller that
  // the new one was not entered.
  VYXIType_var Add(const VYXIType_var& type) { return types_.emplace(type->Name(), type).second ? type : nullptr; }

  std::map<VYXUnicodeString, VYXIType_var> types_;
};

}  // namespace

VYXITypeDictionary_var VYXGlobalFunctions::GetTypeDictionary() {
  static const VYXITypeDictionary_var dictionary = VYXMake<TypeDictionary>();
  return dictionary;
}
