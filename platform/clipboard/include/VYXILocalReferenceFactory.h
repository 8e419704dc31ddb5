#pragma once

#include <VYXISpecObject.h>

VYX_DECLARE_INTERFACE(VYXILocalReferenceFactory);

/// Keeps, in a document, copies of features of other documents. Every document answers it.
///
/// A local reference holds all its values itself, and outlives its original. Until then it is an instance of an
/// original that lies in another document. It has no father, and lies alone with its components in a sub-container of a
/// local-reference container.
class VYXILocalReferenceFactory : public VYXBaseUnknown {
  VYX_INTERFACE(VYXILocalReferenceFactory)
 public:
  /// The local-reference container of that identifier; S_FALSE and null when there is none.
  virtual HRESULT Retrieve(const VYXUnicodeString& identifier, VYXIContainer_var& container) = 0;
  virtual HRESULT GetOrCreate(const VYXUnicodeString& identifier, VYXIContainer_var& container) = 0;

  /// Makes a local reference in a new, initialised sub-container of that type. The two lists receive its components at
  /// every depth, and their originals, in pairs. E_FAIL, with nothing created, when the original cannot be copied.
  virtual HRESULT CopyAsLocalReference(const VYXUnicodeString& identifier, const VYXBaseUnknown_var& original,
                                       std::string_view containerType, VYXBaseUnknown_var& copy,
                                       VYXListValVYXBaseUnknown_var& newObjects,
                                       VYXListValVYXBaseUnknown_var& oldObjects) = 0;
};
