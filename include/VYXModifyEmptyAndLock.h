#pragma once

#include <VYXModify.h>

/// What is shown of the object is to be emptied, and to stay so until a VYXModifyFillAndUnLock comes.
class VYX_TAVREL_EXPORT VYXModifyEmptyAndLock : public VYXModify {
  VYX_CLASS(VYXModifyEmptyAndLock, VYXModify)
 public:
  explicit VYXModifyEmptyAndLock(VYXBaseUnknown* object) : VYXModify(object) {}

  VYXModifyEmptyAndLock* Clone() const override { return new VYXModifyEmptyAndLock(*this); }
};
