#pragma once

// Generative view styles: the sets of standard properties that say how views are generated.

#include <VYXDictionary.h>
#include <VYXUnicodeString.h>

VYX_DECLARE_INTERFACE(VYXIDftComponentWithGVS);

/// A component that may have a view style. It has the integer attribute "GVS_ts".
class VYXIDftComponentWithGVS : public VYXBaseUnknown {
  VYX_INTERFACE(VYXIDftComponentWithGVS)
 public:
  virtual bool AcceptsViewStyle() = 0;
  /// Changes whenever the component's style does, so that it knows to generate itself again.
  virtual int GetTimeStamp() = 0;
  /// What keeps the values that the component sets differently from its style, or null.
  virtual VYXBaseUnknown_var GetOverloadOwner() = 0;
};

VYX_DECLARE_INTERFACE(VYXIDftGVSProperties);

/// A view style that a document embeds. A component that joins or leaves it loses its overload.
class VYXIDftGVSProperties : public VYXBaseUnknown {
  VYX_INTERFACE(VYXIDftGVSProperties)
 public:
  virtual VYXUnicodeString GetViewStyleName() = 0;
  /// Those of one drafting container, which the context is or lies in.
  virtual VYXListValVYXBaseUnknown_var ListViewStyleComponents(VYXBaseUnknown* context) = 0;
  /// E_UNEXPECTED for a component that does not accept a view style.
  virtual HRESULT AssociateViewStyle(VYXBaseUnknown* component) = 0;
  virtual HRESULT DissociateViewStyle(VYXBaseUnknown* component) = 0;
};

template <class C>
struct TIE_VYXIDftGVSProperties final : VYXTie<VYXIDftGVSProperties, C> {
  VYXUnicodeString GetViewStyleName() override { return this->Tied().GetViewStyleName(); }
  VYXListValVYXBaseUnknown_var ListViewStyleComponents(VYXBaseUnknown* context) override {
    return this->Tied().ListViewStyleComponents(context);
  }
  HRESULT AssociateViewStyle(VYXBaseUnknown* component) override { return this->Tied().AssociateViewStyle(component); }
  HRESULT DissociateViewStyle(VYXBaseUnknown* component) override {
    return this->Tied().DissociateViewStyle(component);
  }
};

VYX_DECLARE_INTERFACE(VYXIDftGVSManager);

/// The view styles of a document.
class VYXIDftGVSManager : public VYXBaseUnknown {
  VYX_INTERFACE(VYXIDftGVSManager)
 public:
  /// Embeds the style's file; a style that the document holds is read again. Null on failure.
  virtual VYXIDftGVSProperties_var AddViewStyleProperties(const VYXUnicodeString& name) = 0;
  /// Its components are left without a style.
  virtual HRESULT RemoveViewStyleProperties(VYXIDftGVSProperties* style) = 0;
  virtual VYXListValVYXBaseUnknown_var ListEmbededViewStyles() = 0;
  /// The names of all the style files.
  virtual VYXListValVYXUnicodeString ListExternalViewStyles() = 0;
  virtual VYXListValVYXBaseUnknown_var ListUnusedViewStyles() = 0;
};
