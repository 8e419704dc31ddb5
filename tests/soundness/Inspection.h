#pragma once

#include <VYXDocument.h>
#include <VYXIDrawing.h>

/// Fails the test for each rule of the model that the document of a drawing breaks.
void ExpectSoundModel(const VYXIDrawing_var& drawing);

/// What a user would see of a drawing, read through its ordinary interfaces. The drawing may be damaged.
std::string Appearance(const VYXIDrawing_var& drawing);

/// Every container of a document and every feature in it, in their order, with each attribute that the feature modeler
/// lists for it: its name, kind, whether it is set, whether it is the feature's own, and its value, doubles by their
/// bits and texts by their bytes. Two models that the feature API cannot tell apart have the same census.
///
/// It shows the document as a save keeps it: without its links to other documents, with what a feature reads through
/// from a reference in another document as the feature's own, but for that reference's components, and with the
/// start-up for such a reference.
std::string Census(const VYXDocument_var& document);

inline VYXDocument_var DocumentOf(const VYXILinkableObject_var& object) { return object->GetDocument(); }
