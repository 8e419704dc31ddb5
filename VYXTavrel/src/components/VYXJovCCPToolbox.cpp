/*
 * Pastes features directly from one container into another and settles which format is used for
 * it. DirectPaste extracts with the protocol of the source container and pastes with that of the
 * target's; GetContainerNativeFormat supplies the format when the caller gives none, and
 * IsFormatNative compares with the same one. The template cloning mode is a single flag, shared by
 * all callers, that holds until it is set again.
 */
#include <VYXICutAndPastable.h>
#include <VYXJovCCPToolbox.h>
#include <VYXJovMirrorContToolbox.h>

#include "components/Names.h"

namespace {

using List = VYXListValVYXBaseUnknown_var;

bool templateCloningMode = false;

VYXIContainer_var ContainerOf(const VYXISpecObject_var& feature) {
  return feature ? feature->GetFeatContainer() : nullptr;
}

}  // namespace

HRESULT VYXJovCCPToolbox::DirectPaste(List& objects, VYXPathElement& target, List* pasted, const VYXFormat* format) {
  VYX_REQUIRE_INT(objects.Size());
  // These lists count from 1. The container of the first object serves as the source for all of
  // them.
  const VYXICutAndPastable_var source(ContainerOf(objects[1]));
  VYX_REQUIRE_HANDLE(source);
  const VYXICutAndPastable_var destination(ContainerOf(target.GetLeaf()));
  VYX_REQUIRE_HANDLE(destination);
  if (format == nullptr) format = GetContainerNativeFormat(source);
  VYX_REQUIRE_POINTER(format);

  // It is not set back: what runs next still sees a direct paste.
  VYXCCP_global_services::SetCCPType(VYXCCPType::DirectPaste);
  List boundary, targets{&target};
  source->BoundaryExtract(boundary, &objects, format);
  const List entries = destination->Paste(boundary, &targets, format);
  return pasted != nullptr ? ExtractFeaturesFromPathElements(entries, *pasted) : S_OK;
}

HRESULT VYXJovCCPToolbox::ExtractFeaturesFromPathElements(const List& entries, List& features) {
  features.RemoveAll();
  for (VYXBaseUnknown_var entry : entries) {
    // `entry` is a copy of the handle, so swapping a path for its leaf leaves `entries` unchanged.
    if (const VYXHandle<VYXPathElement> path{entry}) entry = VYXISpecObject_var(path->GetLeaf());
    VYX_REQUIRE_MSG(entry, "Internal error", E_FAIL);
    if (!entry->IsNull()) features.Append(entry);  // A copy may have deleted itself.
  }
  return S_OK;
}

const VYXFormat* VYXJovCCPToolbox::GetContainerNativeFormat(VYXBaseUnknown* container) {
  if (container == nullptr) return nullptr;
  VYXICutAndPastable_var protocol(container);
  // A mirror container is asked through the drawing container associated with it, whose formats
  // then count as its own.
  if (std::string_view(container->GetImpl()->IsA()) == kMirrorContainerType) {
    VYX_CHECK_THAT(
        SUCCEEDED(VYXJovMirrorContToolbox::GetAssociatedDrwCont(container, IID_VYXICutAndPastable, protocol.Out())),
        "GetAssociatedDrwCont FAILED");
  }
  VYX_REQUIRE_HANDLE(protocol, nullptr);
  const VYXList<const VYXFormat*> formats = protocol->ListExtractFormats();
  VYX_REQUIRE_INT(formats.Size(), nullptr);
  // The first format listed counts as the native one.
  return formats[1];
}

HRESULT VYXJovCCPToolbox::IsFormatNative(VYXBaseUnknown* object, const VYXFormat* format) {
  const VYXIContainer_var container = ContainerOf(object);
  VYX_REQUIRE_HANDLE(container);
  const VYXFormat* native = GetContainerNativeFormat(container);
  // Compares names, not pointers. An empty name matches nothing, so two unnamed formats are not
  // taken for the same.
  return format && native && !format->GetName().IsEmpty() && format->GetName() == native->GetName() ? S_OK : S_FALSE;
}

// Both answers pass SUCCEEDED; compare with S_OK to learn the mode.
HRESULT VYXJovCCPToolbox::IsTemplateCloningModeOn() { return templateCloningMode ? S_OK : S_FALSE; }

HRESULT VYXJovCCPToolbox::SetTemplateCloningModeOnOff(unsigned char on) {
  templateCloningMode = on != 0;
  return S_OK;
}
