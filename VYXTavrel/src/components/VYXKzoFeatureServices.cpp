/*
 * Relates an object to the attribute of its father that holds it, either by returning that
 * attribute or by testing a given name.
 */
#include <VYXKzoFeatureServices.h>
#include <VYXSpecObjServices.h>

HRESULT VYXKzoFeatureServices::GetFatherAttribute(VYXBaseUnknown* object, VYXISpecAttribute** attribute) {
  if (object == nullptr || attribute == nullptr) return E_INVALIDARG;
  *attribute = nullptr;
  const VYXISpecObject_var feature(object);
  const VYXISpecObject_var father = feature ? feature->GetFather() : nullptr;
  if (!father) return E_FAIL;
  *attribute = VYXMake<VYXISpecAttribute>(father, VYXSpecObjServices::GetOwningAttribute(feature)).Detach();
  return S_OK;
}

HRESULT VYXKzoFeatureServices::IsObjectInAttribute(VYXBaseUnknown* object, const VYXUnicodeString& name) {
  if (object == nullptr) return E_INVALIDARG;
  const VYXISpecObject_var feature(object);
  const VYXISpecObject_var father = feature ? feature->GetFather() : nullptr;
  if (!father) return E_FAIL;
  // Asks which objects point at this one through the named attribute and looks for the father
  // among them. An empty name gives S_FALSE without a search.
  const bool found = !name.IsEmpty() && feature->ListPointingObjects(IID_VYXISpecObject, name.Utf8()).Contains(father);
  return found ? S_OK : S_FALSE;
}
