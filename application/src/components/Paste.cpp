// What travels with a copied view, and where sheets and views keep what is pasted into them.

#include <ObjectCCP_SPEC.h>
#include <VYXDrwViewCCPAdapter.h>
#include <VYXIDftRuntimeInit.h>
#include <VYXIDftViewMakeUp.h>
#include <VYXIJovPrivateViewElt.h>
#include <VYXISheet.h>
#include <VYXIView.h>
#include <VYXJovDittoServices.h>
#include <VYXJovProtectedServices.h>
#include <VYXSktPasteTarget.h>

#include "views/Views.h"

namespace application {

namespace {

/// Whether the copy is, or holds, a ditto by which the detail would contain itself.
bool WouldContainItself(const VYXI2DDetail_var& host, const VYXBaseUnknown_var& copy) {
  VYXListValVYXISpecObject_var dittos{copy};
  VYXJovProtectedServices::GetAllChildrenLike(copy, VYXI2DDitto::ClassName(), dittos);
  return std::ranges::any_of(dittos, [&](const VYXI2DDitto_var& ditto) {
    VYXI2DDetail_var detail;
    unsigned char cycle = 0;
    if (ditto) ditto->GetDetail(IID_VYXI2DDetail, detail.Out());
    return SUCCEEDED(VYXJovDittoServices::VYXCheckForDetailCycle(host, detail, &cycle)) && cycle != 0;
  });
}

}  // namespace

/// A view travels with its make-up, which is not its component.
class AppViewCCP final : public ObjectCCP_SPEC {
  VYX_CLASS(AppViewCCP, ObjectCCP_SPEC)
 public:
  int BoundaryExtract(VYXListValVYXBaseUnknown_var& boundary, const VYXListValVYXBaseUnknown_var* objects,
                      const VYXFormat* format) override {
    ObjectCCP_SPEC::BoundaryExtract(boundary, objects, format);
    if (const VYXISpecObject_var makeUp = MakeUpFeatureOf(this)) boundary.Append(makeUp);
    return boundary.Size();
  }
};

VYX_CODE_EXTENSION(AppViewCCP, "DrwViewBase");
VYX_BIND_BOA_IF(VYXICutAndPastable, AppViewCCP, VYXIsNoDitto);

class AppViewPaste final : public VYXDrwViewCCPAdapter {
  VYX_CLASS(AppViewPaste, VYXDrwViewCCPAdapter)
 protected:
  /// A detail that comes from a mirror container has no make-up yet.
  void AdjustSpecificDataForPaste(VYXISpecObject_var& sheet) override {
    constexpr double kOrigin[2] = {0.0, 0.0};
    if (!MakeUpFeatureOf(this)) VYXISheet_var(sheet)->AddView(VYXIView_var(this), kOrigin);
  }
  HRESULT CheckSpecificDataForPaste(VYXBaseUnknown*) override { return MakeUpFeatureOf(this) ? S_OK : E_FAIL; }
  void EndOfAdjustForPaste() override {
    const VYXIDftRuntimeInit_var session(this);
    if (session && VYXIView_var(this)->GetSheet()) session->InitRuntime();
  }
};

VYX_CODE_EXTENSION(AppViewPaste, "DrwViewBase");
VYX_BIND_BOA_IF(VYXIDrwElement, AppViewPaste, VYXIsNoDitto);

/// A sheet takes views, which put themselves on it with their make-ups.
class AppSheetPasteTarget final : public VYXIPasteTarget {
  VYX_CLASS(AppSheetPasteTarget, VYXIPasteTarget)
 public:
  HRESULT Receive(const VYXBaseUnknown_var& copy, std::string_view) override {
    if (const VYXIDftViewMakeUp_var makeUp{copy}) {
      VYXIView_var view;
      return SUCCEEDED(makeUp->GetView(view)) && !view->GetSheet() ? S_FALSE : E_FAIL;
    }
    bool detailSheet = false;
    VYXISheet_var(this)->IsDetail(&detailSheet);
    return VYXAnswers(copy, IID_VYXIView) && VYXAnswers(copy, IID_VYXI2DDetail) == detailSheet ? S_FALSE : E_FAIL;
  }
};

VYX_CODE_EXTENSION(AppSheetPasteTarget, "Sheet", "Sheet2DL");
VYX_BIND_BOA(VYXIPasteTarget, AppSheetPasteTarget);

/// Annotations and pictures register in a view or a sub-sketch. In a detail they are elements like any other, so that
/// its dittos show them. Views belong on sheets, and a locked view takes nothing.
class AppViewPasteTarget final : public VYXSktPasteTarget {
  VYX_CLASS(AppViewPasteTarget, VYXSktPasteTarget)
 public:
  HRESULT Receive(const VYXBaseUnknown_var& copy, std::string_view formerAttribute) override {
    if (VYXAnswers(copy, IID_VYXIView) || VYXAnswers(copy, IID_VYXIDftViewMakeUp)) return E_FAIL;
    const VYXI2DDetail_var host(VYXJovProtectedServices::SearchInterface(this, IID_VYXI2DDetail));
    if (IsViewLocked(this) || (host && WouldContainItself(host, copy))) return E_FAIL;

    const VYXIJovPrivateViewElt_var element(copy);
    if (!element || host == this) return VYXSktPasteTarget::Receive(copy, formerAttribute);
    const VYXIView_var view(this);
    VYX_PROPAGATE(view ? element->AddInView(view) : element->AddInDressUp(VYXIDrwDressUp_var(this)));
    VYXJovProtectedServices::VYXDoVisuConnections(copy);
    return S_OK;
  }
};

VYX_CODE_EXTENSION(AppViewPasteTarget, "DrwViewBase", "DftSubSketch");
VYX_BIND_BOA(VYXIPasteTarget, AppViewPasteTarget);

}  // namespace application
