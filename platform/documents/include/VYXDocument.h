#pragma once

#include <VYXIContainer.h>
#include <VYXObject.h>

VYX_DECLARE_HANDLE(VYXDocument);

/// A tree of containers. Its late type, such as "VYXDrawing" or "VYXPart", derives from "VYXDocument". Once closed
/// it answers IsNull() and has no container.
class VYX_EXPORT VYXDocument : public VYXObject {
 public:
  /// The late type of the documents that hold what was cut or copied. Undo does not see them.
  static constexpr const char* kClipboardType = "VYXClipboard";

  static const VYXMetaClass& MetaObject();
  static const IID& ClassId() { return MetaObject().GetClassId(); }

  /// The root of the tree, of late type "VYXCompoundCont". Its members are the applicative containers.
  virtual VYXIContainer_var GetCompoundContainer() const = 0;
  /// The first applicative container: the one that the document was made for.
  virtual VYXIContainer_var GetRootContainer() const = 0;
  /// Every container below the compound one, depth first.
  virtual VYXListValVYXIContainer_var ListContainers() const = 0;
  /// Whether the document is being closed.
  virtual bool IsUnderRemove() const = 0;

 protected:
  using VYXObject::VYXObject;
};

VYX_DECLARE_INTERFACE(VYXILinkableObject);

/// Every feature, container and document answers it.
class VYXILinkableObject : public VYXBaseUnknown {
  VYX_INTERFACE(VYXILinkableObject)
 public:
  /// Null for a deleted object. A start-up lies in a document of late type "VYXfeatCatalog". No reference is added.
  virtual VYXDocument* GetDocument() const = 0;
};

/// Hands out the applicative container of that user identifier; E_FAIL when the document has none.
VYX_EXPORT HRESULT VYXGetApplicativeContainer(void** container, VYXDocument* document, const IID& iid,
                                              const VYXUnicodeString& identifier);
/// Creates an applicative container, not initialised; E_FAIL when the document has one of that identifier.
VYX_EXPORT HRESULT VYXCreateApplicativeContainer(void** container, VYXDocument* document, std::string_view type,
                                                 const IID& iid, std::string_view superType,
                                                 const VYXUnicodeString& identifier);
