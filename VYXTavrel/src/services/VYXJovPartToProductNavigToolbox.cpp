#include <VYXIPLMComponent.h>
#include <VYXJovPartToProductNavigToolbox.h>
#include <VYXJovSimpleBUIteratorForList.h>

#include "Documents.h"

VYXJovBUIterator_var VYXJovPartToProductNavigToolbox::GetProductsFromVYXPart(VYXDocument* part) {
  VYX_REQUIRE_POINTER(part, nullptr);
  VYX_REQUIRE_THAT(part->IsAKindOf("VYXPart"), "not a VYXPart doc", nullptr);
  const VYXIPrdDocumentToProducts_var navigation(part);
  if (!navigation) return nullptr;
  VYXListValVYXBaseUnknown_var products;
  VYX_REQUIRE_THAT(SUCCEEDED(navigation->GetProducts(products)), "Could not retrieve products", nullptr);
  return VYXMake<VYXJovSimpleBUIteratorForList>(std::move(products));
}

VYXJovBUIterator_var VYXJovPartToProductNavigToolbox::GetProductsFromMechanicalPart(VYXBaseUnknown* object) {
  VYX_REQUIRE_POINTER(object, nullptr);
  VYXDocument* document = RequireDocumentOf(object);
  return document != nullptr ? GetProductsFromVYXPart(document) : nullptr;
}
