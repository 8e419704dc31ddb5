#include <VYXIDftAggregatedObject.h>
#include <VYXIDftVirtualNodeManager.h>

VYXIDftFamilyOwner_var VYXQueryFamilyOwner(const IUnknown* object, const IID& iid) {
  const auto answer = VYXBaseUnknown_var::Adopt(VYXQuery(object, iid));
  return dynamic_cast<VYXIDftFamilyOwner*>(answer.Get());
}

namespace {

class VirtualNode final : public VYXIDftVirtualNode {
 public:
  VirtualNode(const IUnknown* owner, const IID& family) : owner_(owner), family_(family.Name()) {}

  bool Groups(const IID& family) const { return family_ == family.Name(); }
  VYXListValVYXBaseUnknown_var GetObjects() override {
    const VYXIDftFamilyOwner_var owner = VYXQueryFamilyOwner(owner_.Get(), family_.c_str());
    return owner ? owner->GetListAggregatedObject() : VYXListValVYXBaseUnknown_var();
  }

 private:
  VYXBaseUnknown_WR owner_;
  std::string family_;
};

class VirtualNodeManager final : public VYXIDftVirtualNodeManager {
  VYX_CLASS(VirtualNodeManager, VYXIDftVirtualNodeManager)
 public:
  HRESULT ProvideNode(const IID& iid) override {
    if (!VYXQueryFamilyOwner(this, iid)) return E_FAIL;
    if (Find(iid) == nullptr) nodes_.Append(VYXMake<VirtualNode>(this, iid));
    return S_OK;
  }
  HRESULT QueryNode(const IID& iid, VYXIDftVirtualNode** node) override {
    return VYXQueryInto(Find(iid), IID_VYXIDftVirtualNode, node);
  }
  VYXListValVYXBaseUnknown_var GetNodes() override { return VYXListValVYXBaseUnknown_var(nodes_); }

 private:
  VirtualNode* Find(const IID& iid) const {
    const auto found = std::ranges::find_if(nodes_, [&](const auto& node) { return node->Groups(iid); });
    return found != nodes_.end() ? found->Get() : nullptr;
  }

  VYXList<VYXHandle<VirtualNode>> nodes_;
};

VYX_DATA_EXTENSION(VirtualNodeManager, "VYXSpecObject");

}  // namespace

VYX_BIND_BOA(VYXIDftVirtualNodeManager, VirtualNodeManager);
