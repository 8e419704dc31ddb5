#pragma once

#include <VYXDrwViewType.h>
#include <VYXJovViewBoxDefs.h>

/// Whether the type is that of one of the six faces of a views box.
constexpr bool IsPrincipal(VYXDrwViewType type) {
  return type >= VYXDrwViewType::Front && type <= VYXDrwViewType::Rear;
}

constexpr bool IsAxisMode(VYXJovViewBoxDefs::VYXViewBoxAxisMode mode) {
  using enum VYXJovViewBoxDefs::VYXViewBoxAxisMode;
  return mode == Centre || mode == Corner;
}
