#pragma once

// What the reader and the writer of document files agree on.

#include <VYXISpecAttrKey.h>

namespace platform {

inline constexpr unsigned kFormatVersion = 1;

/// How a file names the kind of an attribute that the feature's start-up does not declare.
inline constexpr struct KindName {
  const char* name;
  VYXAttrKind kind;
  VYXAttrKind itemKind = VYXAttrKind::None;
} kKindNames[] = {
    {"boolean", VYXAttrKind::Boolean},
    {"integer", VYXAttrKind::Integer},
    {"double", VYXAttrKind::Double},
    {"string", VYXAttrKind::String},
    {"component", VYXAttrKind::Component},
    {"link", VYXAttrKind::Link},
    {"doubles", VYXAttrKind::List, VYXAttrKind::Double},
    {"components", VYXAttrKind::List, VYXAttrKind::Component},
    {"links", VYXAttrKind::List, VYXAttrKind::Link},
};

}  // namespace platform
