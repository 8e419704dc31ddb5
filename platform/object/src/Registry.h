#pragma once

#include <VYXDictionary.h>

#include <map>
#include <string>
#include <vector>

/// How the objects of one type answer one interface.
struct VYXMetaClass::Resolution {
  bool itself = false;                              ///< The implementation object is the interface.
  std::vector<const VYXDictionaryEntry*> bindings;  ///< Otherwise the candidates, best first.
};

namespace platform {

/// The process's names, meta-classes and dictionary entries.
struct Registry {
  /// Never destroyed: libraries use it while they are unloaded, in any order.
  static Registry& Get() {
    static Registry& registry = *new Registry;
    return registry;
  }

  std::map<std::string, unsigned, std::less<>> interfaceIndices;
  std::multimap<std::string, std::unique_ptr<VYXMetaClass>, std::less<>> metaClasses;
  std::vector<const VYXDictionaryEntry*> entries;
};

}  // namespace platform
