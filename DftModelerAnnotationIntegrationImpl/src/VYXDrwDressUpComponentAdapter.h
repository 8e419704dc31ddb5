#pragma once

#include <VYXIJovPrivateViewElt.h>

/// Base of the extensions of the annotations that belong in a dress-up.
class VYXDrwDressUpComponentAdapter : public VYXIJovPrivateViewElt {
 public:
  HRESULT AddInView(VYXIView* view) override;
  HRESULT AddInObject(IUnknown* object) override;

 protected:
  /// Hands the annotation to the operation of the dress-up that takes its kind.
  HRESULT Register(VYXIDrwDressUp* dressUp, HRESULT (VYXIDrwDressUp::*add)(const VYXISpecObject_var&));
};
