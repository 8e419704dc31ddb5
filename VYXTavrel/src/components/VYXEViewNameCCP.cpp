/*
 * Runs the inherited paste update of a "ViewName" feature, then writes the standard version of the
 * container it landed in to "standardVersion". A result of 0 means failure; otherwise the base
 * class's result is passed on unchanged.
 */
#include <ObjectCCP_SPEC.h>
#include <VYXISpecObject.h>

#include "views/ViewNames.h"

/// A pasted view name takes the naming version of the drawing that receives it.
class VYXEViewNameCCP final : public ObjectCCP_SPEC {
  VYX_CLASS(VYXEViewNameCCP, ObjectCCP_SPEC)
 public:
  int Update(VYXBaseUnknown_Associations& associations, const VYXFormat* format,
             VYXListValVYXBaseUnknown_var* targets) override;
};

VYX_CODE_EXTENSION(VYXEViewNameCCP, "ViewName");
VYX_BIND_BOA(VYXICutAndPastable, VYXEViewNameCCP);

int VYXEViewNameCCP::Update(VYXBaseUnknown_Associations& associations, const VYXFormat* format,
                            VYXListValVYXBaseUnknown_var* targets) {
  const int result = ObjectCCP_SPEC::Update(associations, format, targets);
  VYX_REQUIRE(result != 0, 0);
  const VYXISpecObject_var name(this);
  const VYXIContainer_var container = name->GetFeatContainer();
  VYX_REQUIRE_HANDLE(container, 0);
  // In a clip source the name keeps the version it was copied with.
  if (VYXSpecIsClipSource(container)) return result;

  int version = 0;
  VYX_REQUIRE_OK(VYXJovViewToolbox::GetStandardVersion(container, version), 0);
  // Tested before the write, so that the attribute never takes a number that IsNamingVersion
  // refuses.
  VYX_REQUIRE(IsNamingVersion(version), 0);
  const VYXAttrKey key = name->GetAttrKey("standardVersion");
  VYX_REQUIRE_HANDLE(key, 0);
  VYX_REQUIRE_OK(name->SetInteger(key, version), 0);
  return result;
}
