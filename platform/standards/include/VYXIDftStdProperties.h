#pragma once

#include <VYXDictionary.h>
#include <VYXUnicodeString.h>

/// Identifies a set of standard properties. Its document embeds it under the key "<type>:<name>".
struct DftStdPropsDescr {
  VYXUnicodeString type = {};
  VYXUnicodeString name = {};

  bool operator==(const DftStdPropsDescr&) const = default;
};

VYX_DECLARE_INTERFACE(VYXIDftStdProperties);

/// A set of properties that a document embeds. A component has at most one set of each type.
class VYXIDftStdProperties : public VYXBaseUnknown {
  VYX_INTERFACE(VYXIDftStdProperties)
 public:
  virtual HRESULT GetStdPropsDescr(DftStdPropsDescr& description) = 0;
  /// The component is a feature of a drafting container of the set's document. It leaves its former set of this type.
  virtual HRESULT AssociateComponent(VYXBaseUnknown* component) = 0;
  virtual HRESULT DissociateComponent(VYXBaseUnknown* component) = 0;
  /// Those of one drafting container, which the context is or lies in.
  virtual VYXListValVYXBaseUnknown_var ListAssociatedComponents(VYXBaseUnknown* context) = 0;
};

template <class C>
struct TIE_VYXIDftStdProperties final : VYXTie<VYXIDftStdProperties, C> {
  HRESULT GetStdPropsDescr(DftStdPropsDescr& description) override {
    return this->Tied().GetStdPropsDescr(description);
  }
  HRESULT AssociateComponent(VYXBaseUnknown* component) override { return this->Tied().AssociateComponent(component); }
  HRESULT DissociateComponent(VYXBaseUnknown* component) override {
    return this->Tied().DissociateComponent(component);
  }
  VYXListValVYXBaseUnknown_var ListAssociatedComponents(VYXBaseUnknown* context) override {
    return this->Tied().ListAssociatedComponents(context);
  }
};

VYX_DECLARE_INTERFACE(VYXIDftStdPropertiesPlugin);

/// Makes a type of set usable: bind it to the late type "DftStdProperties_<type>".
class VYXIDftStdPropertiesPlugin : public VYXBaseUnknown {
  VYX_INTERFACE(VYXIDftStdPropertiesPlugin)
 public:
  /// Called after a component has joined the set, before it leaves it, and when the set was read again.
  virtual void SynchronizeComponent(VYXBaseUnknown* component) = 0;
};

template <class C>
struct TIE_VYXIDftStdPropertiesPlugin final : VYXTie<VYXIDftStdPropertiesPlugin, C> {
  void SynchronizeComponent(VYXBaseUnknown* component) override { this->Tied().SynchronizeComponent(component); }
};
