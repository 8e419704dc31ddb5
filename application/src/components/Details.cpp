// Details, their dittos, and the containers in which the copies of other documents' details lie.

#include <ObjectCCP_SPEC.h>
#include <VYXDftModelToolbox.h>
#include <VYXDocument.h>
#include <VYXHuxNewScaleFormat.h>
#include <VYXIDetailElemVisuAppUndo.h>
#include <VYXIDftElementWithStandard.h>
#include <VYXIDftRuntimeInit.h>
#include <VYXIDftViewMakeUp.h>
#include <VYXIDftViewPositioning.h>
#include <VYXIDrwAccessContainer.h>
#include <VYXIDrwElement.h>
#include <VYXIDrwForLocalRef.h>
#include <VYXIView.h>
#include <VYXInit.h>
#include <VYXJovDittoServices.h>
#include <VYXJovDocumentServices.h>
#include <VYXJovMirrorContToolbox.h>
#include <VYXJovProtectedServices.h>
#include <VYXKeySetDraftCatalog.h>
#include <VYXKzoDetailServices.h>
#include <VYXXebSUHandler.h>

namespace application {

namespace {

const VYXStartUpRegistration kResultVisualisation({kVYXDraftCatalog, "DrwResultVisu"});
const VYXAppUndoRegistration kShowAgainAfterUndo(IID_VYXIDetailElemVisuAppUndo, VYX2DDetailElemCond);

/// Makes a copied ditto whose detail lies in another document show the copy of that detail in its own.
HRESULT BringDetail(const VYXI2DDitto_var& ditto) {
  VYXI2DDetail_var detail;
  VYX_PROPAGATE(ditto->GetDetail(IID_VYXI2DDetail, detail.Out()));
  if (VYXJovDocumentServices::IsSameDocument(ditto, detail) == S_OK) return S_OK;

  // Copying a detail brings those of its dittos, which would never end for one that contains itself.
  static VYXListValVYXBaseUnknown_var onTheirWay;
  if (onTheirWay.Contains(detail)) return E_FAIL;
  onTheirWay.Append(detail);
  const VYXScopeExit arrived([&] { onTheirWay.RemoveValue(detail); });

  // The copy is for the drafting container, also when the ditto lies in one of its mirror containers.
  const VYXIDrwAccessContainer_var access(VYXGetContainerOf(ditto));
  VYXIContainer_var drafting;
  if (!access || FAILED(access->GetInstanceContainer(IID_VYXIContainer, drafting.Out()))) return E_FAIL;
  VYXI2DDetail_var copy;
  VYX_PROPAGATE(VYXKzoDetailServices::CopyExternalDetail(detail, VYXSpecGetFirstObject(drafting, IID_VYXISpecObject),
                                                         IID_VYXI2DDetail, copy.Out()));
  return VYXJovDittoServices::ReplaceDetail(ditto, copy, 0, 1, 1, 0);
}

}  // namespace

class AppDetail final : public VYXI2DDetail {
  VYX_CLASS(AppDetail, VYXI2DDetail)
};

VYX_CODE_EXTENSION(AppDetail, "DrwDetail");
VYX_BIND_BOA(VYXI2DDetail, AppDetail);

/// Shows the scale of a detail that a make-up places on its sheet as a ratio, as a view's is.
class AppDetailSession final : public VYXIDftRuntimeInit {
  VYX_CLASS(AppDetailSession, VYXIDftRuntimeInit)
 public:
  void InitRuntime() override {
    VYXIDftViewMakeUp_var makeUp;
    if (FAILED(VYXDftModelToolbox::FindMakeup(this, makeUp.Out()))) return;
    const VYXIDftViewPositioning_var positioning(this);
    const VYXIHuxParm_var scale = positioning ? positioning->GetScaleParameter() : nullptr;
    VYX_REQUIRE_HANDLE(scale, void());
    scale->SetFormat(VYXMake<VYXHuxNewScaleFormat>(VYXIDftElementWithStandard_var(this)));
  }
};

VYX_CODE_EXTENSION(AppDetailSession, "DrwDetail");
VYX_BIND_BOA(VYXIDftRuntimeInit, AppDetailSession);

class AppDetailLinks final : public VYXIDrwLinksEvent {
  VYX_CLASS(AppDetailLinks, VYXIDrwLinksEvent)
 public:
  void OnLinkOutdated() override {
    VYXJovDittoServices::RefreshDittosVisu(VYXI2DDetail_var(this), VYXJovDittoServices::RefreshMode::Modify);
  }
};

VYX_CODE_EXTENSION(AppDetailLinks, "DrwDetail");
VYX_BIND_BOA_IF(VYXIDrwLinksEvent, AppDetailLinks, VYXIsNoDitto);

class AppDittoInView final : public VYXIDrwEltInView {
  VYX_CLASS(AppDittoInView, VYXIDrwEltInView)
 public:
  VYXISpecObject_var GetView() const override {
    return VYXJovProtectedServices::SearchInterface(VYXISpecObject_var(this)->GetFather(), IID_VYXIView);
  }
};

VYX_CODE_EXTENSION(AppDittoInView, "DrwDetail");
VYX_BIND_BOA_IF(VYXIDrwEltInView, AppDittoInView, VYXIsDitto);

class AppDittoForLocalRef final : public VYXIDrwForLocalRef {
  VYX_CLASS(AppDittoForLocalRef, VYXIDrwForLocalRef)
 public:
  HRESULT Synchronize(VYXBaseUnknown*, VYXBaseUnknown* copy) override { return BringDetail(copy); }
};

VYX_CODE_EXTENSION(AppDittoForLocalRef, "DrwDetail");
VYX_BIND_BOA_IF(VYXIDrwForLocalRef, AppDittoForLocalRef, VYXIsDitto);

/// A pasted ditto brings its detail along. One whose detail is gone, or cannot be brought, is not pasted.
class AppDittoCCP final : public ObjectCCP_SPEC {
  VYX_CLASS(AppDittoCCP, ObjectCCP_SPEC)
 public:
  int Update(VYXBaseUnknown_Associations& associations, const VYXFormat* format,
             VYXListValVYXBaseUnknown_var* targets) override {
    if (targets == nullptr || SUCCEEDED(BringDetail(this)))
      return ObjectCCP_SPEC::Update(associations, format, targets);
    VYXDftModelToolbox::DeleteSpec(this);
    return 0;
  }
};

VYX_CODE_EXTENSION(AppDittoCCP, "DrwDetail");
VYX_BIND_BOA_IF(VYXICutAndPastable, AppDittoCCP, VYXIsDitto);

class AppMirrorInit final : public VYXInit {
  VYX_CLASS(AppMirrorInit, VYXInit)
 public:
  void Init(unsigned char) override {
    const VYXIContainer_var mirror(this);
    if (VYXJovMirrorContToolbox::CheckInternalStructure(mirror) == S_FALSE) {
      VYXJovMirrorContToolbox::CreateInternalStructure(mirror);
    }
  }
  VYXBaseUnknown_var GetRootContainer(const IID& iid) override {
    const VYXInit_var document(VYXILinkableObject_var(this)->GetDocument());
    return document ? document->GetRootContainer(iid) : nullptr;
  }
};

VYX_CODE_EXTENSION(AppMirrorInit, "VYXDrwMirrorCont");
VYX_BIND_BOA(VYXInit, AppMirrorInit);

}  // namespace application
