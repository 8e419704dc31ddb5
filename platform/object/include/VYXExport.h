#pragma once

/// Marks a class or function as part of its shared library's interface; everything else is hidden.
#define VYX_EXPORT __attribute__((visibility("default")))

/// Exports a function under its plain name, for the host to look it up.
#define VYX_EXPORT_BY_NAME extern "C" VYX_EXPORT
