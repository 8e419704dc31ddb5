/*
 * Applies a list of edits to one drawing and compares descriptions of its model before and after
 * undo, redo, saving and reopening. The edits in edits_ run in order on the same drawing, so each
 * starts from what the earlier ones left, and a mismatch ends the test. Other tests start from the
 * same drawing but remove a followed view and undo that, or open the saved file in a process of
 * its own without folders for standard files. The last one points the fixture's members at a new
 * layout instead.
 */
#include <VYXDftStandardServices.h>
#include <VYXDocumentServices.h>
#include <VYXIAlias.h>
#include <VYXIDftReorder.h>
#include <VYXIJovSheetsContainer.h>
#include <VYXIJovViewPositioningLink.h>
#include <VYXIJovViewsContainer.h>
#include <VYXIWyvCsvTableRootGenerator.h>
#include <VYXIWyvPrivateSheetsManager.h>
#include <VYXIWyvUseEntity.h>
#include <VYXSessionUndo.h>

#include "OwnProcess.h"
#include "SheetTest.h"

namespace {

/// A drawing with something of everything, and the edits that can be made to it.
class Editing : public SheetTest {
 protected:
  // The views land on S1, which then holds M B U V W. V takes U as its reference, so an edit that
  // moves U also moves V.
  Editing() {
    AddSheets("S2 S3 D1");
    AddViews("U V W");
    Named("detail", AddDetail(Get("D1")));
    VYXIJovViewPositioningLink_var(Get("V"))->SetReferenceView(Get("U"), VYXDftViewLinkType::Relative, 0);
  }

  // The order matters: U becomes the current view before it is removed, and the sheet is made
  // current again before it goes. The lambdas look their features up when they run, not when the
  // list is built.
  const std::vector<std::pair<const char*, std::function<void()>>> edits_ = {
      {"add a sheet", [&] { AddSheet(); }},
      {"add a view", [&] { AddView(VYXDrwViewType::Section); }},
      {"add a hidden sheet", [&] { VYXIWyvPrivateSheetsManager_var(drawing_)->CreatePrivateSheet("Partner", true); }},
      {"rename a sheet", [&] { VYXIAlias_var(sheet_)->SetAlias("Cover"); }},
      {"move a view with its follower",
       [&] {
         // A third has no finite decimal or binary form, so this coordinate is sensitive to
         // rounding when the drawing is saved and reopened.
         VYXIDftViewPositioning_var(Get("U"))->SetOrigin({0.1, 1.0 / 3});
       }},
      {"rescale", [&] { sheet_->SetScale(0.3); }},
      {"change the current view", [&] { sheet_->SetCurrentView(VYXIView_var(Get("U"))); }},
      {"reorder views", [&] { VYXIDftReorderViews_var(sheet_)->ReorderObjects(List("W V"), Get("U"), 0); }},
      {"reorder sheets", [&] { VYXIDftReorderDesignSheets_var(drawing_)->ReorderObjects(List("S1"), Get("S3"), 1); }},
      {"copy a sheet's properties", [&] { VYXISheet_var(Get("S2"))->DuplicatePropertiesFrom(sheet_); }},
      {"continue a table",
       [&] {
         VYXBaseUnknown_var root;
         VYXIWyvCsvTableRootGenerator_var(drawing_)->GenerateCsvTableRoot(Get("W"), root);
       }},
      {"remove the current view, which is followed", [&] { VYXIWyvUseEntity_var(Get("U"))->Delete(); }},
      {"remove a detail", [&] { Delete(Get("detail")); }},
      {"change the current sheet", [&] { drawing_->SetCurrentSheet(sheet_); }},
      {"remove the current sheet", [&] { drawing_->RemoveSheet(sheet_); }},
  };
};

TEST_F(Editing, UndoingEachEditGivesBackTheModelAndRedoingTheEditedOne) {
  // models[0] describes the drawing before the first edit and models[i + 1] the one after
  // edits_[i], so undoing edits_[i] must give models[i].
  Lines models{Describe()};
  for (const auto& [name, edit] : edits_) {
    {
      // Ends with the block, before the model is described, so that one Undo takes back one whole
      // edit.
      const VYXUndoTransaction transaction;
      edit();
    }
    models.push_back(Describe());
    // An edit that changed nothing would let the undo and redo comparisons pass without proving
    // anything.
    ASSERT_NE(models.back(), models.end()[-2]) << name;
  }
  for (std::size_t i = edits_.size(); i-- > 0;) {
    ASSERT_EQ(VYXSessionUndo::Undo(), S_OK);
    ASSERT_EQ(Describe(), models[i]) << "undo: " << edits_[i].first;
  }
  EXPECT_EQ(Views(), "M B U V W");
  for (std::size_t i = 0; i < edits_.size(); ++i) {
    ASSERT_EQ(VYXSessionUndo::Redo(), S_OK);
    ASSERT_EQ(Describe(), models[i + 1]) << "redo: " << edits_[i].first;
  }
}

TEST_F(Editing, WhatUndoBringsBackWorksAsBefore) {
  {
    // One transaction spans both removals, so the single Undo below brings back the view together
    // with its sheet.
    const VYXUndoTransaction transaction;
    Delete(Get("U"));
    drawing_->RemoveSheet(sheet_);
  }
  VYXSessionUndo::Undo();
  VYXIDftViewPositioning_var(Get("U"))->SetOrigin({8, 9});
  EXPECT_EQ(VYXIDftViewPositioning_var(Get("V"))->GetOrigin(), (VYXMathPoint2D{8, 9}));
  EXPECT_EQ(sheet_->IsCurrent(), 1);
}

TEST_F(Editing, AfterEachEditTheSavedDrawingOpensAsTheSameModel) {
  const std::string path = TemporaryPath("edited.drawing");
  for (const auto& [name, edit] : edits_) {
    edit();
    VYXDocument_var copy;
    ASSERT_EQ(VYXDocumentServices::SaveAs(document_, path), S_OK);
    ASSERT_EQ(VYXDocumentServices::Open(path, copy), S_OK) << name;
    ASSERT_EQ(VYXDocumentServices::Describe(copy), Describe()) << name;
    VYXDocumentServices::Close(copy);
  }
}

TEST_F(Editing, ASavedDrawingWorksInAnotherProcessThatHasNoStandardFiles) {
  const std::string path = TemporaryPath("saved.drawing");
  ASSERT_EQ(VYXDocumentServices::SaveAs(document_, path), S_OK);
  if (!InOwnProcess({"SAVED_BY_PARENT=" + path})) return;

  // Must be taken before the session ends. The constructor has built the same drawing in this
  // process too, so its description is what the parent's file should give.
  const std::string model = Describe();
  session_.reset();
  session_.emplace();
  VYXStdServices::SetFolders({});
  ASSERT_EQ(VYXDocumentServices::Open(std::getenv("SAVED_BY_PARENT"), document_), S_OK);
  EXPECT_EQ(Describe(), model);
  drawing_ = VYXDraftingSession::GetDrawing(document_);
  const VYXIView_var view = AddView(VYXDrwViewType::Section, AddSheet());
  EXPECT_THAT(view->GetNameParameter()->Show().Utf8(), testing::EndsWith("A-A"));
  EXPECT_EQ(VYXIDftViewPositioning_var(view)->GetScaleParameter()->Show(), "1:1");
}

TEST_F(Editing, ALayoutHasSheetsAndViewsOfItsOwnTypesAndSurvivesSaving) {
  drawing_ = session_->NewLayout();
  ASSERT_TRUE(drawing_);
  document_ = VYXILinkableObject_var(drawing_)->GetDocument();
  sheet_ = drawing_->GetCurrentSheet();
  EXPECT_TRUE(VYXIsOfType(AddSheet(), "Sheet2DL"));
  EXPECT_EQ(AddDetailSheet()->GetDisplayName(), "Sheet.3");
  EXPECT_TRUE(VYXIsOfType(AddView(), "View2DL"));
  sheet_->SetScale(0.5);

  const std::string before = Describe();
  Reopen();
  EXPECT_EQ(Describe(), before);
  // Positions count from 1, so 3 is the view added after the main and the background view. The
  // sheet's scale of 0.5 took it along, hence 1:2.
  const VYXISpecObject_var view = sheet_->GetViewList()[3];
  EXPECT_EQ(VYXIDftViewPositioning_var(view)->GetScaleParameter()->Show(), "1:2");
  EXPECT_EQ(VYXIWyvUseEntity_var(view)->Delete(), S_OK);
  EXPECT_TRUE(view->IsNull());
}

}  // namespace
