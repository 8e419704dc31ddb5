#pragma once

#include <VYXISpecObject.h>

#include <variant>
#include <vector>

/// An attribute of a start-up, with the value that its features read until they are written to.
struct VYXAttributeDefinition {
  VYXAttrKey key;
  std::variant<std::monostate, bool, int, double, VYXUnicodeString> initial = {};
};

/// A type of feature.
struct VYXStartUpDefinition {
  const char* catalog;
  const char* name;                 ///< Unique among all catalogs: it is the late type of the features.
  const char* superType = nullptr;  ///< Another start-up, whose attributes and extensions this one inherits.
  std::vector<VYXAttributeDefinition> attributes = {};
  /// The lists of components of which each instance of a feature gets instances of its own.
  std::vector<const char*> instantiatedLists = {};
  /// What is wrong with a feature's values that the type's own operations never let it hold, or null when nothing is;
  /// a subtype keeps the rule of its base. A document that holds such a feature is not saved; a file that holds one,
  /// which an earlier release may have saved, still opens.
  const char* (*fault)(const VYXISpecObject& feature) = nullptr;
};

/// Enters a start-up in its catalog, for the rest of the process. A catalog is a set of these, as constants. A start-up
/// that gives an attribute the name of one of its base's, or of another of its own, with another kind, is refused when
/// it is first looked for, with a failed check that names both: no feature of it is made.
class VYX_EXPORT VYXStartUpRegistration {
 public:
  VYXStartUpRegistration(VYXStartUpDefinition definition);
};

/// Finds a start-up in a catalog and makes features of it.
class VYX_EXPORT VYXXebSUHandler {
 public:
  VYXXebSUHandler(std::string_view name, std::string_view catalog);
  /// From a full identifier: "`name`@`catalog`", with or without "#number" after the name.
  explicit VYXXebSUHandler(std::string_view identifier);

  /// E_FAIL when the catalog has no such start-up.
  HRESULT RetrieveSU(VYXISpecObject_var& startUp) const;
  /// E_FAIL, and no feature, without such a start-up or a living container.
  HRESULT Instantiate(VYXISpecObject_var& feature, const VYXIContainer_var& container,
                      const VYXUnicodeString& name = {}) const;

 private:
  VYXISpecObject* startUp_;
};
