#pragma once

#include <VYXIDftReorder.h>

/// Base of the sheet extension through which the specification tree moves views.
class VYX_TAVREL_EXPORT VYXDftReorderViewsAdapter : public VYXIDftReorderViews {
 public:
  HRESULT ValidateObjectsOrder(const VYXListValVYXISpecObject_var& moved, const VYXBaseUnknown_var& target,
                               unsigned char after) override;
  HRESULT ReorderObjects(const VYXListValVYXISpecObject_var& moved, const VYXBaseUnknown_var& target,
                         unsigned char after) override;
  HRESULT GetSpecsTreeOrderedChildren(VYXListValVYXISpecObject_var& children) override;

  /// Fills the empty list with all the sheet's views, as they would stand after the move.
  virtual HRESULT ComputeNewViewOrder(const VYXListValVYXISpecObject_var& moved, const VYXBaseUnknown_var& target,
                                      unsigned char after, VYXListValVYXISpecObject_var& order) = 0;
  /// The standard way to compute that order: nothing moves but what was asked for.
  HRESULT ReorderViewsAndSections(const VYXListValVYXISpecObject_var& moved, const VYXBaseUnknown_var& target,
                                  unsigned char after, VYXListValVYXISpecObject_var& order);
};
