/*
 * Builds a path from either end and searches it from the leaf upwards.
 */
#include <VYXPathElement.h>

VYX_IMPLEMENTATION(VYXPathElement);

void VYXPathElement::AddFatherElement(IUnknown* object) {
  // Position 1 is the root, as the list counts from one.
  if (object != nullptr) elements_.InsertAt(1, object);
}

void VYXPathElement::AddChildElement(IUnknown* object) {
  if (object != nullptr) elements_.Append(object);
}

VYXBaseUnknown_var VYXPathElement::FindElement(const IID& iid) const {
  for (const VYXBaseUnknown_var& element : elements_ | std::views::reverse) {
    if (VYXAnswers(element, iid)) return element;
  }
  return nullptr;
}
