#pragma once

#include <VYXIDftStdPropsManager.h>

VYX_DECLARE_INTERFACE(VYXIDftStdPropertiesBase, "DB43EECE-CFCC-4139-B445-1BBC17867401");

/// What the manager and the providers ask of a set of standard properties. A context is a drafting container, or a
/// feature of one.
class VYXIDftStdPropertiesBase : public VYXBaseUnknown {
  VYX_INTERFACE(VYXIDftStdPropertiesBase)
 public:
  /// Ties a new object to a set that the manager's document holds. Works once.
  virtual HRESULT InitStdProps(VYXIDftStdPropsManager* manager, const DftStdPropsDescr& description) = 0;
  virtual HRESULT GetDescr(DftStdPropsDescr& description) = 0;
  /// Synchronises the set's components in the context.
  virtual HRESULT PropagateUpdate(VYXBaseUnknown* context) = 0;
  virtual HRESULT DissociateAll(VYXBaseUnknown* context) = 0;
  /// Takes the set out of its document, whatever is associated with it. The object is then spent.
  virtual HRESULT RemoveStdPropsEntry() = 0;
  virtual HRESULT CopyStdPropsEntry(VYXIDftStdPropsManager* target) = 0;
};

template <class C>
struct TIE_VYXIDftStdPropertiesBase final : VYXTie<VYXIDftStdPropertiesBase, C> {
  HRESULT InitStdProps(VYXIDftStdPropsManager* manager, const DftStdPropsDescr& description) override {
    return this->Tied().InitStdProps(manager, description);
  }
  HRESULT GetDescr(DftStdPropsDescr& description) override { return this->Tied().GetDescr(description); }
  HRESULT PropagateUpdate(VYXBaseUnknown* context) override { return this->Tied().PropagateUpdate(context); }
  HRESULT DissociateAll(VYXBaseUnknown* context) override { return this->Tied().DissociateAll(context); }
  HRESULT RemoveStdPropsEntry() override { return this->Tied().RemoveStdPropsEntry(); }
  HRESULT CopyStdPropsEntry(VYXIDftStdPropsManager* target) override { return this->Tied().CopyStdPropsEntry(target); }
};
