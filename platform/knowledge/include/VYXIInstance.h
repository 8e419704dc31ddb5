#pragma once

#include <VYXIHuxParm.h>
#include <VYXISpecObject.h>
#include <VYXIType.h>

VYX_DECLARE_INTERFACE(VYXIInstance);

/// An object as the knowledge language sees it.
class VYXIInstance : public VYXBaseUnknown {
  VYX_INTERFACE(VYXIInstance)
 public:
  virtual VYXIType_var GetType() = 0;
  /// Null when the attribute has no value. A stored attribute gives its live parameter.
  virtual VYXIValue_var GetValue(const VYXUnicodeString& name) = 0;
  virtual HRESULT SetValue(const VYXUnicodeString& name, const VYXIValue_var& value) = 0;
};

template <class C>
struct TIE_VYXIInstance final : VYXTie<VYXIInstance, C> {
  VYXIType_var GetType() override { return this->Tied().GetType(); }
  VYXIValue_var GetValue(const VYXUnicodeString& name) override { return this->Tied().GetValue(name); }
  HRESULT SetValue(const VYXUnicodeString& name, const VYXIValue_var& value) override {
    return this->Tied().SetValue(name, value);
  }
};

VYX_DECLARE_INTERFACE(VYXIInstanceAttributes);

class VYXIInstanceAttributes : public VYXBaseUnknown {
  VYX_INTERFACE(VYXIInstanceAttributes)
 public:
  /// Tells the instance that one of its attributes has taken a new value.
  virtual HRESULT AdviseAttributeChanged(const VYXUnicodeString& name, const VYXIValue_var& value) = 0;
};

template <class C>
struct TIE_VYXIInstanceAttributes final : VYXTie<VYXIInstanceAttributes, C> {
  HRESULT AdviseAttributeChanged(const VYXUnicodeString& name, const VYXIValue_var& value) override {
    return this->Tied().AdviseAttributeChanged(name, value);
  }
};

VYX_DECLARE_INTERFACE(VYXIParmPublisher);

/// The children that a feature shows in the knowledge tree. Each listing appends those that answer the named interface.
class VYXIParmPublisher : public VYXBaseUnknown {
  VYX_INTERFACE(VYXIParmPublisher)
 public:
  virtual void GetDirectChildren(const char* interfaceName, VYXListValVYXISpecObject_var& children) = 0;
  virtual void GetAllChildren(const char* interfaceName, VYXListValVYXISpecObject_var& children) = 0;
  /// Publishes a feature that has no father, as a component. E_FAIL when the publisher takes none.
  virtual HRESULT Append(const VYXISpecObject_var& child) = 0;
};

template <class C>
struct TIE_VYXIParmPublisher final : VYXTie<VYXIParmPublisher, C> {
  void GetDirectChildren(const char* interfaceName, VYXListValVYXISpecObject_var& children) override {
    this->Tied().GetDirectChildren(interfaceName, children);
  }
  void GetAllChildren(const char* interfaceName, VYXListValVYXISpecObject_var& children) override {
    this->Tied().GetAllChildren(interfaceName, children);
  }
  HRESULT Append(const VYXISpecObject_var& child) override { return this->Tied().Append(child); }
};

/// Base of the extensions that answer the three interfaces above for a feature, through their forwarders.
class VYX_EXPORT VYXHuxInstanceAdapter : public VYXBaseUnknown {
 public:
  /// None.
  virtual VYXIType_var GetType();
  /// "Name" is the feature's alias; any other name is the parameter in the feature's attribute of that name.
  virtual VYXIValue_var GetValue(const VYXUnicodeString& name);
  /// Valuates the stored parameter that GetValue gives, then advises the instance. E_FAIL when there is none; otherwise
  /// as CheckWritable.
  virtual HRESULT SetValue(const VYXUnicodeString& name, const VYXIValue_var& value);
  /// Redraws the feature's node.
  virtual HRESULT AdviseAttributeChanged(const VYXUnicodeString& name, const VYXIValue_var& value);

  virtual void GetDirectChildren(const char* interfaceName, VYXListValVYXISpecObject_var& children);
  virtual void GetAllChildren(const char* interfaceName, VYXListValVYXISpecObject_var& children);
  HRESULT Append(const VYXISpecObject_var& child);

 protected:
  /// E_FAIL unless the type declares the attribute as writable; E_INVALIDARG for a value of another type. An integer
  /// serves as a real.
  HRESULT CheckWritable(const VYXUnicodeString& name, const VYXIValue_var& value);
  /// The list in which the feature keeps what is appended to it; none, unless a derived class says so.
  virtual VYXAttrKey CompAttrKey(bool create);
};
