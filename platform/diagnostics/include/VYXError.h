#pragma once

#include <VYXUnicodeString.h>

#include <exception>

using VYXErrorId = unsigned;

/// One entry of an error class's table: the message that stands for an identifier.
struct VYXErrorDescriptor {
  VYXErrorId id;
  const char* messageId;
  const char* catalog;
};

enum class VYXErrorType { Critical = 1, Error = 2, Warning = 3, Information = 4 };

/// An error with a message from a catalog. It can be thrown, or handed to the session's reporter.
class VYX_EXPORT VYXError : public VYXBaseUnknown {
  VYX_CLASS(VYXError, VYXBaseUnknown)
 public:
  /// What the platform throws. It holds a copy of the error.
  class VYX_EXPORT ThrowSmartPtr : public std::exception {
   public:
    explicit ThrowSmartPtr(const VYXError& error);

    VYXError* operator->() const { return error_; }
    const char* what() const noexcept override { return message_.CStr(); }

   private:
    VYXHandle<VYXError> error_;
    VYXUnicodeString message_;
  };

  explicit VYXError(VYXErrorId id, const char* messageId = "", const char* catalog = "");

  VYXErrorId GetId() const { return id_; }
  const VYXUnicodeString& GetMsgId() const { return messageId_; }
  /// The catalog's text with its parameters; without one, the message identifier and the parameters.
  VYXUnicodeString GetNLSMessage() const;
  const VYXListValVYXUnicodeString& GetNLSParameters() const { return parameters_; }
  void SetNLSParameters(VYXListValVYXUnicodeString parameters) { parameters_ = std::move(parameters); }
  VYXErrorType GetInformationOnErrorType() const { return type_; }
  void SetInformationOnErrorType(VYXErrorType type) { type_ = type; }

  /// Records where the error arose.
  VYXError* Setup(const char* file, int line);
  const VYXUnicodeString& GetSourceFileName() const { return file_; }
  int GetSourceLineNumber() const { return line_; }

  /// Records the place and raises the error.
  [[noreturn]] void Throw(const char* file, int line);

  /// A new error of the same class and content, which the caller releases.
  virtual VYXError* CloneSelf() const;
  /// Throws the class's ThrowSmartPtr.
  virtual void raise();
  /// Throws the error's own address.
  virtual void raise_ptr();
  virtual void GetErrorTable(int& count, const VYXErrorDescriptor*& table) const;
  virtual void OnBeforeThrow() {}

 private:
  VYXErrorId id_;
  VYXUnicodeString messageId_;
  VYXUnicodeString catalog_;
  VYXListValVYXUnicodeString parameters_;
  VYXErrorType type_ = VYXErrorType::Error;
  VYXUnicodeString file_;
  int line_ = 0;
};

/// An error that is not the user's doing.
class VYX_EXPORT VYXInternalError : public VYXError {
  VYX_CLASS(VYXInternalError, VYXError)
 public:
  VYXInternalError(const char* messageId, const char* catalog) : VYXError(0, messageId, catalog) {}

  VYXInternalError* CloneSelf() const override { return new VYXInternalError(*this); }
};

/// Throws an internal error whose message is that text.
[[noreturn]] VYX_EXPORT void VYXThrowInternalError(const VYXUnicodeString& text);
