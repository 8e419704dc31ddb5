#pragma once

#include <VYXDocument.h>

#include "Edits.h"

/// What an edit of features works with: the documents of a session, of which it edits one. Its links and references
/// may lead into the others.
struct FeatureBench {
  Random& random;
  VYXDocument_var document;
  std::span<const VYXDocument_var> documents;
};

using FeatureEdit = EditOf<FeatureBench>;

/// The public operations of the feature modeler on features, their attributes, containers and parameters, with values
/// that a file must carry exactly: every kind of attribute, doubles of every class, texts of every byte. Those that
/// would break a drawing's own features are only made on features of the types that these edits create.
std::span<const FeatureEdit> AllFeatureEdits();
const FeatureEdit& ChooseFeatureEdit(Random& random);

/// A new document of a type chosen at random, with a container of features, or null when that type is refused.
VYXDocument_var NewPlainDocument(Random& random);
