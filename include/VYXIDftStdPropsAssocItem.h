#pragma once

#include <VYXIDftStdPropertiesBase.h>
#include <VYXISpecObject.h>

VYX_DECLARE_INTERFACE(VYXIDftStdPropsAssocItem, "4B62171A-ABA0-407E-90A1-3AFE5770C1EE");

/// The feature that lists the components of one set of standard properties in one drafting container.
class VYXIDftStdPropsAssocItem : public VYXBaseUnknown {
  VYX_INTERFACE(VYXIDftStdPropsAssocItem)
 public:
  /// Records the set's type and name, and its first component.
  virtual HRESULT InitAssocItem(VYXIDftStdPropertiesBase* set, VYXISpecObject* component) = 0;
  virtual HRESULT AddComponent(VYXISpecObject* component) = 0;
  virtual HRESULT RemoveComponent(VYXISpecObject* component) = 0;
  /// In the order in which they were added.
  virtual VYXListValVYXISpecObject_var ListComponents() = 0;
  /// Whether it lists the component, for any set of that set's type.
  virtual bool HoldsComponentOfType(VYXIDftStdPropertiesBase* set, VYXISpecObject* component) = 0;
  virtual bool IsItemOf(VYXIDftStdPropertiesBase* set) = 0;
  virtual bool IsEmpty() = 0;
};
