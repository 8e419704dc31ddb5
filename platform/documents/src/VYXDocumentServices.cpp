#include <VYXDocumentServices.h>
#include <VYXIDocPersistencyExits.h>
#include <VYXIProjectFlag.h>
#include <VYXInit.h>
#include <VYXLog.h>
#include <VYXSession.h>
#include <VYXSystem.h>

#include <cerrno>
#include <cstring>

#include "documents/src/DocumentFile.h"
#include "documents/src/DocumentFormat.h"

using platform::Document;

namespace {

HRESULT Refuse(const char* action, const std::string& path, const std::string& fault) {
  VYXSysLogError(VYXFormatText("Cannot %s \"%s\": %s.\n", action, VYXPrintable(path), fault));
  return E_FAIL;
}

/// Answers whether every container agreed.
bool RunExits(VYXDocument& document, HRESULT (VYXIDocPersistencyExits::*exit)(VYXDocument*)) {
  return std::ranges::all_of(document.ListContainers(), [&](const VYXIDocPersistencyExits_var& exits) {
    return !exits || SUCCEEDED(std::invoke(exit, *exits, &document));
  });
}

VYXListValVYXUnicodeString CollectFlags(const VYXDocument& document) {
  VYXListValVYXUnicodeString flags;
  for (const VYXIContainer_var& container : document.ListContainers()) {
    const VYXIProjectFlag_var writer(container);
    if (!writer) continue;
    for (const VYXUnicodeString& flag : writer->GetFlagOnWriteEvent()) {
      if (!flags.Contains(flag)) flags.Append(flag);
    }
  }
  return flags;
}

}  // namespace

VYXDocument_var VYXDocumentServices::New(std::string_view type) {
  VYXSession* session = VYXSession::GetPtrSession();
  if (session == nullptr || !Document::TypeFault(type).empty()) return nullptr;
  const VYXDocument_var document = VYXMake<Document>(type);
  session->documents_.Append(document);
  return document;
}

HRESULT VYXDocumentServices::Open(const std::string& path, VYXDocument_var& document) {
  document = nullptr;
  VYXSession* session = VYXSession::GetPtrSession();
  if (session == nullptr) return Refuse("open", path, "no session is running");

  std::string fault;
  std::optional<std::string> content = VYXReadFile(path, fault);
  if (!content) return Refuse("open", path, fault);
  VYXHandle<Document> read;
  try {
    read = platform::ReadDocument(std::move(*content));
  } catch (const platform::FileFault& fileFault) {
    return Refuse("open", path, fileFault.what());
  } catch (const std::bad_alloc&) {
    return Refuse("open", path, std::strerror(ENOMEM));
  }

  session->documents_.Append(read);
  const VYXScopeExit closeUnlessOpened([&] {
    if (!document) Close(read);
  });
  if (!RunExits(*read, &VYXIDocPersistencyExits::ExecuteBeforeLoad)) return Refuse("open", path, "a container refused");
  VYXInit_var(read)->Init(0);
  RunExits(*read, &VYXIDocPersistencyExits::ExecuteAfterLoad);
  read->unjournaled = false;
  document = read;
  return S_OK;
}

HRESULT VYXDocumentServices::SaveAs(const VYXDocument_var& document, const std::string& path) {
  if (!document || document->IsNull()) return Refuse("save", path, "the document is not open");
  if (std::string fault; !VYXCheckFilePath(path, fault)) return Refuse("save", path, fault);
  if (!RunExits(*document, &VYXIDocPersistencyExits::ExecuteBeforeSave)) {
    return Refuse("save", path, "a container refused");
  }
  // What could not be opened again is not written: the old file stays.
  const Document& saved = *Document::From(document);
  platform::FeaturesByContainer features;
  if (const std::optional<std::string> fault = platform::FindUnreadable(saved, features)) {
    return Refuse("save", path, *fault);
  }
  const VYXListValVYXUnicodeString flags = CollectFlags(*document);
  const auto write = [&](const VYXSink& file) { platform::WriteDocument(saved, flags, file, features); };
  if (std::string fault; !VYXReplaceFile(path, platform::kFileBeginning, write, fault)) {
    return Refuse("save", path, fault);
  }
  RunExits(*document, &VYXIDocPersistencyExits::ExecuteAfterSave);
  return S_OK;
}

HRESULT VYXDocumentServices::Close(const VYXDocument_var& document) {
  const VYXDocument_var closed = document;  // The argument may be the session's own entry.
  VYXSession* session = VYXSession::GetPtrSession();
  if (session == nullptr || !session->documents_.RemoveValue(closed)) return E_FAIL;
  Document::From(closed)->Close();
  return S_OK;
}

std::string VYXDocumentServices::Describe(const VYXDocument_var& document) {
  std::string text;
  if (document && !document->IsNull()) {
    platform::WriteDocument(*Document::From(document), {}, [&](std::string_view piece) { text += piece; });
  }
  return text;
}
