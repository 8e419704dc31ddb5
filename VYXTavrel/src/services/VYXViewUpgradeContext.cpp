/*
 * Answers the constant 2 as the control, whatever the context's state.
 */
#include <VYXViewUpgradeContext.h>

HRESULT VYXViewUpgradeContext::UpgradeControl(unsigned long* control) const {
  VYX_REQUIRE_POINTER(control);
  *control = 2;
  return S_OK;
}
