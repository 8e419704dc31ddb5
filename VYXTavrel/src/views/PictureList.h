#pragma once

/// The attribute of a view that holds its pictures.
inline constexpr const char* kPictureList = "PictureList";
