#pragma once

#include <VYXList.h>

VYX_DECLARE_INTERFACE(VYXIDftStdPropsAssocStorage, "9ED83E80-2BED-47F2-BB69-03C40B0E8598");

/// Records the components of a set of standard properties in their drafting containers, and synchronises nothing.
class VYXIDftStdPropsAssocStorage : public VYXBaseUnknown {
  VYX_INTERFACE(VYXIDftStdPropsAssocStorage)
 public:
  virtual HRESULT StoreComponent(VYXBaseUnknown* component) = 0;
  virtual HRESULT UnstoreComponent(VYXBaseUnknown* component) = 0;
  /// The context is a drafting container, or a feature of one.
  virtual VYXListValVYXBaseUnknown_var ListStoredComponents(VYXBaseUnknown* context) = 0;
};
