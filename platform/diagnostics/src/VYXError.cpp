/*
 * Raises errors as objects that own their content: Throw notes the place, runs OnBeforeThrow and
 * lets raise() throw a ThrowSmartPtr, which carries a clone and the message text.
 */
#include <VYXError.h>
#include <VYXMsgCatalog.h>

VYX_IMPLEMENTATION(VYXError);
VYX_IMPLEMENTATION(VYXInternalError);

// The clone is needed because the error may be a temporary, as in VYXThrowInternalError, and be
// gone when a handler runs.
VYXError::ThrowSmartPtr::ThrowSmartPtr(const VYXError& error)
    : error_(VYXHandle<VYXError>::Adopt(error.CloneSelf())), message_(error.GetNLSMessage()) {}

VYXError::VYXError(VYXErrorId id, const char* messageId, const char* catalog)
    : id_(id), messageId_(messageId), catalog_(catalog) {}

VYXUnicodeString VYXError::GetNLSMessage() const {
  VYXUnicodeString plain = messageId_;
  // Id E1 with parameters a and b gives the plain text "E1 a b".
  for (const VYXUnicodeString& parameter : parameters_) plain += " " + parameter;
  return VYXMsgCatalog::BuildMessage(catalog_.Utf8(), messageId_.Utf8(), parameters_, plain);
}

VYXError* VYXError::Setup(const char* file, int line) {
  file_ = file;
  line_ = line;
  return this;
}

void VYXError::Throw(const char* file, int line) {
  Setup(file, line);
  OnBeforeThrow();
  raise();
  std::terminate();  // An override of raise() returned.
}

VYXError* VYXError::CloneSelf() const { return new VYXError(*this); }

void VYXError::raise() { throw ThrowSmartPtr(*this); }

// No clone is made here, so the error must live until its handler is done.
void VYXError::raise_ptr() { throw this; }

void VYXError::GetErrorTable(int& count, const VYXErrorDescriptor*& table) const {
  count = 0;
  table = nullptr;
}

void VYXThrowInternalError(const VYXUnicodeString& text) { VYXInternalError(text.CStr(), "").Throw("", 0); }
