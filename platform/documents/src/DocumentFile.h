#pragma once

// The file format of documents, which docs/document-files.md describes.

#include <VYXSystem.h>

#include <optional>
#include <stdexcept>
#include <string>
#include <unordered_map>
#include <vector>

#include "documents/src/Document.h"

namespace platform {

/// What is wrong with a file, and where.
struct FileFault : std::runtime_error {
  using std::runtime_error::runtime_error;
};

/// The living features of containers, each container's in the order of creation. Listing them reads every feature,
/// which costs as much as checking them, so a save lists them once, for its checks and for its writing.
using FeaturesByContainer = std::unordered_map<const Container*, std::vector<Feature*>>;

/// What would keep ReadDocument from reading back what WriteDocument writes of the document, if anything: a type that
/// the reader takes for that of another kind of object, nesting deeper than kMaximumDepth, or a feature that breaks
/// the rule of its type. The fault names the container or the feature. `listed` takes the features of the containers
/// that were checked.
std::optional<std::string> FindUnreadable(const Document& document, FeaturesByContainer& listed);

/// How many features of its document a chain of components (`above` is Father) or of instances (Reference) has from
/// this one up, as a save writes it: it passes over those of other documents. It stops counting past kMaximumDepth.
int ChainLength(const Feature& feature, Feature* (Feature::*above)() const);

/// Takes the features of a container from `listed` where it has them, which must then be all of them.
void WriteDocument(const Document& document, const VYXListValVYXUnicodeString& flags, const VYXSink& sink,
                   const FeaturesByContainer& listed = {});

/// A document with that content, which is neither in the session nor initialised nor journaled. Throws FileFault, or
/// std::bad_alloc when memory runs out; either way nothing of the document is left.
VYXHandle<Document> ReadDocument(std::string content);

}  // namespace platform
