#include <VYXISheet.h>
#include <VYXJovPLMSheetToolbox.h>
#include <VYXWMMPExtendable.h>
#include <VYXWyvPLMComponentsToolbox.h>

using Platform = VYXWyvPLMComponentsToolbox;

HRESULT VYXJovPLMSheetToolbox::GetPLMSheet(const VYXBaseUnknown_var& sheet, VYXBaseUnknown_var& plmSheet) {
  const VYXIPLMComponent_var representation = Platform::GetPLMRepresentation(sheet);
  VYX_REQUIRE_HANDLE(representation);
  VYXListValVYXBaseUnknown_var instances;
  VYX_REQUIRE_OK(Platform::GetSessionRepInstances(representation, instances));
  VYX_REQUIRE(instances.Size() == 1);
  plmSheet = Platform::GetSessionFather(instances[1]);
  VYX_REQUIRE_HANDLE(plmSheet);
  return S_OK;
}

HRESULT VYXJovPLMSheetToolbox::IsPLMSheetContext(const VYXBaseUnknown_var& sheet, bool& isPLMSheet) {
  isPLMSheet = false;
  if (!VYXAnswers(sheet, IID_VYXISheet)) return S_OK;
  const VYXIPLMComponent_var representation = Platform::GetPLMRepresentation(sheet);
  if (!representation) return S_OK;
  VYXListValVYXBaseUnknown_var instances;
  VYX_REQUIRE_OK(Platform::GetSessionRepInstances(representation, instances));
  if (instances.Size() != 1) return S_OK;

  const VYXIPLMComponent_var father = Platform::GetSessionFather(instances[1]);
  VYX_REQUIRE_HANDLE(father);
  const VYXIAdpPLMIdentificator_var id = Platform::GetAdpId(father);
  VYX_REQUIRE_HANDLE(id);
  VYXIAdpType_var type;
  VYXHuxPLMNavPublicServices::RetrieveKnowledgeType("DFTSheet", type);
  isPLMSheet = VYXHuxPLMNavServices::DoesObjectSupportsType(id, type);
  return S_OK;
}
