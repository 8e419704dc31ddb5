#pragma once

#include <VYXDictionary.h>
#include <VYXUnicodeString.h>

VYX_DECLARE_INTERFACE(VYXIProjectFlag);

/// Lets a container mark the file of its document with named flags.
class VYXIProjectFlag : public VYXBaseUnknown {
  VYX_INTERFACE(VYXIProjectFlag)
 public:
  /// The flags that a save writes.
  virtual VYXListValVYXUnicodeString GetFlagOnWriteEvent() = 0;
  /// The flags that the container wants to see after an open.
  virtual VYXListValVYXUnicodeString GetFlagOnReadEvent() = 0;
};

template <class C>
struct TIE_VYXIProjectFlag final : VYXTie<VYXIProjectFlag, C> {
  VYXListValVYXUnicodeString GetFlagOnWriteEvent() override { return this->Tied().GetFlagOnWriteEvent(); }
  VYXListValVYXUnicodeString GetFlagOnReadEvent() override { return this->Tied().GetFlagOnReadEvent(); }
};

VYX_DECLARE_INTERFACE(VYXIStoredProjectFlag);

/// Every container answers it.
class VYXIStoredProjectFlag : public VYXBaseUnknown {
  VYX_INTERFACE(VYXIStoredProjectFlag)
 public:
  /// The flags that the document's file carried, as far as the container asked to see them.
  virtual VYXListValVYXUnicodeString GetStoredFlags() const = 0;
};
