#pragma once

#include <VYXDocument.h>

/// The document of an object. Null after a failed check: "NULL handler" when the object is not linkable, and one
/// without message when it has no document.
inline VYXDocument* RequireDocumentOf(const IUnknown* object) {
  const VYXILinkableObject_var linkable(object);
  VYX_REQUIRE_HANDLE(linkable, nullptr);
  VYXDocument* document = linkable->GetDocument();
  VYX_CHECK_POINTER(document);
  return document;
}
