#pragma once

#include <VYXDocument.h>

VYX_DECLARE_HANDLE(VYXSession);

/// The process's working session, of late type "VYXSession". It owns the open documents.
class VYX_EXPORT VYXSession final : public VYXObject {
 public:
  /// Starts the session, unless one runs already.
  static VYXSession* Create();
  /// The running session, or null.
  static VYXSession* GetPtrSession();
  /// Closes every document, ends the session undo's subscriptions, and destroys the session's extensions.
  static void Delete();

  const VYXList<VYXDocument_var>& GetDocuments() const { return documents_; }

 private:
  friend class VYXDocumentServices;

  VYXSession() : VYXObject("VYXSession") {}

  VYXList<VYXDocument_var> documents_;
};
