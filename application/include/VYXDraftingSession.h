#pragma once

#include <VYXDocument.h>

/// Runs a session with the application's data for as long as it lives. Its end closes every document.
class VYX_EXPORT VYXDraftingSession {
 public:
  VYXDraftingSession();
  VYXDraftingSession(const VYXDraftingSession&) = delete;
  VYXDraftingSession& operator=(const VYXDraftingSession&) = delete;
  ~VYXDraftingSession();

  /// Where the application's standards and message catalogs are installed.
  static std::string GetDataFolder();

  /// The initialised drawing container of a new document of that type; it holds no drawing yet.
  VYXIContainer_var NewDrawingContainer(std::string_view documentType = "VYXDrawing");
};
