#include <VYXIViewNameOwner.h>

VYX_IMPLEMENTATION(VYXWyvViewNameOwnerAdapter);

VYXIViewName_var VYXWyvViewNameOwnerAdapter::GetViewName() {
  static const VYXAttrKey key = VYXISpecAttrKey::Intern("ViewName", VYXAttrKind::Component);
  const VYXISpecAttrAccess_var view(this);
  return view ? view->GetSpecObject(key) : nullptr;
}

void VYXWyvViewNameOwnerAdapter::DefineViewNameValuesAtCreationTime(VYXUnicodeString& prefix, VYXUnicodeString&,
                                                                    VYXUnicodeString&, VYXUnicodeString& formula,
                                                                    VYXUnicodeString& prefixReference) {
  prefix = prefixReference = "View";
  formula = "a1+a2+a3";
}
