#pragma once

#include <VYXIDftAggregatedObject.h>

VYX_DECLARE_INTERFACE(VYXIDrwPicture);

/// Marks a picture, a feature of the start-up "DrwPicture".
class VYXIDrwPicture : public VYXBaseUnknown {
  VYX_INTERFACE(VYXIDrwPicture)
};

VYX_DECLARE_INTERFACE(VYXIDrwPictureOwner);

/// The family of the pictures that are drawn in a view's sketch. Every view answers it.
class VYXIDrwPictureOwner : public VYXIDftFamilyOwner {
  VYX_DERIVED_INTERFACE(VYXIDrwPictureOwner, VYXIDftFamilyOwner)
};

template <class C>
using TIE_VYXIDrwPictureOwner = VYXDftFamilyOwnerTie<VYXIDrwPictureOwner, C>;
