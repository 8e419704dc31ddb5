#pragma once

#include <VYXHandle.h>

/// A handle on the component behind any of its interfaces; empty for a null pointer.
inline VYXBaseUnknown_var ToBaseUnknownVar(IUnknown* object) { return object; }
