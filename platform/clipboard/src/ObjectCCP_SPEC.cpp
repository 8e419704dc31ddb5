#include <ObjectCCP_SPEC.h>

#include "Copy.h"
#include "documents/src/Container.h"

using namespace platform;

using List = VYXListValVYXBaseUnknown_var;

VYX_CODE_EXTENSION(ObjectCCP_SPEC, "VYXSpecObject");
VYX_BIND_BOA(VYXICutAndPastable, ObjectCCP_SPEC);

namespace {

VYXICutAndPastable_var ContainerOf(const IUnknown* feature) { return VYXGetContainerOf(feature); }

/// What the feature is an instance of, or was before it was copied to the clipboard.
Feature& ReferenceOf(const Feature& feature) {
  const Value* remembered = feature.Find(MarkKeys::Get().reference);
  return remembered != nullptr && !FeaturesOf(*remembered).empty() ? *FeaturesOf(*remembered).front()
                                                                   : *feature.Reference();
}

}  // namespace

VYXList<const VYXFormat*> ObjectCCP_SPEC::ListExtractFormats() {
  return IsNull() ? VYXList<const VYXFormat*>() : ContainerOf(this)->ListExtractFormats();
}

int ObjectCCP_SPEC::BoundaryExtract(List& boundary, const List*, const VYXFormat*) {
  if (!IsNull()) boundary.Append(this);
  return boundary.Size();
}

List ObjectCCP_SPEC::Extract(const List& boundary, const VYXFormat* format) {
  return IsNull() ? List() : ContainerOf(this)->Extract(boundary, format);
}

List ObjectCCP_SPEC::Paste(const List& boundary, List* targets, const VYXFormat* format) {
  return IsNull() ? List() : ContainerOf(this)->Paste(boundary, targets, format);
}

int ObjectCCP_SPEC::Remove(const List& boundary, const VYXFormat* format) {
  return IsNull() ? 0 : ContainerOf(this)->Remove(boundary, format);
}

VYXBaseUnknown_var ObjectCCP_SPEC::Create(VYXBaseUnknown_Associations& associations, const VYXIContainer_var& container,
                                          const VYXFormat* format) {
  const Feature& original = *Feature::From(this);
  if (original.Reference() == nullptr || !container || container->IsNull()) return nullptr;
  const FeaturePtr copy = Feature::Create(ReferenceOf(original), *Container::From(container), original.GivenName());
  associations.AddAssociation(this, copy);

  // A copy that cannot take over a value, as when the reference that it is made from has since given the name another
  // kind, would lose it: the copy is refused whole.
  const auto take = [&](VYXAttrKey key, Value value) {
    if (FAILED(copy->Assign(key, std::move(value)))) Copy::RefuseCurrent();
  };
  for (const auto& [key, value] : original.OwnAttributes()) {
    if (!key->HoldsFeatures()) {
      if (!MarkKeys::Get().Contains(key)) take(key, value);
    } else if (key->HoldsComponents()) {
      Features components;
      for (Feature* component : FeaturesOf(value)) {
        VYXBaseUnknown_var made = associations.FindAssociation(component);
        if (!made) made = VYXICutAndPastable_var(component)->Create(associations, container, format);
        if (made) components.push_back(Feature::From(made));
      }
      take(key, Holding(key, value, std::move(components)));
    }
  }
  return copy;
}

int ObjectCCP_SPEC::Update(VYXBaseUnknown_Associations&, const VYXFormat*, List*) {
  Feature& copy = *Feature::From(this);
  Feature* reference = copy.Reference();
  if (reference == nullptr) return 0;
  if (reference->IsStartUp() || reference->GetDocument() == copy.GetDocument()) return 1;
  const bool remembers = VYXSpecIsClipSource(copy.GetContainer());
  if (FAILED(copy.Isolate()) || (remembers && FAILED(copy.Assign(MarkKeys::Get().reference, reference)))) {
    Copy::RefuseCurrent();
    return 0;
  }
  return 1;
}
