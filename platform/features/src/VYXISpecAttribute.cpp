#include <VYXISpecAttribute.h>

VYX_IMPLEMENTATION(VYXISpecAttribute);
