#pragma once

#include <VYXISpecObject.h>

VYX_DECLARE_INTERFACE(VYXIDrwElement);

/// A drafting element that has more to do after a paste than being copied.
class VYXIDrwElement : public VYXBaseUnknown {
  VYX_INTERFACE(VYXIDrwElement)
 public:
  /// The last step of a paste, taken for each element that was pasted directly under the target.
  virtual void AdjustForPaste(VYXISpecObject_var& target) = 0;
  /// What the element points at: the objects that travel with it, and those that stay.
  virtual HRESULT GetPointedElements(VYXListValVYXBaseUnknown_var& copied, VYXListValVYXBaseUnknown_var& kept) = 0;
};

VYX_DECLARE_INTERFACE(VYXIDrwEltInView);

/// An element of a view or of a detail.
class VYXIDrwEltInView : public VYXBaseUnknown {
  VYX_INTERFACE(VYXIDrwEltInView)
 public:
  /// The view or detail that holds the element, directly or through sub-sketches; null when none does.
  virtual VYXISpecObject_var GetView() const = 0;
};
