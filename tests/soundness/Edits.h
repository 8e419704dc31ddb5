#pragma once

#include <VYXIDrawing.h>

#include <span>

#include "Trials.h"

/// What an edit works with.
struct Workbench {
  Random& random;
  VYXIDrawing_var drawing;                  ///< The one to edit.
  VYXIDrawing_var other;                    ///< Of another document: a source of views, details and shared features.
  VYXListValVYXBaseUnknown_var& clipboard;  ///< What was last cut or copied.
};

/// One public operation, on objects and with values that are chosen at random from what the bench holds.
template <class Bench>
struct EditOf {
  /// Does nothing when the bench has nothing to apply it to.
  void TryOn(Bench& bench) const {
    try {
      apply(bench);
    } catch (const NothingToChoose&) {
    }
  }

  const char* name;
  void (*apply)(Bench& bench);
  /// How often it is chosen, relative to the others of its table.
  int weight;
};

using Edit = EditOf<Workbench>;

/// One edit of the table, as often as its weight says.
template <class Bench>
const EditOf<Bench>& ChooseAmong(std::span<const EditOf<Bench>> edits, Random& random) {
  int total = 0;
  for (const EditOf<Bench>& edit : edits) total += edit.weight;
  auto ticket = static_cast<int>(random.Below(total));
  for (const EditOf<Bench>& edit : edits) {
    if ((ticket -= edit.weight) < 0) return edit;
  }
  throw NothingToChoose();
}

/// Gives a new drawing two views, and two details with something in them.
void Furnish(Workbench& bench);

std::span<const Edit> AllEdits();
/// Edits that make the drawing and the other one share features: features of the tests' own type, with values and
/// components, instances in this drawing of the other's, links from this drawing into the other, and their removal.
/// The walk alone makes them.
std::span<const Edit> SharingEdits();
/// Gives the drawings of two benches, each the other's `other`, a feature to share each, and then each an instance of a
/// feature of the other, a link to one, and a link to one of its views or details.
void FurnishShared(Workbench& first, Workbench& second);
const Edit& ChooseEdit(Random& random);
