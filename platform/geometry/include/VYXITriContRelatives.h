#pragma once

// A container of features, the container of their geometry and that of their topology form a trilogy. Drafting, mirror
// and part containers answer both interfaces.

#include <VYXIContainer.h>

VYX_DECLARE_INTERFACE(VYXITriContAccess, "38195A8A-331B-11D4-947C-0004AC961C60");

class VYXITriContAccess : public VYXBaseUnknown {
  VYX_INTERFACE(VYXITriContAccess)
 public:
  struct Trilogy {
    VYXIContainer_var features;
    VYXIContainer_var geometry;  ///< Null when it is missing, like the next.
    VYXIContainer_var topology;
  };

  /// The other two are sub-containers of this one, or else lie beside it.
  virtual Trilogy GetContainers() const = 0;
};

VYX_DECLARE_INTERFACE(VYXITriContRelatives, "C50F7C36-3577-11D4-947C-0004AC961C60");

class VYXITriContRelatives : public VYXBaseUnknown {
  VYX_INTERFACE(VYXITriContRelatives)
 public:
  /// Records for this session that the three belong together. E_FAIL when one of them is missing.
  virtual HRESULT AddAssociation() = 0;
  virtual bool IsAssociated() const = 0;
};
