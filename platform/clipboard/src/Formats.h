#pragma once

#include <VYXFormat.h>

namespace platform {

/// The format that was bound to the type or to the nearest of its bases; null when there is none.
const VYXFormat* NativeFormatOf(const VYXMetaClass& containerType);

}  // namespace platform
