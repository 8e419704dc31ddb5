/*
 * Stores a view's annotations as components of its dress-up feature, in one list attribute per
 * kind. The public Add methods differ just in the list they name and share one private Add, while
 * ListComponents and GetViewText read the lists through Members. A view text lies among the other
 * texts and is told apart by its type.
 */
#include <VYXIDrwDressUp.h>

#include "views/Views.h"

/// Keeps each kind of annotation in a list that its first member adds.
class DrwDressUp final : public VYXIDrwDressUp {
  VYX_CLASS(DrwDressUp, VYXIDrwDressUp)
 public:
  // Appends to what the caller's list already holds, grouped by kind: dimensions first, dimension
  // systems last. The interface asked for acts as the filter.
  HRESULT ListComponents(const IID& iid, VYXListValVYXISpecObject_var& components) const override {
    for (const char* list : {kDimensions, kTexts, kArrows, kAxisLines, kDimensionSystems}) {
      for (const VYXISpecObject_var& annotation : Members(list)) {
        if (VYXAnswers(annotation, iid)) components.Append(annotation);
      }
    }
    return S_OK;
  }

  HRESULT AddDimension(const VYXISpecObject_var& dimension) override { return Add(kDimensions, dimension); }
  HRESULT AddText(const VYXISpecObject_var& text) override { return Add(kTexts, text); }
  HRESULT AddArrow(const VYXISpecObject_var& arrow) override { return Add(kArrows, arrow); }
  HRESULT AddAxisLine(const VYXISpecObject_var& line) override { return Add(kAxisLines, line); }
  HRESULT AddDimensionSystem(const VYXISpecObject_var& system) override { return Add(kDimensionSystems, system); }

  // S_FALSE with a null result means that there is none; AddViewText depends on that exact code.
  HRESULT GetViewText(VYXBaseUnknown_var& result) const override {
    const VYXListValVYXISpecObject_var texts = Members(kTexts);
    const auto found = std::ranges::find_if(texts, [](const auto& text) { return VYXIsOfType(text, "AnnViewText"); });
    result = found != texts.end() ? *found : nullptr;
    return result ? S_OK : S_FALSE;
  }
  // Keeps the view text unique: a second one gets E_FAIL and is not added.
  HRESULT AddViewText(const VYXISpecObject_var& text) override {
    VYXBaseUnknown_var existing;
    return GetViewText(existing) == S_FALSE ? AddText(text) : E_FAIL;
  }

 private:
  // These names are the attribute names in the model. Annotations stored under an old name would
  // no longer be found after a change.
  static constexpr const char* kDimensions = "DimensionList";
  static constexpr const char* kTexts = "TextList";
  static constexpr const char* kArrows = "ArrowList";
  static constexpr const char* kAxisLines = "AxisLineList";
  static constexpr const char* kDimensionSystems = "DimensionSystemList";

  VYXListValVYXISpecObject_var Members(const char* list) const {
    const VYXISpecObject_var dressUp = FeatureOf(this);
    return dressUp->GetSpecObjects(dressUp->GetAttrKey(list));
  }
  HRESULT Add(const char* list, const VYXISpecObject_var& annotation) {
    // An annotation that already has a father belongs to another feature, and a component can have
    // just one.
    if (!annotation || annotation->GetFather()) return E_FAIL;
    const VYXISpecObject_var dressUp = FeatureOf(this);
    return dressUp->SetSpecObject(dressUp->EnsureAttribute(list, VYXAttrKind::List, VYXAttrKind::Component),
                                  annotation);
  }
};

VYX_CODE_EXTENSION(DrwDressUp, "DrwDressUp", "DftSubSketch", "DftSubSketchWithLink");
VYX_BIND_BOA(VYXIDrwDressUp, DrwDressUp);
