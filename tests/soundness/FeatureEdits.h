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

/// Those that a test also makes outside any transaction, so that the undo history does not hold them: mostly edits that
/// make instances of another document's features, and that add attributes of a few names, each of several kinds, so
/// that features of one chain often add one name, at times as two kinds.
std::span<const FeatureEdit> AllEditsOutsideTheHistory();
const FeatureEdit& ChooseEditOutsideTheHistory(Random& random);

/// Gives each document a few features of the edits' types, and instances of some of the others'.
void FurnishFeatures(Random& random, std::span<const VYXDocument_var> documents);

/// A new document of a type chosen at random, with a container of features, or null when that type is refused.
VYXDocument_var NewPlainDocument(Random& random);
