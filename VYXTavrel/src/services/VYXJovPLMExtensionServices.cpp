#include <VYXJovPLMExtensionServices.h>
#include <VYXWMMPExtendable.h>

#include "DraftingRepresentation.h"

namespace {

constexpr const char* kExtensionType = "VYXDftGenDraftingExt";

HRESULT CheckDraftingRepresentation(const VYXIHuxObject_var& representation) {
  VYX_REQUIRE_HANDLE(representation);
  for (const auto& [name, wanted] : {std::pair("V_discipline", kDraftingDiscipline), {"V_usage", kDraftingUsage}}) {
    const std::optional<VYXUnicodeString> value = representation->GetAttribute(name);
    VYX_REQUIRE(value);
    if (*value != wanted) return E_FAIL;
  }
  return S_OK;
}

HRESULT HandOutExtension(const VYXWMMPExtendable_var& object, const VYXIAdpType_var& type, VYXBaseUnknown** extension) {
  *extension = object ? object->GetExtension(type).Detach() : nullptr;
  return *extension != nullptr ? S_OK : S_FALSE;
}

}  // namespace

HRESULT VYXJovPLMExtensionServices::GetExtension(VYXIPsiRepresentationReference* representation,
                                                 VYXBaseUnknown** extension) {
  VYX_REQUIRE_POINTER(representation && extension, E_INVALIDARG);
  VYX_REQUIRE_OK(CheckDraftingRepresentation(representation), E_INVALIDARG);
  *extension = nullptr;
  const VYXIAdpType_var type = VYXPLMTypeProtectedServices::GetAdpExtType(kExtensionType);
  VYX_REQUIRE_HANDLE(type, E_FAIL);
  return HandOutExtension(representation, type, extension);
}

HRESULT VYXJovPLMExtensionServices::CreateExtension(VYXIPsiRepresentationReference* representation,
                                                    VYXBaseUnknown** extension) {
  VYX_REQUIRE_POINTER(representation && extension);
  VYX_REQUIRE_OK(CheckDraftingRepresentation(representation));
  *extension = nullptr;
  const VYXIAdpType_var type = VYXPLMTypeProtectedServices::GetAdpExtType(kExtensionType);
  VYX_REQUIRE_HANDLE(type);
  if (HandOutExtension(representation, type, extension) == S_OK) return S_FALSE;

  VYXIAdpType_var knowledgeType;
  VYX_REQUIRE_OK(VYXHuxPLMNavPublicServices::RetrieveKnowledgeType(kExtensionType, knowledgeType));
  if (const VYXIPLMClientCoreExtendable_var extendable(representation); extendable) {
    *extension = VYXHuxPLMCoreServices::CreateExtensionFromType(extendable, knowledgeType).Detach();
  }
  VYX_REQUIRE_POINTER(*extension);
  return S_OK;
}
