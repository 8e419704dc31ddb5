#pragma once

// What the reader and the writer of document files agree on.

#include <VYXISpecAttrKey.h>

#include <string_view>

namespace platform {

inline constexpr unsigned kFormatVersion = 1;

/// How every file begins, whatever its version.
inline constexpr std::string_view kFileBeginning = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<document format=\"";

/// Bounds the nesting of containers, of components and of instances, all of which are walked recursively: a file,
/// damaged or not, cannot then exhaust the stack of the process that opens it.
inline constexpr int kMaximumDepth = 256;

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
