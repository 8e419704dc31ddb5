#include <VYXDocumentServices.h>
#include <VYXIDrwElement.h>
#include <VYXPathElement.h>
#include <VYXRollbackScope.h>
#include <VYXSession.h>
#include <VYXSpecObjServices.h>

#include "Copy.h"
#include "Formats.h"
#include "documents/src/Container.h"

namespace platform {

using List = VYXListValVYXBaseUnknown_var;

/// The cut, copy and paste protocol of every container.
class ContainerCCP final : public VYXICutAndPastable {
  VYX_CLASS(ContainerCCP, VYXICutAndPastable)
 public:
  VYXList<const VYXFormat*> ListExtractFormats() override;
  int BoundaryExtract(List& boundary, const List* objects, const VYXFormat* format) override;
  List Extract(const List& boundary, const VYXFormat* format) override;
  List Paste(const List& boundary, List* targets, const VYXFormat* format) override;
  int Remove(const List& boundary, const VYXFormat* format) override;

  // A container is not itself copied.
  VYXBaseUnknown_var Create(VYXBaseUnknown_Associations&, const VYXIContainer_var&, const VYXFormat*) override {
    return nullptr;
  }
  int Update(VYXBaseUnknown_Associations&, const VYXFormat*, List*) override { return 0; }
};

VYX_CODE_EXTENSION(ContainerCCP, "VYXContainer");
VYX_BIND_BOA(VYXICutAndPastable, ContainerCCP);

namespace {

VYXISpecObject_var FirstTarget(const List* targets) {
  if (targets == nullptr || targets->IsEmpty()) return nullptr;
  const VYXHandle<VYXPathElement> path((*targets)[1]);
  return path ? path->GetLeaf() : (*targets)[1];
}

VYXUnicodeString FormerAttributeOf(const Feature& original) {
  return original.Father() != nullptr ? original.FatherKey()->GetName()
                                      : original.GetString(MarkKeys::Get().formerAttribute);
}

HRESULT PlaceUnder(const VYXISpecObject_var& target, const std::vector<Copy::Pair>& roots) {
  const VYXIPasteTarget_var receiver(target);
  for (const auto& [original, copy] : roots) {
    const VYXUnicodeString attribute = FormerAttributeOf(*original);
    if (receiver) {
      VYX_PROPAGATE(receiver->Receive(copy, attribute.Utf8()));
    } else if (const VYXAttrKey key = target->GetAttrKey(attribute.Utf8());
               key && key->IsList() && key->HoldsComponents()) {
      VYX_PROPAGATE(target->SetSpecObject(key, copy));
    }
  }
  return S_OK;
}

}  // namespace

VYXList<const VYXFormat*> ContainerCCP::ListExtractFormats() {
  const VYXFormat* native = NativeFormatOf(GetImpl()->GetMetaObject());
  return native != nullptr ? VYXList<const VYXFormat*>{native} : VYXList<const VYXFormat*>();
}

int ContainerCCP::BoundaryExtract(List& boundary, const List* objects, const VYXFormat* format) {
  if (objects == nullptr || format == nullptr) return boundary.Size();
  List wanted;
  wanted.Reserve(objects->Size());
  for (const VYXBaseUnknown_var& object : *objects) {
    if (Feature::From(object) != nullptr) VYXICutAndPastable_var(object)->BoundaryExtract(wanted, objects, format);
  }

  // Each feature is listed once, and none that travels as a component of another.
  std::unordered_map<const Feature*, bool> listed(wanted.Size());
  for (const VYXBaseUnknown_var& object : wanted) listed.emplace(Feature::From(object), false);
  for (const VYXBaseUnknown_var& object : wanted) {
    const Feature* feature = Feature::From(object);
    const Feature* father = feature != nullptr ? feature->Father() : nullptr;
    while (father != nullptr && !listed.contains(father)) father = father->Father();
    if (feature != nullptr && father == nullptr && !std::exchange(listed[feature], true)) boundary.Append(object);
  }
  return boundary.Size();
}

List ContainerCCP::Extract(const List& boundary, const VYXFormat* format) {
  const VYXSession* session = VYXSession::GetPtrSession();
  if (session == nullptr || format == nullptr || IsNull()) return {};
  const VYXList<VYXDocument_var> formerDocuments = session->GetDocuments();

  // The clipboard's container has the type of this one, and so its native format.
  const Container& source = *Container::From(this);
  const VYXDocument_var clipboard = VYXDocumentServices::New(VYXDocument::kClipboardType);
  Copy copy(boundary,
            Container::From(clipboard->GetCompoundContainer())
                ->CreateSubContainer(source.IsA(), source.SuperType(), source.UserId()),
            format);
  bool whole = !copy.IsRefused();
  for (const auto& [original, root] : copy.Roots()) {
    whole = whole && SUCCEEDED(root->Assign(MarkKeys::Get().formerAttribute, FormerAttributeOf(*original)));
  }
  if (!whole || !copy.Update(nullptr)) {
    VYXDocumentServices::Close(clipboard);  // The clipboard keeps what it held.
    return {};
  }

  for (const VYXDocument_var& document : formerDocuments) {
    if (document->IsAKindOf(VYXDocument::kClipboardType)) VYXDocumentServices::Close(document);
  }
  return copy.Keep();
}

List ContainerCCP::Paste(const List& boundary, List* targets, const VYXFormat* format) {
  if (format == nullptr || IsNull()) return {};
  VYXISpecObject_var target = FirstTarget(targets);
  // A paste that is refused leaves the model as it was.
  VYXRollbackScope rollback;
  Copy copy(boundary, this, format);
  if (copy.IsRefused() || (target && FAILED(PlaceUnder(target, copy.Roots())))) return {};

  List noTargets;
  if (!copy.Update(targets != nullptr ? targets : &noTargets)) return {};
  List pasted = copy.Keep();
  rollback.Commit();
  for (const VYXIDrwElement_var element : pasted) {
    if (element && !element->IsNull()) element->AdjustForPaste(target);
  }
  return pasted;
}

int ContainerCCP::Remove(const List& boundary, const VYXFormat*) {
  VYXListValVYXISpecObject_var features;
  for (const VYXISpecObject_var feature : boundary) {
    if (feature && !feature->IsNull()) features.Append(feature);
  }
  VYXSpecObjServices::RemoveAll(features);
  return std::ranges::count_if(features, [](const VYXISpecObject_var& feature) { return feature->IsNull(); });
}

}  // namespace platform
