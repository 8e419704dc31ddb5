#pragma once

#include <VYXIDrwElement.h>

/// Base of the paste extensions of drafting elements: it repairs nothing and points at nothing.
class VYX_TAVREL_EXPORT VYXDrwElement : public VYXIDrwElement {
 public:
  void AdjustForPaste(VYXISpecObject_var& target) override;
  /// Empties both lists.
  HRESULT GetPointedElements(VYXListValVYXBaseUnknown_var& copied, VYXListValVYXBaseUnknown_var& kept) override;
};
