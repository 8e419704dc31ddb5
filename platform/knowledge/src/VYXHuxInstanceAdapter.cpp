/*
 * Reads and writes the attributes of a feature by name, and passes child queries and additions on
 * to other interfaces of the same object. A write goes through CheckWritable, then GetValue to
 * find the parameter, then Valuate, and ends in AdviseAttributeChanged. The type from GetType and
 * the key from CompAttrKey decide what is possible: where they are null, CheckWritable and Append
 * answer E_FAIL.
 */
#include <VYXIAlias.h>
#include <VYXIDescendants.h>
#include <VYXIInstance.h>
#include <VYXIRedrawEvent.h>
#include <VYXParmDictionary.h>

namespace {

// An integer value also fits a Real attribute, but a real value does not fit an Integer one. Kinds
// without a case here, such as List and Enumeration, fit nothing.
bool IsOfType(const VYXIValue& value, const VYXUnicodeString& type) {
  switch (value.GetKind()) {
    case VYXIValue::Kind::Boolean:
      return type == "Boolean";
    case VYXIValue::Kind::Integer:
      return type == "Integer" || type == "Real";
    case VYXIValue::Kind::Real:
      return type == "Real";
    case VYXIValue::Kind::String:
      return type == "String";
    default:
      return false;
  }
}

}  // namespace

VYXIType_var VYXHuxInstanceAdapter::GetType() { return nullptr; }

VYXIValue_var VYXHuxInstanceAdapter::GetValue(const VYXUnicodeString& name) {
  const VYXISpecObject_var feature(this);
  if (!feature) return nullptr;
  // The alias comes back in a new volatile parameter, which refuses Valuate, so the name cannot be
  // changed through the result.
  if (name == "Name")
    return VYXParmDictionary::GetVolatileFactory()->CreateString(name, VYXIAlias_var(this)->GetAlias());
  return feature->GetSpecObject(feature->GetAttrKey(name.Utf8()));
}

HRESULT VYXHuxInstanceAdapter::CheckWritable(const VYXUnicodeString& name, const VYXIValue_var& value) {
  const VYXIType_var type = GetType();
  if (!type) return E_FAIL;
  const auto attribute = std::ranges::find(type->GetAttributes(), name, &VYXAttributeInfos::name);
  // An unknown name and a read-only attribute give the same E_FAIL; E_INVALIDARG is kept for a
  // null value or one of the wrong kind.
  if (attribute == type->GetAttributes().end() || attribute->readOnly) return E_FAIL;
  return value && IsOfType(*value, attribute->type->Name()) ? S_OK : E_INVALIDARG;
}

HRESULT VYXHuxInstanceAdapter::SetValue(const VYXUnicodeString& name, const VYXIValue_var& value) {
  // This has to come first: it rejects a null value, which is dereferenced below without another
  // test.
  VYX_PROPAGATE(CheckWritable(name, value));
  const VYXIHuxParm_var parameter(GetValue(name));
  if (!parameter) return E_FAIL;
  // Whatever is not a string travels as a real, so an integer 3 arrives as 3.0.
  VYX_PROPAGATE(value->GetKind() == VYXIValue::Kind::String ? parameter->Valuate(value->AsString())
                                                            : parameter->Valuate(value->AsReal()));
  return AdviseAttributeChanged(name, value);
}

HRESULT VYXHuxInstanceAdapter::AdviseAttributeChanged(const VYXUnicodeString&, const VYXIValue_var&) {
  if (const VYXIRedrawEvent_var node(this); node) node->Redraw();
  return S_OK;
}

void VYXHuxInstanceAdapter::GetDirectChildren(const char* interfaceName, VYXListValVYXISpecObject_var& children) {
  VYXIDescendants_var(this)->GetDirectChildren(interfaceName, children);
}

void VYXHuxInstanceAdapter::GetAllChildren(const char* interfaceName, VYXListValVYXISpecObject_var& children) {
  VYXIDescendants_var(this)->GetAllChildren(interfaceName, children);
}

HRESULT VYXHuxInstanceAdapter::Append(const VYXISpecObject_var& child) {
  const VYXAttrKey list = CompAttrKey(true);
  return list != nullptr ? VYXISpecAttrAccess_var(this)->SetSpecObject(list, child) : E_FAIL;
}

VYXAttrKey VYXHuxInstanceAdapter::CompAttrKey(bool) { return nullptr; }
