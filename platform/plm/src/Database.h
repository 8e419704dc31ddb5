#pragma once

#include <VYXPLMStore.h>
#include <VYXWMMPExtendable.h>

#include <variant>

namespace platform {

class PLMType final : public VYXIAdpType {
  VYX_CLASS(PLMType, VYXIAdpType)
 public:
  PLMType(VYXUnicodeString name, VYXPLMKind kind) : name_(std::move(name)), kind_(kind) {}

  const VYXUnicodeString& GetName() const override { return name_; }
  VYXPLMKind GetKind() const override { return kind_; }

  VYXUnicodeString attributeSet;  ///< Only a type of extension has one.

 private:
  VYXUnicodeString name_;
  VYXPLMKind kind_;
};

class PLMExtension final : public VYXBaseUnknown {
  VYX_CLASS(PLMExtension, VYXBaseUnknown)
 public:
  explicit PLMExtension(VYXHandle<PLMType> type) : type(std::move(type)) {}

  VYXHandle<PLMType> type;
  std::map<VYXString, std::variant<VYXUnicodeString, VYXTime>> values;
};

/// An object of the database, which is its own identificator. The database owns it and all that it points at.
class PLMRecord final : public VYXIAdpPLMIdentificator {
  VYX_CLASS(PLMRecord, VYXIAdpPLMIdentificator)
 public:
  /// The record of an identificator or a component; null for anything else, or once its session has ended.
  static PLMRecord* From(const IUnknown* object);

  VYXIAdpType_var GetType() const override { return type; }
  HRESULT IsSame(const VYXIAdpPLMIdentificator* other, bool& same) const override {
    same = IsEqual(other);
    return other != nullptr ? S_OK : E_INVALIDARG;
  }

  /// Its component, which is created when it is not in the session.
  VYXIPLMComponent_var Load();
  /// The same, holding the components of all that it aggregates or instantiates.
  VYXIPLMComponent_var Open();
  void Drop() { EnterComponentState(ComponentState::Destroyed); }

  VYXHandle<PLMType> type;
  VYXPLMStore::Attributes attributes;
  PLMRecord* father = nullptr;        ///< Of an instance.
  PLMRecord* instantiated = nullptr;  ///< Likewise.
  std::vector<PLMRecord*> children;
  std::vector<PLMRecord*> instances;
  std::map<VYXString, std::vector<PLMRecord*>> relations;
  std::vector<VYXHandle<PLMExtension>> extensions;
  VYXBaseUnknown_WR component;
  VYXBaseUnknown_WR document;
};

/// The representation whose content the document is, or null.
VYXIPLMComponent_var RepresentationOf(VYXDocument* document);

}  // namespace platform
