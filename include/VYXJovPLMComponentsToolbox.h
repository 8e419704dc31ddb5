/*
 * Leads between the forms in which callers hold a PLM object, through static calls that keep no
 * state in the class. The walks through the database structure start from an identifier, those
 * through the session structure from a component. FindInSession and FindOrOpen turn an identifier
 * into a component and GetAdpId turns it back, so the result of a walk on one side can start one
 * on the other.
 */
#pragma once

#include <VYXIPLMComponent.h>
#include <VYXISpecAttrAccess.h>

/// The drafting libraries' way to PLM objects. But for the last two, the operations are VYXWyvPLMComponentsToolbox's.
class VYX_TAVREL_EXPORT VYXJovPLMComponentsToolbox {
 public:
  using Id = VYXIAdpPLMIdentificator_var;
  using Component = VYXIPLMComponent_var;
  using Objects = VYXListValVYXBaseUnknown_var;

  static Component CreateSimplePLMComponent(const Id& id);
  static HRESULT FindInDatabase(const Id& id);
  static Component FindInSession(const Id& id);
  // Unlike the lookups around it, this one needs a roots bag from the caller, and may change it,
  // as the reference is not const.
  static Component FindOrOpen(VYXQemLifeCycleRootsBag& bag, const Id& id);
  static Component FindPLMComponentInSession(const Component& component);
  static Id GetAdpId(const Component& component);
  static HRESULT GetApplicativContainer(const VYXIPLMNavRepReference_var& representation, const VYXUnicodeString& name,
                                        VYXIContainer_var& container);
  // Answers with the identifier alone, so no HRESULT tells why there is none.
  static Id GetDatabaseFather(const Id& id);
  static HRESULT GetDatabaseInstances(const Id& id, Objects& instances);
  static HRESULT GetDatabaseRepInstances(const Id& id, Objects& instances);
  static HRESULT GetDirectPLMRelationFromAttribut(const VYXISpecAttrAccess_var& access, VYXAttrKey key,
                                                  Objects& representations, int position);
  // Hands out a bare pointer: no handle releases the document when the caller's variable goes out
  // of scope.
  static HRESULT GetDocument(const VYXIPLMNavRepReference_var& representation, VYXDocument*& document);
  static HRESULT GetPLMDisciplineAndUsage(const Component& component, VYXUnicodeString& discipline,
                                          VYXUnicodeString& usage);
  static VYXBaseUnknown_var GetPLMRepresentation(const VYXBaseUnknown_var& object);
  static Component GetSessionFather(const Component& component);
  static HRESULT GetSessionInstances(const Component& component, Objects& instances);
  static HRESULT GetSessionRepInstances(const Component& component, Objects& instances);

  /// Not offered: fails a check and answers E_FAIL.
  static HRESULT GetDirectPLMRelation(const Id& id, const VYXString& relation, Objects& related);
  /// Whether the component is a drafting representation that holds a drawing document.
  static bool IsAZirkDrawing(const Component& component);
};
