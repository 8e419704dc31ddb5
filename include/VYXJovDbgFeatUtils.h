#pragma once

#include <VYXISpecObject.h>

/// Debugging aids that are kept for their callers; each answers an empty value.
class VYX_TAVREL_EXPORT VYXJovDbgFeatUtils {
 public:
  static VYXUnicodeString GetBasicSpecObjInfo(const VYXISpecObject_var& feature);
  static VYXISpecObject_var RetrieveSOFromDiezele(unsigned number, const VYXBaseUnknown_var& context);
  static VYXISpecObject_var RetrieveSOFromTagSpec(unsigned tag, const VYXBaseUnknown_var& context);
  static unsigned GetDiezele(const VYXISpecObject_var& feature);
  static unsigned GetSpecTag(const VYXISpecObject_var& feature);
};
