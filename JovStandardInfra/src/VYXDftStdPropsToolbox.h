#pragma once

#include <VYXDftStandardServices.h>

class VYXDftStdPropsToolbox {
 public:
  static constexpr const char* kFileSuffix = ".xml";

  /// The names of the sets of a type that have a file. A name ends at the first ".xml" of its file's.
  static VYXListValVYXUnicodeString ListAvailableStdProps(const VYXUnicodeString& type) {
    VYXListValVYXUnicodeString names = VYXStdServices::GetStandardFiles(type);
    for (VYXUnicodeString& name : names) name = name.SubString(0, name.SearchSubString(kFileSuffix));
    return names;
  }
};
