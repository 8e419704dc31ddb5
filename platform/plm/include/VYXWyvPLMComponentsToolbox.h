#pragma once

#include <VYXIPLMComponent.h>
#include <VYXISpecObject.h>

/// Navigates the PLM objects: in the database through identificators, in the session through components. What is not
/// there is answered as null; a listing appends, and answers E_INVALIDARG for a null object.
class VYX_EXPORT VYXWyvPLMComponentsToolbox {
 public:
  /// The object's component, which is brought into the session without what it aggregates.
  static VYXIPLMComponent_var CreateSimplePLMComponent(const VYXIAdpPLMIdentificator_var& id);
  /// The same with all that it aggregates, kept by the bag.
  static VYXIPLMComponent_var FindOrOpen(VYXQemLifeCycleRootsBag& bag, const VYXIAdpPLMIdentificator_var& id);
  /// S_OK when the session's database holds the object, otherwise S_FALSE.
  static HRESULT FindInDatabase(const VYXIAdpPLMIdentificator_var& id);
  static VYXIPLMComponent_var FindInSession(const VYXIAdpPLMIdentificator_var& id);
  /// The component, if it belongs to the running session.
  static VYXIPLMComponent_var FindPLMComponentInSession(const VYXIPLMComponent_var& component);
  static VYXIAdpPLMIdentificator_var GetAdpId(const VYXIPLMComponent_var& component);

  /// The reference that aggregates an instance.
  static VYXIAdpPLMIdentificator_var GetDatabaseFather(const VYXIAdpPLMIdentificator_var& id);
  static VYXIPLMComponent_var GetSessionFather(const VYXIPLMComponent_var& component);
  /// The instances of a reference.
  static HRESULT GetDatabaseInstances(const VYXIAdpPLMIdentificator_var& id, VYXListValVYXBaseUnknown_var& instances);
  static HRESULT GetSessionInstances(const VYXIPLMComponent_var& component, VYXListValVYXBaseUnknown_var& instances);
  /// The instances of a representation.
  static HRESULT GetDatabaseRepInstances(const VYXIAdpPLMIdentificator_var& id,
                                         VYXListValVYXBaseUnknown_var& instances);
  static HRESULT GetSessionRepInstances(const VYXIPLMComponent_var& component, VYXListValVYXBaseUnknown_var& instances);

  /// The representation whose document holds the object.
  static VYXBaseUnknown_var GetPLMRepresentation(const VYXBaseUnknown_var& object);
  /// Gives null for a representation without document. No reference is added.
  static HRESULT GetDocument(const VYXIPLMNavRepReference_var& representation, VYXDocument*& document);
  static HRESULT GetApplicativContainer(const VYXIPLMNavRepReference_var& representation, const VYXUnicodeString& name,
                                        VYXIContainer_var& container);
  /// The attributes "V_discipline" and "V_usage"; empty when missing.
  static HRESULT GetPLMDisciplineAndUsage(const VYXIPLMComponent_var& component, VYXUnicodeString& discipline,
                                          VYXUnicodeString& usage);
  /// S_OK when the representation's document is of that type, otherwise S_FALSE.
  static HRESULT CheckPLMMainStreamDescriptor(const VYXIPLMComponent_var& component, std::string_view stream);

  /// S_OK when the object has a relation of that name, otherwise S_FALSE.
  static HRESULT HasPLMRelationInDatabase(const VYXIAdpPLMIdentificator_var& id, const VYXString& relation);
  /// The representations that hold the features of an attribute: all of them for position 0, or else that entry's.
  static HRESULT GetDirectPLMRelationFromAttribut(const VYXISpecAttrAccess_var& access, VYXAttrKey key,
                                                  VYXListValVYXBaseUnknown_var& representations, int position);
};

/// A filter is a PLM object that selects a part of the product that it is stored on.
class VYX_EXPORT VYXDftPLMFilterServices {
 public:
  /// The product that the filter is stored on; E_FAIL when there is none.
  HRESULT FindOrOpenFilteredRoot(const VYXIPLMComponent_var& filter, VYXIPLMComponent_var& product);
  /// Appends the identificators of a product's filters.
  HRESULT GetStoredFilterList(const VYXIPLMComponent_var& product, VYXListValVYXBaseUnknown_var& filters);
  /// E_FAIL for a filter that is stored already.
  HRESULT StorePLMFilterOnProduct(const VYXIPLMComponent_var& filter, VYXIPLMComponent_var& product);

 private:
  VYXQemLifeCycleRootsBag bag_;
};
