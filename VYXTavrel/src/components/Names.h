#pragma once

// The late types that 2D components are made of and lie in.

inline constexpr const char* kDetailType = "DrwDetail";
inline constexpr const char* kMirrorContainerType = "VYXDrwMirrorCont";
/// These two are also the user identifiers of such containers.
inline constexpr const char* kDrawingContainerType = "VYXDrwCont";
inline constexpr const char* kLayoutContainerType = "VYX2DLCont";
