/*
 * Stores the visual properties of a feature in its integer attributes and reads them back, driven
 * by one table. Both GetProperties and SetProperties walk kProperties, take the rows that the
 * asked type covers, and move a value between the row's field of VYXVisPropertiesValues and the
 * row's attribute. A missing attribute reads as the row's default, so a feature that never left
 * its defaults carries none. The inheritance flags of the graphic properties share one further
 * attribute as a bit mask.
 */
#include <VYXISpecObject.h>
#include <VYXIVisProperties.h>
#include <VYXLayer.h>

using enum VYXVisPropertyType;

/// Keeps each visual property in an integer attribute, which is added when the property first leaves its default.
class VYXExtIVisProperties final : public VYXIVisProperties {
  VYX_CLASS(VYXExtIVisProperties, VYXIVisProperties)
 public:
  HRESULT CountGeometryTypes(int& count) const override {
    count = std::size(kGeometryTypes);
    // The count is set even when the call fails on a null object.
    return IsNull() ? E_FAIL : S_OK;
  }
  bool AcceptsGeometryType(VYXVisGeomType geometry) const override {
    return std::ranges::count(kGeometryTypes, geometry) != 0;
  }
  HRESULT GetProperties(VYXVisPropertiesValues& values, VYXVisPropertyType type,
                        VYXVisGeomType geometry) const override;
  HRESULT SetProperties(const VYXVisPropertiesValues& values, VYXVisPropertyType type,
                        VYXVisGeomType geometry) override;

 private:
  struct Property {
    VYXVisPropertyType type;
    // A pointer to member, so that one loop can serve all the fields. An empty optional in it
    // means that the caller gives no value.
    std::optional<int> VYXVisPropertiesValues::*value;
    const char* attribute;
    // What a read gives while the attribute is missing or has no value.
    int initial;
    bool graphic;  ///< It can be imposed on what the object contains, and is part of VYXVPAsm.

    // VYXVPAsm covers the colour, line type and width rows together, while VYXVPShow, for example,
    // covers its own row alone.
    bool IsOf(VYXVisPropertyType asked) const { return asked == type || (asked == VYXVPAsm && graphic); }
  };

  static constexpr VYXVisGeomType kGeometryTypes[] = {VYXVisGeomType::Global, VYXVisGeomType::Assembly};
  // One attribute for all graphic rows, with one bit for each property; 0 means that nothing is
  // inherited.
  static constexpr const char* kInheritance = "VisInheritance";
  static constexpr Property kProperties[] = {
      {VYXVPColor, &VYXVisPropertiesValues::color_, "VisColor", 0, true},
      {VYXVPLineType, &VYXVisPropertiesValues::lineType_, "VisLineType", 1, true},
      {VYXVPWidth, &VYXVisPropertiesValues::width_, "VisWidth", 1, true},
      {VYXVPLayer, &VYXVisPropertiesValues::layer_, "VisLayer", VYXLayerNumber::GetNoneLayerNumber(), false},
      {VYXVPShow, &VYXVisPropertiesValues::show_, "VisShow", static_cast<int>(VYXShowAttribut::Shown), false},
      {VYXVPPick, &VYXVisPropertiesValues::pick_, "VisPick", static_cast<int>(VYXPickAttribut::Pickable), false},
  };
};

VYX_CODE_EXTENSION(VYXExtIVisProperties, "VYXSpecObject");
VYX_BIND_BOA(VYXIVisProperties, VYXExtIVisProperties);

namespace {

int Read(const VYXISpecObject& feature, const char* attribute, int initial) {
  const VYXAttrKey key = feature.GetAttrKey(attribute);
  return key != nullptr && feature.IsValuated(key) ? feature.GetInteger(key) : initial;
}

HRESULT Write(VYXISpecObject& feature, const char* attribute, int initial, int value) {
  // Compares with what a read would give, so writing a default adds no attribute. Width 1 on a new
  // feature stores nothing, width 4 adds VisWidth, and a later 1 is stored in it.
  if (Read(feature, attribute, initial) == value) return S_OK;
  return feature.SetInteger(feature.EnsureAttribute(attribute, VYXAttrKind::Integer), value);
}

}  // namespace

HRESULT VYXExtIVisProperties::GetProperties(VYXVisPropertiesValues& values, VYXVisPropertyType type,
                                            VYXVisGeomType geometry) const {
  if (IsNull() || !AcceptsGeometryType(geometry)) return E_FAIL;
  const VYXISpecObject_var feature(this);
  for (const Property& property : kProperties) {
    if (!property.IsOf(type)) continue;
    values.*property.value = Read(*feature, property.attribute, property.initial);
    if (!property.graphic) continue;
    values.SetInheritance(property.type, Read(*feature, kInheritance, 0) & VYXVisPropertiesValues::Bit(property.type));
  }
  return S_OK;
}

HRESULT VYXExtIVisProperties::SetProperties(const VYXVisPropertiesValues& values, VYXVisPropertyType type,
                                            VYXVisGeomType geometry) {
  if (IsNull() || !AcceptsGeometryType(geometry)) return E_FAIL;
  const VYXISpecObject_var feature(this);
  for (const Property& property : kProperties) {
    // A property without a value is skipped as a whole: its inheritance bit stays as it was, too.
    if (!property.IsOf(type) || !(values.*property.value)) continue;
    VYX_PROPAGATE(Write(*feature, property.attribute, property.initial, *(values.*property.value)));
    if (!property.graphic) continue;
    const int bit = VYXVisPropertiesValues::Bit(property.type);
    // The mask is shared, so the bits of the other properties are read back and kept; otherwise
    // setting the colour would drop the inheritance of the width.
    const int others = Read(*feature, kInheritance, 0) & ~bit;
    VYX_PROPAGATE(Write(*feature, kInheritance, 0, others | (values.inheritance_ & bit)));
  }
  return S_OK;
}
