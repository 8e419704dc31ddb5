#pragma once

// Each shared library marks its interface with a macro of its own, which exports while that library builds and imports
// in its users. The build defines <library>_EXPORTS while it builds a shared library. Everything else is hidden.

#ifdef _WIN32
#define VYX_EXPORTED_HERE __declspec(dllexport)
#define VYX_EXPORTED_ELSEWHERE __declspec(dllimport)
#else
#define VYX_EXPORTED_HERE __attribute__((visibility("default")))
#define VYX_EXPORTED_ELSEWHERE __attribute__((visibility("default")))
#endif

/// Marks a class or function as part of the platform's interface.
#ifdef VYXPlatform_EXPORTS
#define VYX_EXPORT VYX_EXPORTED_HERE
#else
#define VYX_EXPORT VYX_EXPORTED_ELSEWHERE
#endif

/// Marks a class or function as part of the library's interface.
#ifdef VYXTavrel_EXPORTS
#define VYX_TAVREL_EXPORT VYX_EXPORTED_HERE
#else
#define VYX_TAVREL_EXPORT VYX_EXPORTED_ELSEWHERE
#endif

/// Marks a class or function as part of the application's interface.
#ifdef VYXApplication_EXPORTS
#define VYX_APPLICATION_EXPORT VYX_EXPORTED_HERE
#else
#define VYX_APPLICATION_EXPORT VYX_EXPORTED_ELSEWHERE
#endif

/// Defines a function that is exported under its plain name, for the host to look it up, from whatever builds it.
#define VYX_EXPORT_BY_NAME extern "C" VYX_EXPORTED_HERE

/// Declares a function of the library that is exported under its plain name.
#define VYX_TAVREL_EXPORT_BY_NAME extern "C" VYX_TAVREL_EXPORT
