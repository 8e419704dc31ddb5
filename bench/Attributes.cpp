// Opening a drawing costs as much as its file, however its added attributes are spread over its features.

#include <VYXDocumentServices.h>
#include <VYXIDrawing.h>
#include <VYXXebSUHandler.h>

#include <filesystem>

#include "Bench.h"

namespace {

constexpr const char* kCatalog = "Bench.feat";
constexpr const char* kType = "BenchFeature";
constexpr const char* kContainer = "BenchFeatures";  ///< Its type and its identifier.
const VYXStartUpRegistration kStartUp({kCatalog, kType});

/// Features have ten added attributes each, or all of them are on the first feature.
constexpr int kAttributesEach = 10;

std::string NameOf(int attribute) { return "added" + std::to_string(attribute); }

/// Its features, in the order of their creation; empty when it has no such container.
std::vector<VYXISpecObject_var> FeaturesOf(const VYXDocument_var& document) {
  VYXIContainer_var container;
  VYXGetApplicativeContainer(container.Out(), document, IID_VYXIContainer, kContainer);
  std::vector<VYXISpecObject_var> features;
  if (container) {
    for (const VYXISpecObject_var feature : container->GetMembers(IID_VYXISpecObject)) features.push_back(feature);
  }
  return features;
}

/// Attribute `attribute` lies on feature `attribute / each` and holds its number.
bool HoldsAll(const std::vector<VYXISpecObject_var>& features, int attributes, int each) {
  for (int attribute = 0; attribute < attributes; ++attribute) {
    const VYXISpecObject_var& owner = features[attribute / each];
    const VYXAttrKey key = owner->GetAttrKey(NameOf(attribute));
    if (key == nullptr || owner->GetInteger(key) != attribute) return false;
  }
  return true;
}

/// A drawing of as many features as the size, and ten times as many added attributes, opened. The attributes are
/// spread ten on a feature, or all on the first one.
void OpenAttributes(benchmark::State& state, bool onOneFeature) {
  Workbench bench(state);
  const int features = bench.Size();
  const int attributes = features * kAttributesEach;
  const int each = onOneFeature ? attributes : kAttributesEach;
  const std::filesystem::path path =
      std::filesystem::temp_directory_path() / VYXFormatText("bench-attributes-%d.drawing", onOneFeature ? 1 : 0);

  const VYXIDrawing_var drawing = bench.NewDrawing();
  VYXIContainer_var container;
  VYXCreateApplicativeContainer(container.Out(), DocumentOf(drawing), kContainer, IID_VYXIContainer, "", kContainer);
  std::vector<VYXISpecObject_var> made(features);
  for (VYXISpecObject_var& feature : made) VYXXebSUHandler(kType, kCatalog).Instantiate(feature, container);
  for (int attribute = 0; attribute < attributes; ++attribute) {
    const VYXISpecObject_var& owner = made[attribute / each];
    owner->SetInteger(owner->AddAttribute(NameOf(attribute), VYXAttrKind::Integer), attribute);
  }
  bench.Verify(SUCCEEDED(VYXDocumentServices::SaveAs(DocumentOf(drawing), path)), "the drawing is not saved");
  VYXDocumentServices::Close(DocumentOf(drawing));

  for (auto _ : state) {
    VYXDocument_var document;
    const HRESULT opened = VYXDocumentServices::Open(path, document);

    const Untimed untimed(state);
    const std::vector<VYXISpecObject_var> read = FeaturesOf(document);
    bench.Verify(SUCCEEDED(opened) && std::ssize(read) == features && HoldsAll(read, attributes, each),
                 "an attribute is wrong");
    VYXDocumentServices::Close(document);
  }
  state.SetItemsProcessed(state.iterations() * attributes);
  std::filesystem::remove(path);
}
BENCHMARK_CAPTURE(OpenAttributes, OnOneFeature, true)->Arg(kSmallSize)->Arg(kBudgetSize);
BENCHMARK_CAPTURE(OpenAttributes, TenOnEach, false)->Arg(kSmallSize)->Arg(kBudgetSize);

}  // namespace
