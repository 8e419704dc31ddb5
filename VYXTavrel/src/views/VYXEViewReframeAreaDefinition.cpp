/*
 * Stores the reframe area in the view's ReframeArea attribute, with x, y, width and height at
 * positions 1 to 4. The three operations go through WithAttribute, which finds the view's
 * attribute access and the key before it runs them, so neither can be missing inside an operation.
 */
#include <VYXIDftReframeAreaDefinition.h>
#include <VYXISpecObject.h>

/// Keeps a view's reframe area as a list of four numbers.
class VYXEViewReframeAreaDefinition final : public VYXIDftReframeAreaDefinition {
  VYX_CLASS(VYXEViewReframeAreaDefinition, VYXIDftReframeAreaDefinition)
 public:
  HRESULT SetReframeArea(const VYXMathPoint2D& point, double width, double height) override;
  HRESULT GetReframeArea(VYXMathPoint2D& point, double* width, double* height) override;
  HRESULT UnsetReframeArea() override;

 private:
  /// Runs the operation on the view and the key of the list.
  HRESULT WithAttribute(const std::function<HRESULT(VYXISpecAttrAccess& view, VYXAttrKey key)>& operation);
};

VYX_CODE_EXTENSION(VYXEViewReframeAreaDefinition, "View", "View2DL", "DrwDetail", "Section2DL");
VYX_BIND_BOA(VYXIDftReframeAreaDefinition, VYXEViewReframeAreaDefinition);

static VYXAttrKey RequireKey(const VYXISpecAttrAccess& view) {
  const VYXAttrKey key = view.GetAttrKey("ReframeArea");
  // Only reports a missing key; the null is still returned, and WithAttribute turns it into a
  // failure.
  VYX_CHECK_HANDLE(key);
  return key;
}

HRESULT VYXEViewReframeAreaDefinition::WithAttribute(
    const std::function<HRESULT(VYXISpecAttrAccess&, VYXAttrKey)>& operation) {
  const VYXISpecAttrAccess_var view(this);
  VYX_REQUIRE_HANDLE(view);
  const VYXAttrKey key = RequireKey(*view);
  VYX_REQUIRE_HANDLE(key);
  return operation(*view, key);
}

HRESULT VYXEViewReframeAreaDefinition::SetReframeArea(const VYXMathPoint2D& point, double width, double height) {
  return WithAttribute([&](VYXISpecAttrAccess& view, VYXAttrKey key) -> HRESULT {
    int position = 0;
    // Positions count from 1, hence the increment before the write: point.x goes to 1 and height
    // to 4. A failed write ends the loop and leaves the earlier numbers stored.
    for (const double value : {point.x, point.y, width, height}) VYX_REQUIRE_OK(view.SetDouble(key, value, ++position));
    return S_OK;
  });
}

HRESULT VYXEViewReframeAreaDefinition::GetReframeArea(VYXMathPoint2D& point, double* width, double* height) {
  VYX_REQUIRE_POINTER(width);
  VYX_REQUIRE_POINTER(height);
  return WithAttribute([&](VYXISpecAttrAccess& view, VYXAttrKey key) {
    // Fewer than four numbers count as no area. The caller's values are then untouched, so S_FALSE
    // must be told apart from S_OK before they are used.
    if (view.GetListSize(key) < 4) return S_FALSE;
    point = {view.GetDouble(key, 1), view.GetDouble(key, 2)};
    *width = view.GetDouble(key, 3);
    *height = view.GetDouble(key, 4);
    return S_OK;
  });
}

HRESULT VYXEViewReframeAreaDefinition::UnsetReframeArea() {
  return WithAttribute([](VYXISpecAttrAccess& view, VYXAttrKey key) -> HRESULT {
    // A success code other than S_OK is not passed on.
    VYX_REQUIRE_OK(view.Unset(key));
    return S_OK;
  });
}
