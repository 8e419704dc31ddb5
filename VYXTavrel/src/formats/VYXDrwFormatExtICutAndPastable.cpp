#include <ObjectCCP_SPEC.h>
#include <VYXIKzoPrivateDrwFormat.h>

namespace {

VYXTrace trace("DI_FORMATCCP", "DrwFormat CCP management");

}  // namespace

/// Makes a pasted format follow the convention for width and height of the drawing that receives it.
class VYXDrwFormatExtICutAndPastable final : public ObjectCCP_SPEC {
  VYX_CLASS(VYXDrwFormatExtICutAndPastable, ObjectCCP_SPEC)
 public:
  int Update(VYXBaseUnknown_Associations& associations, const VYXFormat* format,
             VYXListValVYXBaseUnknown_var* targets) override;
};

VYX_CACHE_EXTENSION(VYXDrwFormatExtICutAndPastable, "DrwFormat");
VYX_BIND_TIE(VYXICutAndPastable, VYXDrwFormatExtICutAndPastable);

int VYXDrwFormatExtICutAndPastable::Update(VYXBaseUnknown_Associations& associations, const VYXFormat* format,
                                           VYXListValVYXBaseUnknown_var* targets) {
  VYX_REQUIRE_POINTER(format, 0);
  const VYXIContainer_var container = VYXGetContainerOf(this);
  VYX_REQUIRE_HANDLE(container, 0);
  const bool inClipboard = VYXSpecIsClipSource(container);
  VYX_TRACE_SCOPE(trace, "VYXDrwFormatExtICutAndPastable::Update", "Impl= %#x Format= \"%s\" List of target= %#x\n",
                  GetImpl(), format->GetName(), targets);
  VYX_TRACE_LINE(trace, "%sContainer impl= %#x container type= %s isClipSource= %d\n", container,
                 container->GetImpl()->IsA(), inClipboard);

  const int updated = ObjectCCP_SPEC::Update(associations, format, targets);
  VYX_TRACE_LINE(trace, "%sCall to ObjectCCP_SPEC::Update returned %d\n", updated);
  const VYXBaseUnknown_var original = associations.WasAssociatedTo(this);
  VYX_REQUIRE_HANDLE(original, 0);

  // The clipboard has no standard, so the copy there remembers the one that it left.
  if (inClipboard) {
    const VYXIKzoPrivateDrwFormat_var copy(this);
    VYX_REQUIRE_HANDLE(copy, 0);
    VYX_REQUIRE_OK(copy->CacheOriginStandardLevel(original), 0);
    return updated;
  }

  VYX_REQUIRE_POINTER(targets, 0);
  const VYXIKzoPrivateDrwFormat_var source(original);
  VYX_REQUIRE_HANDLE(source, 0);
  VYX_REQUIRE_OK(source->ConvertForTarget(GetImpl()), 0);
  return 1;
}
