#pragma once

#include <VYXHandle.h>

VYX_DECLARE_HANDLE(VYXJovBUIterator);

/// Walks objects. It starts on the first; Next and GetCurrent fail a check once it is over.
class VYX_TAVREL_EXPORT VYXJovBUIterator : public VYXBaseUnknown {
 public:
  virtual void Reset() = 0;
  virtual void Next() = 0;
  virtual bool IsOver() const = 0;
  virtual VYXBaseUnknown_var GetCurrent() const = 0;
};
