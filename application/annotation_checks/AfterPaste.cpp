// The optional library that the drafting library asks to check each annotation of a pasted view.

#include <VYXISpecObject.h>

/// A failure has the annotation updated.
VYX_EXPORT_BY_NAME HRESULT VYXDrwAnnDynServices_AfterCCPCheck(VYXISpecObject_var* annotation, int /*options*/) {
  if (annotation == nullptr || !*annotation) return E_INVALIDARG;
  return (*annotation)->IsUpToDate() ? S_OK : E_FAIL;
}
