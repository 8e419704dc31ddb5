#pragma once

#include <VYXIDftStdPropsAssocItem.h>

VYX_DECLARE_INTERFACE(VYXIDftStdPropsAssocsManager, "872ED0EF-79C4-4725-8710-0BFC555F2FD8");

/// Keeps the association features of a drafting container, under its standard feature. Components and items must lie
/// in that container. Adding or removing an item deletes those that have become empty.
class VYXIDftStdPropsAssocsManager : public VYXBaseUnknown {
  VYX_INTERFACE(VYXIDftStdPropsAssocsManager)
 public:
  /// E_UNEXPECTED for a component that has a set of that type already.
  virtual HRESULT AssociateStdProps(VYXIDftStdPropertiesBase* set, VYXISpecObject* component) = 0;
  virtual HRESULT DissociateStdProps(VYXIDftStdPropertiesBase* set, VYXISpecObject* component) = 0;
  virtual VYXListValVYXISpecObject_var ListStdPropsComponents(VYXIDftStdPropertiesBase* set) = 0;
  virtual HRESULT RemoveAssocItem(VYXIDftStdPropsAssocItem* item) = 0;
  /// The item must have a component.
  virtual HRESULT AddAssocItem(VYXIDftStdPropsAssocItem* item) = 0;
};
