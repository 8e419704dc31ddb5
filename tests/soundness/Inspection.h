#pragma once

#include <VYXDocument.h>
#include <VYXIDrawing.h>

/// Fails the test for each rule of the model that the document of a drawing breaks.
void ExpectSoundModel(const VYXIDrawing_var& drawing);

/// What a user would see of a drawing, read through its ordinary interfaces. The drawing may be damaged.
std::string Appearance(const VYXIDrawing_var& drawing);

inline VYXDocument_var DocumentOf(const VYXILinkableObject_var& object) { return object->GetDocument(); }
