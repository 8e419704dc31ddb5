#pragma once

// The file format of documents, which docs/document-files.md describes.

#include <VYXSystem.h>

#include <stdexcept>
#include <string>

#include "documents/src/Document.h"

namespace platform {

/// What is wrong with a file, and where.
struct FileFault : std::runtime_error {
  using std::runtime_error::runtime_error;
};

void WriteDocument(const Document& document, const VYXListValVYXUnicodeString& flags, const VYXSink& sink);

/// A document with that content, which is neither in the session nor initialised nor journaled. Throws FileFault, or
/// std::bad_alloc when memory runs out; either way nothing of the document is left.
VYXHandle<Document> ReadDocument(std::string content);

}  // namespace platform
