#pragma once

#include <VYXExport.h>

#include <initializer_list>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

/// Identifies an interface. Two identifiers of the same name are equal, whichever library they come from.
class VYX_EXPORT IID {
 public:
  /// Neither text is copied. Implicit, so that an interface's name serves wherever its identifier does.
  constexpr IID(const char* name, const char* guid = "") : name_(name), guid_(guid) {}

  const char* Name() const { return name_; }
  /// The fixed identifier, such as "EF913E5B-32A6-43C0-A036-08B134EB6D1C"; empty when the interface has none.
  const char* Guid() const { return guid_; }
  /// The number under which the name is interned: small, positive and the same throughout the process.
  unsigned Index() const { return index_ != 0 ? index_ : Intern(); }

  bool operator==(const IID& other) const { return Index() == other.Index(); }

 private:
  unsigned Intern() const;

  const char* name_;
  const char* guid_;
  mutable unsigned index_ = 0;
};

using GUID = IID;

/// What a meta-class describes.
enum class VYXClassKind {
  Interface = 0,
  Implementation = 1,  ///< A plain class, created by its users.
  DataExtension = 2,   ///< One extension object for each extended object, which keeps it.
  CacheExtension = 3,  ///< Kept like a data extension, but holds nothing that could not be rebuilt.
  CodeExtension = 4,   ///< Stateless: a new extension object serves each request.
  LateType = 5,        ///< A type that exists only as a name, such as "Sheet".
};

/// The run-time description of a class, an interface or a late type. Built on first use and never destroyed.
class VYX_EXPORT VYXMetaClass {
 public:
  /// The one meta-class of that name, kind and base. `extendedTypes` are the late types that an extension extends.
  static const VYXMetaClass& Intern(std::string_view name, VYXClassKind kind, const VYXMetaClass* base,
                                    std::initializer_list<const char*> extendedTypes = {});
  static const VYXMetaClass& LateType(std::string_view name, const VYXMetaClass& base) {
    return Intern(name, VYXClassKind::LateType, &base);
  }

  VYXMetaClass(const VYXMetaClass&) = delete;
  VYXMetaClass& operator=(const VYXMetaClass&) = delete;
  ~VYXMetaClass();

  const char* IsA() const { return name_.c_str(); }
  /// Whether this class or one of its bases has that name.
  bool IsAKindOf(std::string_view name) const;
  const IID& GetClassId() const { return id_; }
  VYXClassKind GetKind() const { return kind_; }
  const VYXMetaClass* GetBase() const { return base_; }
  const std::vector<std::string>& GetExtendedTypes() const { return extendedTypes_; }

 private:
  friend class VYXDictionary;
  struct Resolution;

  VYXMetaClass(std::string_view name, VYXClassKind kind, const VYXMetaClass* base,
               std::initializer_list<const char*> extendedTypes);

  std::string name_;
  IID id_;
  VYXClassKind kind_;
  const VYXMetaClass* base_;
  std::vector<std::string> extendedTypes_;
  mutable std::vector<std::unique_ptr<Resolution>> resolutions_;  ///< By interface index, filled on demand.
};
