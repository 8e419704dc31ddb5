#pragma once

#include <VYXUnicodeString.h>

/// What an attribute holds.
enum class VYXAttrKind {
  None = 0,  ///< The item kind of an attribute that is no list.
  Double = 7,
  Boolean = 8,
  String = 18,
  List = 25,       ///< Of doubles, components or links.
  Component = 26,  ///< A feature whose father is the attribute's owner, and which goes with it.
  Link = 27,       ///< Any feature. The link is cut when that feature is deleted.
  Integer = 28,
};

/// The name and kind of an attribute. Keys are interned: they compare by address and are never released.
class VYX_EXPORT VYXISpecAttrKey {
 public:
  /// Null for a kind that does not exist, such as a list of lists.
  static const VYXISpecAttrKey* Intern(std::string_view name, VYXAttrKind kind,
                                       VYXAttrKind itemKind = VYXAttrKind::None);

  VYXISpecAttrKey(const VYXISpecAttrKey&) = delete;
  VYXISpecAttrKey& operator=(const VYXISpecAttrKey&) = delete;

  const VYXUnicodeString& GetName() const { return name_; }
  VYXAttrKind GetKind() const { return kind_; }
  VYXAttrKind GetItemKind() const { return itemKind_; }
  bool IsList() const { return kind_ == VYXAttrKind::List; }
  /// Whether it holds a component, or a list of them.
  bool HoldsComponents() const { return (IsList() ? itemKind_ : kind_) == VYXAttrKind::Component; }
  /// Whether it holds a component or a link, or a list of them.
  bool HoldsFeatures() const { return HoldsComponents() || (IsList() ? itemKind_ : kind_) == VYXAttrKind::Link; }

 private:
  VYXISpecAttrKey(std::string_view name, VYXAttrKind kind, VYXAttrKind itemKind)
      : name_(name), kind_(kind), itemKind_(itemKind) {}

  VYXUnicodeString name_;
  VYXAttrKind kind_;
  VYXAttrKind itemKind_;
};

/// How keys are passed.
using VYXAttrKey = const VYXISpecAttrKey*;
