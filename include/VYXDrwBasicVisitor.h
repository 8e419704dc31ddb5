#pragma once

#include <VYXIUnknownList.h>
#include <VYXIVisitor.h>

/// Appends every object that it visits to a list, on which it holds a reference.
class VYX_TAVREL_EXPORT VYXDrwBasicVisitor : public VYXVisitorAdapter {
  VYX_CLASS(VYXDrwBasicVisitor, VYXIVisitor)
 public:
  explicit VYXDrwBasicVisitor(VYXIUnknownList* list) : list_(list) {}

  /// E_FAIL without a list or an object.
  HRESULT Visit(VYXBaseUnknown* object) override;

 private:
  VYXIUnknownList_var list_;
};
