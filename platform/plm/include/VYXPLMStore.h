#pragma once

#include <VYXEvents.h>
#include <VYXIPLMComponent.h>

#include <map>

/// Fills the PLM database, which lives in memory and lasts as long as the session. Without a session, or for an
/// argument of the wrong kind, an operation answers null or E_INVALIDARG.
class VYX_EXPORT VYXPLMStore {
 public:
  using Id = VYXIAdpPLMIdentificator_var;
  using Attributes = std::map<VYXUnicodeString, VYXUnicodeString>;

  /// A type of objects is declared by its first use, and keeps its kind.
  static Id AddReference(const VYXUnicodeString& type, Attributes attributes = {});
  static Id AddRepresentation(const VYXUnicodeString& type, Attributes attributes = {});
  /// Aggregates an instance of a reference or a representation under a reference. Nothing may come to contain itself.
  static Id AddInstance(const Id& father, const Id& instantiated);
  /// Makes the document the representation's content. The document keeps the representation in the session.
  static HRESULT AttachDocument(const Id& representation, const VYXDocument_var& document);

  /// Adds objects at the end of a named relation.
  static HRESULT Relate(const Id& from, const VYXString& relation, const VYXList<Id>& to);
  static VYXList<Id> GetRelated(const Id& from, const VYXString& relation);

  /// Declares a type of extension with the name of its one set of attributes.
  static void DeclareExtensionType(const VYXUnicodeString& name, const VYXUnicodeString& attributeSet);
};

/// One representation's change of loading mode.
class VYXQemSwitchOperation {
 public:
  VYXQemSwitchOperation(VYXIPLMComponent_var component, VYXUnicodeString mode)
      : component_(std::move(component)), mode_(std::move(mode)) {}

  /// Such as "Authoring_Mode" or "Visualization_Mode".
  const VYXUnicodeString& GetTargetLoadingMode() const { return mode_; }
  const VYXIPLMComponent_var& GetComponent() const { return component_; }

 private:
  VYXIPLMComponent_var component_;
  VYXUnicodeString mode_;
};

/// The session publishes it, under its class name, when representations have been switched.
class VYX_EXPORT VYXQemAfterSwitchEvent final : public VYXNotification {
  VYX_CLASS(VYXQemAfterSwitchEvent, VYXNotification)
 public:
  explicit VYXQemAfterSwitchEvent(VYXList<VYXQemSwitchOperation> operations) : operations_(std::move(operations)) {}

  const VYXList<VYXQemSwitchOperation>& GetSwitchOperations() const { return operations_; }

 private:
  VYXList<VYXQemSwitchOperation> operations_;
};
