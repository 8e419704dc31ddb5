#pragma once

#include <VYXDocument.h>

#include <optional>

/// A product is a reference that aggregates instances of other references, and of representations.
enum class VYXPLMKind { Reference = 0, Instance = 1, RepReference = 2, RepInstance = 3 };

VYX_DECLARE_INTERFACE(VYXIAdpType);

/// A type of PLM objects, or of their extensions.
class VYXIAdpType : public VYXBaseUnknown {
  VYX_INTERFACE(VYXIAdpType)
 public:
  virtual const VYXUnicodeString& GetName() const = 0;
  virtual VYXPLMKind GetKind() const = 0;
};

VYX_DECLARE_INTERFACE(VYXIAdpPLMIdentificator);

/// Designates an object of the database, whether or not it is in the session.
class VYXIAdpPLMIdentificator : public VYXBaseUnknown {
  VYX_INTERFACE(VYXIAdpPLMIdentificator)
 public:
  virtual VYXIAdpType_var GetType() const = 0;
  /// E_INVALIDARG for a null identificator.
  virtual HRESULT IsSame(const VYXIAdpPLMIdentificator* other, bool& same) const = 0;
};

VYX_DECLARE_INTERFACE(VYXIHuxObject);

/// An object whose attributes the knowledge services can read.
class VYXIHuxObject : public VYXBaseUnknown {
  VYX_INTERFACE(VYXIHuxObject)
 public:
  /// Nothing when the object has no such attribute.
  virtual std::optional<VYXUnicodeString> GetAttribute(const VYXUnicodeString& name) const = 0;
};

VYX_DECLARE_INTERFACE(VYXIPLMComponent);

/// An object of the database that is in the session, where it stays for as long as someone holds it. Its late type is
/// the name of its PLM type.
class VYXIPLMComponent : public VYXIHuxObject {
  VYX_DERIVED_INTERFACE(VYXIPLMComponent, VYXIHuxObject)
};

VYX_DECLARE_INTERFACE(VYXIPLMNavRepReference);

/// Marks the component of a representation.
class VYXIPLMNavRepReference : public VYXBaseUnknown {
  VYX_INTERFACE(VYXIPLMNavRepReference)
};

VYX_DECLARE_INTERFACE(VYXIPsiRepresentationReference);

/// The product structure's name for the same.
class VYXIPsiRepresentationReference : public VYXIPLMNavRepReference {
  VYX_DERIVED_INTERFACE(VYXIPsiRepresentationReference, VYXIPLMNavRepReference)
};

VYX_DECLARE_INTERFACE(VYXIPLMNavRepInstance);

/// The component of an instance of a representation.
class VYXIPLMNavRepInstance : public VYXBaseUnknown {
  VYX_INTERFACE(VYXIPLMNavRepInstance)
 public:
  /// Null when the representation is not in the session.
  virtual VYXIPLMNavRepReference_var GetRepReference() const = 0;
};

VYX_DECLARE_INTERFACE(VYXIPrdDocumentToProducts);

/// A part document that is a representation answers it.
class VYXIPrdDocumentToProducts : public VYXBaseUnknown {
  VYX_INTERFACE(VYXIPrdDocumentToProducts)
 public:
  /// Appends the references in the session that instantiate the representation.
  virtual HRESULT GetProducts(VYXListValVYXBaseUnknown_var& products) const = 0;
};

/// Keeps components in the session.
class VYXQemLifeCycleRootsBag {
 public:
  /// E_INVALIDARG for a null root.
  HRESULT InsertRoot(const VYXBaseUnknown_var& root) {
    if (!root) return E_INVALIDARG;
    if (!roots_.Contains(root)) roots_.Append(root);
    return S_OK;
  }
  void RemoveAll() { roots_.RemoveAll(); }

 private:
  VYXListValVYXBaseUnknown_var roots_;
};

class VYX_EXPORT VYXPLMComponentInterfacesServices {
 public:
  /// The object itself when it is a component, or else the representation whose document holds it. Null outside PLM.
  static void GetPLMComponentOf(IUnknown* object, VYXIPLMComponent_var& component);
};

class VYX_EXPORT VYXPLMApplicativeContainerServices {
 public:
  /// Hands out an applicative container of a representation's document.
  static HRESULT Retrieve(void** container, const VYXIPLMComponent_var& component, const IID& iid,
                          const VYXUnicodeString& identifier);
};
