#pragma once

#include <VYXIView.h>

VYX_DECLARE_INTERFACE(VYXIJovPrivateViewElt, "D01814D7-EC54-479A-92A9-AE142B7D64DF");

/// Lets an annotation or a picture that has no father yet register itself where its type belongs.
class VYXIJovPrivateViewElt : public VYXBaseUnknown {
  VYX_INTERFACE(VYXIJovPrivateViewElt)
 public:
  virtual HRESULT AddInView(VYXIView* view) = 0;
  virtual HRESULT AddInDressUp(VYXIDrwDressUp* dressUp) = 0;
  /// For an annotation the object must be a view; a picture becomes an element of any feature.
  virtual HRESULT AddInObject(IUnknown* object) = 0;
};
