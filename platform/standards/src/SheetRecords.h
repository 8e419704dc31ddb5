#pragma once

#include <VYXDrwStdSheetStyle.h>
#include <VYXStandardData.h>

namespace platform {

// Each reads the group at an index, counted from 1, and gives nothing when that lacks a piece or has a wrong one.

std::optional<VYXDrwStdSheetFormat> ReadSheetFormat(const VYXStandardData& data, int index);
/// Its format is left out when the standard has none of that name.
std::optional<VYXDrwStdSheetStyle> ReadSheetStyle(const VYXStandardData& data, int index);

}  // namespace platform
