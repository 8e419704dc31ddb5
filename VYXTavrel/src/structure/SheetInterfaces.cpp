// The interfaces that the library declares for drawings and sheets.

#include <VYXIJovDittoVisuParamProvider.h>
#include <VYXIJovSheetFactory.h>

VYX_REGISTER_INTERFACE(VYXIJovDittoVisuParamProvider);
VYX_REGISTER_INTERFACE(VYXIJovSheetFactory);
