#pragma once

#include <VYXGeoFactory.h>
#include <VYXUnicodeString.h>

/// Debugging aids that are kept for their callers; each answers an empty text.
class VYX_TAVREL_EXPORT VYXJovDbgMMUtils {
 public:
  static VYXUnicodeString GetMMCellTag(const VYXIWTNObject_var& cell);
  static VYXUnicodeString GetMMObjectInfo(const VYXBaseUnknown_var& object);
};
