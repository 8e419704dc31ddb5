#pragma once

#include <VYXModify.h>

/// The framing definition of the object changed.
class VYX_TAVREL_EXPORT VYXModifyFramingDefinition : public VYXModify {
  VYX_CLASS(VYXModifyFramingDefinition, VYXModify)
 public:
  /// Its values are agreed between those who send and those who show the notification.
  enum class ModificationKind : std::int32_t {};

  /// Without a kind, the kind is 0.
  explicit VYXModifyFramingDefinition(VYXBaseUnknown* object) : VYXModify(object) {}
  VYXModifyFramingDefinition(VYXBaseUnknown* object, ModificationKind kind) : VYXModify(object), kind_(kind) {}

  VYXModifyFramingDefinition* Clone() const override { return new VYXModifyFramingDefinition(*this); }
  HRESULT GetModificationKind(ModificationKind& kind) const {
    kind = kind_;
    return S_OK;
  }

 private:
  ModificationKind kind_{};
};
