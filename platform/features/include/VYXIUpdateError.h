#pragma once

#include <VYXUnicodeString.h>

class VYXError;

VYX_DECLARE_INTERFACE(VYXIUpdateError);

/// What the last update of a feature left behind.
class VYXIUpdateError : public VYXBaseUnknown {
  VYX_INTERFACE(VYXIUpdateError)
 public:
  virtual void KeepError(VYXError* error) = 0;
  virtual void ForgetError() = 0;
  virtual bool HasError() const = 0;

  virtual void KeepWarning(const VYXUnicodeString& warning) = 0;
  virtual void ForgetWarning() = 0;
  virtual bool HasWarning() const = 0;
  virtual VYXUnicodeString GetWarning() const = 0;

  /// Whether the feature could not be updated because one that it depends on has an error.
  virtual bool IsBlocked() const = 0;
  virtual void Block() = 0;
  virtual void Unblock() = 0;
};
