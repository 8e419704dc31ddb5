#pragma once

#include <VYXIDftStdPropertiesBase.h>

/// The run-time object of a set of standard properties. It holds only the set's description: the set and its
/// associations live in the document, so two objects of one set see the same.
class VYXDftStdProperties final : public VYXIDftStdProperties {
  VYX_CLASS(VYXDftStdProperties, VYXIDftStdProperties)
 public:
  static constexpr const char* kLateType = "DftStdProperties";

  /// Whether the object stands for a set of that manager's document, and is not spent.
  static bool IsSetOf(VYXBaseUnknown& object, const VYXIDftStdPropsManager& manager);

  HRESULT GetStdPropsDescr(DftStdPropsDescr& description) override { return GetDescr(description); }
  HRESULT AssociateComponent(VYXBaseUnknown* component) override;
  HRESULT DissociateComponent(VYXBaseUnknown* component) override;
  VYXListValVYXBaseUnknown_var ListAssociatedComponents(VYXBaseUnknown* context) override;

  HRESULT InitStdProps(VYXIDftStdPropsManager* manager, const DftStdPropsDescr& description);
  HRESULT GetDescr(DftStdPropsDescr& description);
  HRESULT RemoveStdPropsEntry();
  HRESULT PropagateUpdate(VYXBaseUnknown* context);
  HRESULT DissociateAll(VYXBaseUnknown* context);
  HRESULT CopyStdPropsEntry(VYXIDftStdPropsManager* target);

 private:
  /// Checks that this object is initialised, and that the other lies in its document.
  bool Accepts(const VYXBaseUnknown* object) const;
  /// The set of this type that the component is associated with, or null.
  VYXIDftStdProperties_var FindSetOf(VYXBaseUnknown* component) const;

  DftStdPropsDescr description_;
  VYXIDftStdPropsManager_var manager_;  ///< Set for as long as the object is initialised.
};
