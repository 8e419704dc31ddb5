#pragma once

#include <VYXDocument.h>
#include <VYXIDrawing.h>

/// Runs a session with the application's data for as long as it lives. Its end closes every document.
class VYX_APPLICATION_EXPORT VYXDraftingSession {
 public:
  VYXDraftingSession();
  VYXDraftingSession(const VYXDraftingSession&) = delete;
  VYXDraftingSession& operator=(const VYXDraftingSession&) = delete;
  ~VYXDraftingSession();

  /// Where the application's standards and message catalogs are installed.
  static std::string GetDataFolder();

  /// The drawing of a new document, under that standard, with one design sheet that is current. Null, and no document,
  /// when the standard is unknown.
  VYXIDrawing_var NewDrawing(const VYXUnicodeString& standard = "ISO");
  /// The same in a container that holds no drawing yet.
  static VYXIDrawing_var CreateDrawing(const VYXIContainer_var& container, const VYXUnicodeString& standard = "ISO");
  /// The same for a 2D layout, whose sheets and views are of the layout's own types.
  static VYXIDrawing_var CreateLayout(const VYXIContainer_var& container, const VYXUnicodeString& standard = "ISO");
  /// The same in a new part document, in a container of type "VYX2DLCont".
  VYXIDrawing_var NewLayout(const VYXUnicodeString& standard = "ISO");
  /// The drawing or layout of a document, such as one that was just opened; null when it has none.
  static VYXIDrawing_var GetDrawing(const VYXDocument_var& document);

  /// The initialised drawing container of a new document of that type; it holds no drawing yet.
  VYXIContainer_var NewDrawingContainer(std::string_view documentType = "VYXDrawing");
};
