#pragma once

#include <VYXIDftAggregatedObject.h>

/// Base of the extension that owns a family: it lists the members in the order of their creation, and has the
/// specification tree redrawn when the family's node gets its first object or loses its last.
///
/// The list is filled when it is first asked for. Until then, Append and Remove do nothing and answer S_OK.
class VYX_TAVREL_EXPORT VYXEDftFamilyOwnerAdapter : public VYXBaseUnknown {
 public:
  /// E_FAIL for an object that is listed already or does not answer VYXIDftAggregatedObject.
  virtual HRESULT Append(const VYXBaseUnknown_var& object);
  virtual HRESULT Remove(const VYXBaseUnknown_var& object);
  virtual VYXListValVYXBaseUnknown_var GetListAggregatedObject();

 protected:
  /// `added` is 1 after an append and 0 after a removal; any other value redraws nothing.
  virtual HRESULT ManageRedrawGraph(unsigned char added);
  /// Appends the members that exist already.
  virtual void Init() = 0;
  /// Anything but S_OK, which is the default, keeps the tree from being redrawn.
  virtual HRESULT CheckValidityOwner();
  /// Where a member that is no feature goes. To be overridden by the families that have such members.
  virtual int GetInsertionIndex(const VYXListValVYXBaseUnknown_var& members, const VYXBaseUnknown_var& object);
  /// Identifies the family's virtual node.
  virtual const IID& GetVirtualNodeIID() = 0;

  HRESULT ManageRedrawGraphHelper(VYXBaseUnknown_var owner, unsigned char added);

 private:
  VYXListValVYXBaseUnknown_var members_;
  bool initialised_ = false;
};
