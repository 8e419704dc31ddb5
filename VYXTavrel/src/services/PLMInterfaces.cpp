// The interfaces that the library declares for drawings in PLM.

#include <VYXIDftAlternativeStream.h>
#include <VYXIDftFCOpenPriv.h>

VYX_REGISTER_INTERFACE(VYXIDftAlternativeStream);
VYX_REGISTER_INTERFACE(VYXIDftFCOpenPriv);
