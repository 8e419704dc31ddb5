/*
 * Creates, fills and reopens the drawing that a test works on. StartDrawing and Reopen both end in
 * Use, which sets the members that the other helpers read. Steps that return an HRESULT go through
 * Require, so a failure throws at once and names the step.
 */
#include "DrawingTest.h"

#include <VYXDocumentServices.h>
#include <VYXIJovSheetsContainer.h>
#include <VYXIJovViewsContainer.h>
#include <VYXIView.h>

namespace {

void Require(HRESULT result, const std::string& action) {
  // Stricter than SUCCEEDED: S_FALSE, a success code, throws too.
  if (result != S_OK) throw std::runtime_error("Could not " + action);
}

}  // namespace

void DrawingTest::StartDrawing(const VYXUnicodeString& standard) { Use(session_->NewDrawing(standard)); }

VYXISheet_var DrawingTest::AddSheet() {
  VYXBaseUnknown_var sheet;
  Require(VYXIJovSheetsContainer_var(drawing_)->CreateSheet(sheet), "create a sheet");
  return sheet;
}

VYXISheet_var DrawingTest::AddDetailSheet() {
  VYXBaseUnknown_var sheet;
  Require(VYXIJovSheetsContainer_var(drawing_)->CreateDetailSheet(sheet), "create a detail sheet");
  return sheet;
}

VYXIView_var DrawingTest::AddView(VYXDrwViewType type, const VYXISheet_var& sheet) {
  VYXBaseUnknown_var view;
  Require(VYXIJovViewsContainer_var(sheet ? sheet : sheet_)->CreateView(type, view), "create a view");
  return view;
}

VYXISpecObject_var DrawingTest::AddDetail(const VYXISheet_var& detailSheet) {
  // Without a given sheet, each call adds another detail sheet.
  const VYXIJovViewsContainer_var views(detailSheet ? detailSheet : AddDetailSheet());
  VYXBaseUnknown_var detail;
  Require(views->CreateDetailView(detail), "create a detail");
  return detail;
}

std::string DrawingTest::Describe() const { return VYXDocumentServices::Describe(document_); }

void DrawingTest::Reopen() {
  const std::string path = TemporaryPath("reopened.drawing");
  Require(VYXDocumentServices::SaveAs(document_, path), "save " + path);
  Require(VYXDocumentServices::Close(document_), "close " + path);
  Require(VYXDocumentServices::Open(path, document_), "open " + path);
  // Until this call, drawing_, container_ and sheet_ still hold what they held before the document
  // was closed.
  Use(VYXDraftingSession::GetDrawing(document_));
}

void DrawingTest::Use(const VYXIDrawing_var& drawing) {
  // Checked before the assignments, so a null drawing throws and leaves the members as they were.
  Require(drawing ? S_OK : E_FAIL, "get a drawing");
  drawing_ = drawing;
  document_ = VYXILinkableObject_var(drawing)->GetDocument();
  container_ = VYXGetContainerOf(drawing);
  // The list counts from 1.
  sheet_ = drawing->GetSheetList()[1];
}
