#include <VYXISpecObject.h>
#include <VYXWyvFeatPropertiesServices.h>

HRESULT VYXWyvFeatPropertiesServices::AddFeature(IUnknown* object, const VYXUnicodeString& list, IUnknown* added) {
  const VYXISpecObject_var owner(object);
  const VYXISpecObject_var feature(added);
  if (!owner || !feature || feature->GetFather()) return E_FAIL;
  return owner->SetSpecObject(owner->EnsureAttribute(list.Utf8(), VYXAttrKind::List, VYXAttrKind::Component), feature);
}

HRESULT VYXWyvFeatPropertiesServices::GetFeatureList(IUnknown* object, const VYXUnicodeString& list,
                                                     VYXListValVYXBaseUnknown_var& features) {
  const VYXISpecObject_var owner(object);
  if (!owner) return E_FAIL;
  features.AppendAll(owner->GetSpecObjects(owner->GetAttrKey(list.Utf8())));
  return S_OK;
}
