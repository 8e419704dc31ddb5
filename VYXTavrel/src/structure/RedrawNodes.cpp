// The nodes of the specification tree for a drawing, a sheet and a view.

#include <VYXIDftSheetViews.h>
#include <VYXIDftVirtualNodeManager.h>
#include <VYXIDrawing.h>
#include <VYXIWyvRedrawNode.h>
#include <VYXJovSpecsTreeToolbox.h>

#include "Lists.h"

/// A node that is redrawn through its feature's redraw event.
class FeatureRedrawNode : public VYXWyvRedrawNodeAdapter {
 public:
  HRESULT Redraw() override { return VYXJovSpecsTreeToolbox::RedrawSpecsTreeItem(this, 0); }
};

// Gives the sheets first and the virtual nodes after them. Null sheets are dropped by
// AppendChecked, while the nodes are taken as they come.
class VYXJovLayoutExtIRedrawNode final : public FeatureRedrawNode {
  VYX_CLASS(VYXJovLayoutExtIRedrawNode, VYXWyvRedrawNodeAdapter)
 public:
  HRESULT GetChildren(VYXListValVYXBaseUnknown_var& children) override {
    const VYXIDrawing_var drawing(this);
    VYX_REQUIRE_HANDLE(drawing);
    AppendChecked(children, drawing->GetSheetList());
    const VYXIDftVirtualNodeManager_var virtualNodes(this);
    // The sheets are in the list by now, so stopping here leaves the caller with a partly filled
    // list.
    VYX_REQUIRE_HANDLE(virtualNodes);
    children.AppendAll(virtualNodes->GetNodes());
    return S_OK;
  }
};

VYX_CODE_EXTENSION(VYXJovLayoutExtIRedrawNode, "Layout2DL", "DrwDrawing");
VYX_BIND_BOA(VYXIWyvRedrawNode, VYXJovLayoutExtIRedrawNode);

class VYXJovSheetExtIRedrawNode final : public FeatureRedrawNode {
  VYX_CLASS(VYXJovSheetExtIRedrawNode, VYXWyvRedrawNodeAdapter)
 public:
  HRESULT GetChildren(VYXListValVYXBaseUnknown_var& children) override {
    const VYXIDftSheetViews_var sheet(this);
    VYX_REQUIRE_HANDLE(sheet);
    // The sheet itself decides what stands under it and in which order; nothing is filtered here.
    sheet->GetTreeChildren(children);
    return S_OK;
  }
};

VYX_CODE_EXTENSION(VYXJovSheetExtIRedrawNode, "Sheet", "Sheet2DL");
VYX_BIND_BOA(VYXIWyvRedrawNode, VYXJovSheetExtIRedrawNode);

class VYXJovViewExtIRedrawNode final : public FeatureRedrawNode {
  VYX_CLASS(VYXJovViewExtIRedrawNode, VYXWyvRedrawNodeAdapter)
 public:
  // A view is a leaf: the list stays as it came, and S_OK makes that an empty answer rather than
  // an error.
  HRESULT GetChildren(VYXListValVYXBaseUnknown_var&) override { return S_OK; }
};

VYX_CODE_EXTENSION(VYXJovViewExtIRedrawNode, "View", "Section2DL", "View2DL", "DrwDetail");
VYX_BIND_BOA(VYXIWyvRedrawNode, VYXJovViewExtIRedrawNode);
