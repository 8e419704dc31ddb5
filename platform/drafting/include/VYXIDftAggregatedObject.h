#pragma once

#include <VYXDictionary.h>
#include <VYXList.h>

VYX_DECLARE_INTERFACE(VYXIDftAggregatedObject);

/// A member of a family: objects of one sort that an owner lists and the specification tree shows under one node.
class VYXIDftAggregatedObject : public VYXBaseUnknown {
  VYX_INTERFACE(VYXIDftAggregatedObject)
 public:
  virtual HRESULT AddToOwner(VYXBaseUnknown_var owner) = 0;
};

template <class C>
struct TIE_VYXIDftAggregatedObject final : VYXTie<VYXIDftAggregatedObject, C> {
  HRESULT AddToOwner(VYXBaseUnknown_var owner) override { return this->Tied().AddToOwner(owner); }
};

VYX_DECLARE_INTERFACE(VYXIDftFamilyOwner);

/// Each family has an owner interface of its own, which derives from this one.
class VYXIDftFamilyOwner : public VYXBaseUnknown {
  VYX_INTERFACE(VYXIDftFamilyOwner)
 public:
  virtual HRESULT Append(const VYXBaseUnknown_var& object) = 0;
  virtual HRESULT Remove(const VYXBaseUnknown_var& object) = 0;
  virtual VYXListValVYXBaseUnknown_var GetListAggregatedObject() = 0;
};

/// The forwarder of an owner interface: `template <class C> using TIE_Notes = VYXDftFamilyOwnerTie<Notes, C>;`.
template <class Interface, class C>
struct VYXDftFamilyOwnerTie final : VYXTie<Interface, C> {
  HRESULT Append(const VYXBaseUnknown_var& object) override { return this->Tied().Append(object); }
  HRESULT Remove(const VYXBaseUnknown_var& object) override { return this->Tied().Remove(object); }
  VYXListValVYXBaseUnknown_var GetListAggregatedObject() override { return this->Tied().GetListAggregatedObject(); }
};

template <class C>
using TIE_VYXIDftFamilyOwner = VYXDftFamilyOwnerTie<VYXIDftFamilyOwner, C>;

/// The object as the owner interface of that identifier; null when it does not answer it, or that is no owner
/// interface.
VYX_EXPORT VYXIDftFamilyOwner_var VYXQueryFamilyOwner(const IUnknown* object, const IID& iid);
