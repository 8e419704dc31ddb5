#pragma once

#include <VYXError.h>

/// What reporting a drafting error does.
enum class DRWERRORBEHAVIOR { Warning = 0, Error = 1, Throw = 2 };

/// The error through which drafting libraries report.
class VYX_TAVREL_EXPORT VYXDrwError : public VYXError {
  VYX_CLASS(VYXDrwError, VYXError)
 public:
  class VYX_TAVREL_EXPORT ThrowSmartPtr : public VYXError::ThrowSmartPtr {
   public:
    explicit ThrowSmartPtr(const VYXDrwError& error) : VYXError::ThrowSmartPtr(error) {}
  };

  static constexpr const VYXErrorDescriptor* errorTable = nullptr;
  static constexpr int errorTableLength = 0;

  /// It is a warning until SetBehavior says otherwise.
  explicit VYXDrwError(VYXErrorId id, const char* messageId = "", const char* catalog = "")
      : VYXError(id, messageId, catalog) {}
  VYXDrwError(const char* messageId, const char* catalog, DRWERRORBEHAVIOR behavior)
      : VYXError(0, messageId, catalog), behavior_(behavior) {}

  /// An error is not created by name: answers null.
  static VYXBaseUnknown* CreateItself() { return nullptr; }
  VYXDrwError* Self() { return this; }

  VYXDrwError* Setup(const char* file, int line);
  /// Throws the error from that place, or shows it in a blocking panel. Without a main window nothing is shown.
  void ThrowOrShow(const char* file, int line);

  VYXDrwError* CloneSelf() const override;
  void raise() override;
  void raise_ptr() override;
  void GetErrorTable(int& count, const VYXErrorDescriptor*& table) const override;
  virtual void SetBehavior(DRWERRORBEHAVIOR behavior);

 private:
  DRWERRORBEHAVIOR behavior_ = DRWERRORBEHAVIOR::Warning;
};
