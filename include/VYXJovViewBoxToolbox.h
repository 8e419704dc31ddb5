#pragma once

#include <VYXIJovViewBox.h>
#include <VYXJovViewBox.h>

/// Creates views-box components and computes with them.
class VYX_TAVREL_EXPORT VYXJovViewBoxToolbox {
 public:
  using Side = VYXDrwViewEnum::VYXDrwViewSide;

  /// Hands out a default box, with the only reference on it.
  static HRESULT CreateJovViewBoxParam(VYXIJovViewBox** box);

  // Each answers as the operation of VYXJovViewBox does, or E_FAIL when the component's values make no box.
  static HRESULT GetPlaneFromProjectionType(VYXIJovViewBox* box, VYXDrwViewType type, VYXMathPlane& plane);
  static HRESULT GetPrimaryViewProp(VYXIJovViewBox* box, VYXDrwViewType& type, VYXMathPlane& plane);
  static HRESULT GetRelatedViewType(VYXIJovViewBox* box, VYXDrwViewType type, Side side, VYXDrwViewType& related);
  static HRESULT GetRelatedViewProp(VYXIJovViewBox* box, VYXDrwViewType type, Side side, VYXDrwViewType& related,
                                    VYXMathPlane& plane);

  /// Makes the view on the top, bottom, left or right side of the primary view the primary one. The box stays in place.
  static HRESULT SelectPrimaryView(VYXIJovViewBox* box, Side side);

 private:
  static HRESULT ExtractViewBox(VYXIJovViewBox* box, VYXJovViewBox& value);
  template <class Query>
  static HRESULT Ask(VYXIJovViewBox* box, Query query);
};
