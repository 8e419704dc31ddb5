#pragma once

#include <VYXISpecObject.h>

/// Appends the features to the objects. A null one fails a check and is left out.
inline void AppendChecked(VYXListValVYXBaseUnknown_var& objects, const VYXListValVYXISpecObject_var& features) {
  for (const VYXISpecObject_var& feature : features) {
    if (VYX_CHECK_HANDLE(feature)) objects.Append(feature);
  }
}
