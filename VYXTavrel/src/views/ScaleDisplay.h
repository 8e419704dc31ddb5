#pragma once

#include <VYXHuxNewScaleFormat.h>

/// Makes the scale parameter of a sheet or view show as a ratio for this session.
inline void AttachScaleFormat(const VYXIHuxParm_var& scale, VYXBaseUnknown* element) {
  VYX_REQUIRE_HANDLE(scale, void());
  scale->SetFormat(VYXMake<VYXHuxNewScaleFormat>(VYXIDftElementWithStandard_var(element)));
}
