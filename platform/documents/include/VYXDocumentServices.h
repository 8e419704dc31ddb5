#pragma once

#include <VYXDocument.h>

/// Creates, saves, opens and closes the documents of the running session.
///
/// A file that cannot be read or written gives E_FAIL and one line in the error log, which names it and the fault; so
/// does a path that holds a zero character, or a file larger than kVYXLargestReadFile. docs/document-files.md says what
/// else a file may not hold.
class VYX_EXPORT VYXDocumentServices {
 public:
  /// A new document of that late type, with an empty compound container; null without a session.
  static VYXDocument_var New(std::string_view type);
  /// Reads the document and initialises its containers. A failure leaves nothing of it in the session.
  static HRESULT Open(const std::string& path, VYXDocument_var& document);
  /// Whatever happens, the file holds either its old content or the whole document. Links to other documents are not
  /// saved, and an instance of a feature of another document is saved with the values that it reads through.
  static HRESULT SaveAs(const VYXDocument_var& document, const std::string& path);
  /// Deletes everything in the document and takes it out of the session. When it has a part in the undo history, that
  /// history is reset.
  static HRESULT Close(const VYXDocument_var& document);

  /// What SaveAs writes, project flags apart: equal for equal models.
  static std::string Describe(const VYXDocument_var& document);
};
