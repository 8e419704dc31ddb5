#pragma once

#include <VYXHandle.h>

VYX_DECLARE_INTERFACE(VYXIQibTemplateLibraryAccess);

/// Marks a library of templates, which plays the part of the drawing for what it holds.
class VYXIQibTemplateLibraryAccess : public VYXBaseUnknown {
  VYX_INTERFACE(VYXIQibTemplateLibraryAccess)
};
