#pragma once

#include <VYXIJovStdProvider.h>
#include <VYXIStandardManager.h>

/// The rules that all providers of a standard share; see VYXIJovStdProvider. A provider is initialised once, by its
/// factory, and never changes afterwards.
class VYXDftStandardProvider : public VYXBaseUnknown {
  VYX_CLASS(VYXDftStandardProvider, VYXBaseUnknown)
 public:
  bool CanBeImportedIn(VYXBaseUnknown* container, DFTImportType type);
  HRESULT StoreIn(VYXBaseUnknown* document);
  HRESULT ImportIn(VYXBaseUnknown* container);

  virtual HRESULT GetDescription(DftStdDescription& description) = 0;

 protected:
  /// Replaces the drafting standards of a document by this one.
  virtual HRESULT StoreInManager(VYXIStandardManager* target) = 0;

  /// Describes the standard of a container, or of a feature's container.
  static HRESULT ReadContainerDescription(VYXBaseUnknown* object, DftStdDescription& description);
  /// Whether the container's document embeds the container's standard.
  static bool IsContainerStandardStored(VYXBaseUnknown* container);
};
