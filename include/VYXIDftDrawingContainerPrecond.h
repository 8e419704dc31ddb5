#pragma once

#include <VYXHandle.h>

/// A precondition: 1 for an object of a drawing document, otherwise 0.
VYX_TAVREL_EXPORT_BY_NAME int VYXIDftDrawingContainerPrecond(IUnknown* object);
