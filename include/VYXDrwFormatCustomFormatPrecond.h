#pragma once

#include <VYXHandle.h>

/// Answers 1 for a paper format that is not one of its standard's, and so may be customised; for every object when the
/// environment variable "ZRN14_FORMATABLE_FULL" is set.
VYX_TAVREL_EXPORT_BY_NAME int VYXDrwFormatCustomFormatPrecond(IUnknown* object);
