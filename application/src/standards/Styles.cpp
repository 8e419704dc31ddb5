// How sheets take a sheet style, and views a view style.

#include <VYXDftElementWithStyleForSheetAdapter.h>
#include <VYXDftGVSManagerAdapter.h>
#include <VYXDocument.h>
#include <VYXIDftStdPropsManager.h>
#include <VYXISpecObject.h>
#include <VYXKzoPrivateSpecToolbox.h>

namespace application {

class SheetWithStyle final : public VYXDftElementWithStyleForSheetAdapter {
  VYX_CLASS(SheetWithStyle, VYXDftElementWithStyleForSheetAdapter)

  /// The sheet records what stays in place when its generated views are computed again.
  HRESULT ApplySheetSpecificStyle(const VYXIDftStyle* style) override {
    constexpr const char* kPositionMode = "GenViewsPosMode";
    VYXUnicodeString mode;
    if (FAILED(style->GetString(kPositionMode, 1, mode))) return S_FALSE;
    const VYXISpecObject_var sheet(this);
    return sheet->SetString(sheet->EnsureAttribute(kPositionMode, VYXAttrKind::String), mode);
  }
};

VYX_CODE_EXTENSION(SheetWithStyle, "Sheet", "Sheet2DL");

/// The document's sets serve as the view styles: the application has no objects of its own for them.
class ViewStyleManager final : public VYXDftGVSManagerAdapter {
  VYX_CLASS(ViewStyleManager, VYXDftGVSManagerAdapter)

  VYXBaseUnknown_var GetViewStyle(const VYXUnicodeString&) override { return nullptr; }
  void ViewStyleAdded(VYXBaseUnknown*) override {}
  void ViewStyleRemoved(VYXBaseUnknown*) override {}

  VYXListValVYXBaseUnknown_var ComputeUnusedViewStyles() override {
    const VYXIDftStdPropsManager_var manager(VYXILinkableObject_var(this)->GetDocument());
    VYX_REQUIRE_HANDLE(manager, {});
    return manager->ListUnusedStdProperties(kViewStyleType);
  }
};

VYX_CODE_EXTENSION(ViewStyleManager, "DrwDrawing", "Layout2DL");

class ViewWithStyle final : public VYXIDftComponentWithGVS {
  VYX_CLASS(ViewWithStyle, VYXIDftComponentWithGVS)
 public:
  /// Only a view that can be generated from a model does.
  bool AcceptsViewStyle() override {
    using enum VYXDrwViewType;
    VYXDrwViewType type = Untyped;
    VYXKzoPrivateSpecToolbox::GetCreationViewType(this, type);
    return type != Main && type != Background && type != Untyped && type != PureSketch;
  }

  int GetTimeStamp() override {
    const VYXISpecObject_var view(this);
    return view->GetInteger(view->GetAttrKey("GVS_ts"));
  }

  VYXBaseUnknown_var GetOverloadOwner() override { return this; }
};

VYX_CODE_EXTENSION(ViewWithStyle, "View", "View2DL", "Section2DL");

VYX_BIND_BOA(VYXIDftElementWithStyle, SheetWithStyle);
VYX_BIND_BOA(VYXIDftGVSManager, ViewStyleManager);
VYX_BIND_BOA(VYXIDftComponentWithGVS, ViewWithStyle);

}  // namespace application
