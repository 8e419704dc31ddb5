#pragma once

#include <VYXIDrawing.h>

#include <span>

#include "Trials.h"

/// What an edit works with.
struct Workbench {
  Random& random;
  VYXIDrawing_var drawing;                  ///< The one to edit.
  VYXIDrawing_var other;                    ///< Of another document: a source of views and details.
  VYXListValVYXBaseUnknown_var& clipboard;  ///< What was last cut or copied.
};

/// One public operation, on objects and with values that are chosen at random.
struct Edit {
  /// Does nothing when the drawing has nothing to apply it to.
  void TryOn(Workbench& bench) const;

  const char* name;
  void (*apply)(Workbench& bench);
  /// How often it is chosen, relative to the others.
  int weight;
};

/// Gives a new drawing two views, and two details with something in them.
void Furnish(Workbench& bench);

std::span<const Edit> AllEdits();
const Edit& ChooseEdit(Random& random);
