#pragma once

#include <VYXISpecObject.h>

VYX_DECLARE_INTERFACE(VYXIJovSynchronizableObject);

/// Marks an element that can be brought in line with the object that it was taken from.
class VYXIJovSynchronizableObject : public VYXBaseUnknown {
  VYX_INTERFACE(VYXIJovSynchronizableObject)
};

VYX_DECLARE_INTERFACE(VYXIJovSynchronizableAccess);

class VYXIJovSynchronizableAccess : public VYXBaseUnknown {
  VYX_INTERFACE(VYXIJovSynchronizableAccess)
 public:
  /// Appends the components, at every depth, that answer VYXIJovSynchronizableObject.
  virtual HRESULT ListSynchronizableObjects(VYXListValVYXISpecObject_var& objects) = 0;
};
