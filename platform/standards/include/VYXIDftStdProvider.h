#pragma once

#include <VYXDictionary.h>
#include <VYXUnicodeString.h>

/// Identifies a drafting standard.
struct DftStdDescription {
  static constexpr int kNoVersion = -1;

  VYXUnicodeString name = {};
  VYXUnicodeString parentName = {};  ///< Of the standard that it derives from, such as "ISO".
  int version = kNoVersion;

  bool operator==(const DftStdDescription&) const = default;
};

enum DFTImportType : int {
  DFTStdSwitch = 0,   ///< Replaces the standard by another one.
  DFTStdUpgrade = 1,  ///< Imports a newer version of the same standard.
};

VYX_DECLARE_INTERFACE(VYXIDftStdProvider);

/// Brings a standard into a document.
class VYXIDftStdProvider : public VYXBaseUnknown {
  VYX_INTERFACE(VYXIDftStdProvider)
 public:
  virtual HRESULT GetDescription(DftStdDescription& description) = 0;
};

template <class C>
struct TIE_VYXIDftStdProvider final : VYXTie<VYXIDftStdProvider, C> {
  HRESULT GetDescription(DftStdDescription& description) override { return this->Tied().GetDescription(description); }
};
