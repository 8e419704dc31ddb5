#pragma once

#include <VYXHandle.h>

// Two placeholders for the precondition of a binding. Both answer 0.

/// The dictionary knows it by its name: a binding that passes it is unconditional.
VYX_TAVREL_EXPORT_BY_NAME int VYXJovDummyPrecond(IUnknown* object);
/// A binding that passes it never applies.
VYX_TAVREL_EXPORT_BY_NAME int VYXJovBlockingPrecond(IUnknown* object);
