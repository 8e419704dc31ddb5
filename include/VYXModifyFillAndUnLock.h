#pragma once

#include <VYXModify.h>

/// The object is to be shown again after a VYXModifyEmptyAndLock.
class VYX_TAVREL_EXPORT VYXModifyFillAndUnLock : public VYXModify {
  VYX_CLASS(VYXModifyFillAndUnLock, VYXModify)
 public:
  explicit VYXModifyFillAndUnLock(VYXBaseUnknown* object) : VYXModify(object) {}

  VYXModifyFillAndUnLock* Clone() const override { return new VYXModifyFillAndUnLock(*this); }
};
