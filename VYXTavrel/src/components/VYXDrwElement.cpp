/*
 * Adjusts nothing on paste and points to no elements: both lists are emptied, whatever they held.
 */
#include <VYXDrwElement.h>

void VYXDrwElement::AdjustForPaste(VYXISpecObject_var&) {}

HRESULT VYXDrwElement::GetPointedElements(VYXListValVYXBaseUnknown_var& copied, VYXListValVYXBaseUnknown_var& kept) {
  copied.RemoveAll();
  kept.RemoveAll();
  return S_OK;
}
