#pragma once

#include <VYXIDftStdProvider.h>

VYX_DECLARE_INTERFACE(VYXIJovStdProvider, "D264AC19-066D-40E3-AA9A-8E3A9BA88999");

/// The steps by which a provider brings its standard into a document. The document's global standard manager runs them.
class VYXIJovStdProvider : public VYXBaseUnknown {
  VYX_INTERFACE(VYXIJovStdProvider)
 public:
  /// Whether the standard may replace the container's: its version is not lower and, for an upgrade, it has the same
  /// name and parent.
  virtual bool CanBeImportedIn(VYXBaseUnknown* container, DFTImportType type) = 0;
  /// Makes it the one drafting standard that the document embeds. A failure changes nothing.
  virtual HRESULT StoreIn(VYXBaseUnknown* document) = 0;
  /// Writes its description into the container's standard feature.
  virtual HRESULT ImportIn(VYXBaseUnknown* container) = 0;
  virtual HRESULT GetDescription(DftStdDescription& description) = 0;
};

template <class C>
struct TIE_VYXIJovStdProvider final : VYXTie<VYXIJovStdProvider, C> {
  bool CanBeImportedIn(VYXBaseUnknown* container, DFTImportType type) override {
    return this->Tied().CanBeImportedIn(container, type);
  }
  HRESULT StoreIn(VYXBaseUnknown* document) override { return this->Tied().StoreIn(document); }
  HRESULT ImportIn(VYXBaseUnknown* container) override { return this->Tied().ImportIn(container); }
  HRESULT GetDescription(DftStdDescription& description) override { return this->Tied().GetDescription(description); }
};
