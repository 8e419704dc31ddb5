#pragma once

#include <VYXDocument.h>
#include <VYXJovBUIterator.h>

/// Leads from a part to the products that use it. Each answers null when the part has no place in a product structure.
class VYX_TAVREL_EXPORT VYXJovPartToProductNavigToolbox {
 public:
  static VYXJovBUIterator_var GetProductsFromVYXPart(VYXDocument* part);
  /// From any object of the part's document.
  static VYXJovBUIterator_var GetProductsFromMechanicalPart(VYXBaseUnknown* object);
};
