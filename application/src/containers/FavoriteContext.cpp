// How a drawing document comes into the session with its favourite context.

#include <VYXIDftFCOpenPriv.h>
#include <VYXIModelEvents.h>
#include <VYXPLMOccurrence.h>
#include <VYXPLMStore.h>
#include <VYXWyvPLMComponentsToolbox.h>

namespace application {

namespace {

using PLM = VYXWyvPLMComponentsToolbox;

/// The root product, then the instances down to the drawing.
VYXList<VYXPLMStore::Id> GetContextPath(IUnknown* document) {
  return VYXPLMStore::GetRelated(PLM::GetAdpId(PLM::GetPLMRepresentation(document)),
                                 VYXIDftFavoriteContextAccess::kRelation);
}

}  // namespace

class FavoriteContextAccess final : public VYXIDftFavoriteContextAccess {
  VYX_CLASS(FavoriteContextAccess, VYXIDftFavoriteContextAccess)
 public:
  HRESULT CanOpenInContext() override {
    unsigned code = kValid;
    return Check(code);
  }
  HRESULT Check(unsigned& code) override {
    const PLMIQemVirtualObjectDescriptor_var path(GetOccurrence());
    const VYXIPLMNavRepInstance_var leaf(path && !path->IsBroken() ? path->GetPLMComponent() : nullptr);
    code = !path                                                                ? kNoContext
           : leaf && leaf->GetRepReference() == PLM::GetPLMRepresentation(this) ? kValid
                                                                                : kBrokenPath;
    return code == kValid ? S_OK : S_FALSE;
  }
  VYXBaseUnknown_var GetOccurrence() override {
    VYXList<VYXIPLMComponent_var> path;
    for (const VYXPLMStore::Id& id : GetContextPath(this)) path.Append(PLM::CreateSimplePLMComponent(id));
    return path.IsEmpty() ? nullptr : VYXMake<VYXPLMOccurrence>(std::move(path));
  }
};

VYX_CODE_EXTENSION(FavoriteContextAccess, "VYXDrawing");
VYX_BIND_BOA(VYXIDftFavoriteContextAccess, FavoriteContextAccess);

/// A context that was opened stays in the session until the drawing is closed.
class FavoriteContextOpener final : public VYXIDftFCOpenPriv {
  VYX_CLASS(FavoriteContextOpener, VYXIDftFCOpenPriv)
 public:
  HRESULT OpenDrawing() override { return LoadDrawing(context_); }
  HRESULT LoadDrawing(VYXQemLifeCycleRootsBag& bag) override {
    const VYXList<VYXPLMStore::Id> path = GetContextPath(this);
    return !path.IsEmpty() && PLM::FindOrOpen(bag, path[1]) ? S_OK : E_FAIL;
  }

 private:
  VYXQemLifeCycleRootsBag context_;
};

VYX_DATA_EXTENSION(FavoriteContextOpener, "VYXDrawing");
VYX_BIND_BOA(VYXIDftFCOpenPriv, FavoriteContextOpener);

/// A PLM sheet passes on the model notifications of the sheet that it stands for.
class PLMSheetEvents final : public VYXExtIModelEvents {
  VYX_CLASS(PLMSheetEvents, VYXExtIModelEvents)
};

VYX_CODE_EXTENSION(PLMSheetEvents, "DFTSheet");
VYX_BIND_BOA(VYXIModelEvents, PLMSheetEvents);

}  // namespace application
