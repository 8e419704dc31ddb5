#include <VYXModifyEmptyAndLock.h>
#include <VYXModifyFillAndUnLock.h>
#include <VYXModifyFramingDefinition.h>
#include <VYXModifyStatus.h>

VYX_IMPLEMENTATION(VYXModifyEmptyAndLock);
VYX_IMPLEMENTATION(VYXModifyFillAndUnLock);
VYX_IMPLEMENTATION(VYXModifyFramingDefinition);
VYX_IMPLEMENTATION(VYXModifyStatus);
