#pragma once

#include <VYXDrwViewType.h>
#include <VYXIDrawing.h>

#include "SessionTest.h"

/// A session with a drawing that has one current design sheet. The helpers throw when they fail.
class DrawingTest : public SessionTest {
 protected:
  explicit DrawingTest(const VYXUnicodeString& standard = "ISO") { StartDrawing(standard); }

  /// Goes on with a new drawing. The former document stays open.
  void StartDrawing(const VYXUnicodeString& standard = "ISO");

  VYXISheet_var AddSheet();
  VYXISheet_var AddDetailSheet();
  /// On `sheet_`, unless another is given.
  VYXIView_var AddView(VYXDrwViewType type = VYXDrwViewType::Front, const VYXISheet_var& sheet = nullptr);
  /// The definition of a 2D component, on a new detail sheet unless one is given.
  VYXISpecObject_var AddDetail(const VYXISheet_var& detailSheet = nullptr);

  /// The model as a text, equal for equal models.
  std::string Describe() const;
  /// Saves, closes and opens the document. The members below then designate what was read.
  void Reopen();

  VYXDocument_var document_;
  VYXIContainer_var container_;
  VYXIDrawing_var drawing_;
  VYXISheet_var sheet_;  ///< The first one.

 private:
  void Use(const VYXIDrawing_var& drawing);
};
