#pragma once

#include <VYXModify.h>

/// The status of the object changed, such as a view's being the active one.
class VYX_TAVREL_EXPORT VYXModifyStatus : public VYXModify {
  VYX_CLASS(VYXModifyStatus, VYXModify)
 public:
  explicit VYXModifyStatus(VYXBaseUnknown* object) : VYXModify(object) {}

  VYXModifyStatus* Clone() const override { return new VYXModifyStatus(*this); }
};
