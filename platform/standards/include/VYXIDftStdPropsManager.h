#pragma once

#include <VYXIDftStdProperties.h>

#include <memory>

class VYXIDftStdPropsManager;

/// Stands for one set that can be written into a document. It is a plain object, not a component.
class VYX_EXPORT VYXDftStdPropsProvider {
 public:
  virtual ~VYXDftStdPropsProvider();

  virtual HRESULT GetStdPropsCharacteristics(DftStdPropsDescr& description) const = 0;

  /// S_OK when it wrote the set, S_FALSE when it left alone the one that the document held.
  HRESULT WriteStdProps(VYXBaseUnknown* document) const { return WriteStandardManager(document); }
  /// The set's object in the manager's document; null when that does not hold it.
  VYXIDftStdProperties_var InstanciateStdProps(VYXIDftStdPropsManager* manager) const;

 protected:
  virtual HRESULT WriteStandardManager(VYXBaseUnknown* document) const = 0;

  bool ContainsStdProps(VYXBaseUnknown* document) const;
  /// Removes the set's entry from the document; S_FALSE when it has none.
  HRESULT CleanStdProps(VYXBaseUnknown* document) const;
};

using VYXListPtrVYXDftStdPropsProvider = VYXList<std::unique_ptr<VYXDftStdPropsProvider>>;

VYX_DECLARE_INTERFACE(VYXIDftStdPropsManager);

/// The sets of standard properties of a drawing or part document. Each request makes new objects for them.
class VYXIDftStdPropsManager : public VYXBaseUnknown {
  VYX_INTERFACE(VYXIDftStdPropsManager)
 public:
  /// If the provider writes its set, the components that use it are synchronised. Null on failure.
  virtual VYXIDftStdProperties_var AddStdProperties(const VYXDftStdPropsProvider& provider) = 0;
  /// Null when the document does not hold the set.
  virtual VYXIDftStdProperties_var GetStdProperties(const DftStdPropsDescr& description) = 0;
  /// Dissociates its components and removes it; the object is then spent. E_UNEXPECTED for another document's set.
  virtual HRESULT RemoveStdProperties(VYXIDftStdProperties* set) = 0;
  virtual VYXListValVYXBaseUnknown_var ListStdProperties(const VYXUnicodeString& type) = 0;
  /// One for each file of the type, whether the document holds its set or not.
  virtual VYXListPtrVYXDftStdPropsProvider ListExternalStdPropsProviders(const VYXUnicodeString& type) = 0;
  /// The sets that no component of a container in use is associated with.
  virtual VYXListValVYXBaseUnknown_var ListUnusedStdProperties(const VYXUnicodeString& type) = 0;
};
