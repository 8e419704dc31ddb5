#include <VYXDrwUpdateToolbox.h>

namespace {

constexpr const char* kInputs = "_UpdateInputs";

}  // namespace

HRESULT VYXDrwUpdateToolbox::AddDependency(IUnknown* dependent, IUnknown* input) {
  if (DependsOn(dependent, input)) return S_OK;
  const VYXISpecObject_var feature(dependent);
  const VYXISpecObject_var inputFeature(input);
  if (!feature || !inputFeature || inputFeature->IsNull()) return E_FAIL;
  return feature->SetSpecObject(feature->EnsureAttribute(kInputs, VYXAttrKind::List, VYXAttrKind::Link), inputFeature);
}

bool VYXDrwUpdateToolbox::DependsOn(IUnknown* dependent, IUnknown* input) {
  const VYXISpecObject_var feature(dependent);
  const VYXISpecObject_var inputFeature(input);
  if (!feature || !inputFeature) return false;
  return inputFeature->GetFather() == feature ||
         feature->LocateSpecObject(feature->GetAttrKey(kInputs), inputFeature) != 0;
}
