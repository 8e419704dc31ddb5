#pragma once

#include <VYXIHuxParm.h>

VYX_DECLARE_INTERFACE(VYXIDrwViewTextAccess);

/// The text that shows a view's name and scale.
class VYXIDrwViewTextAccess : public VYXBaseUnknown {
  VYX_INTERFACE(VYXIDrwViewTextAccess)
 public:
  /// S_FALSE, with a null text, when there is none.
  virtual HRESULT GetViewText(VYXBaseUnknown_var& text) = 0;
  /// S_FALSE when there is one already.
  virtual HRESULT AddViewText() = 0;
};

/// What a view text is for. The numbers are stored in drawings.
enum class VYXDrwViewTextKind {
  Principal = 0,
  Projection = 1,
  Auxiliary = 2,
  Section = 3,
  SectionCut = 4,
  Detail = 5,
  Isometric = 6,
  Axonometric = 7,
};

VYX_DECLARE_INTERFACE(VYXIDrwAnnotationFactory);

/// Creates annotations in the view that answers it.
class VYXIDrwAnnotationFactory : public VYXBaseUnknown {
  VYX_INTERFACE(VYXIDrwAnnotationFactory)
 public:
  /// A view text that follows the name, and the scale unless that is null.
  virtual HRESULT CreateViewText(VYXDrwViewTextKind kind, const VYXIHuxParm_var& name, const VYXIHuxParm_var& scale,
                                 VYXBaseUnknown_var& text) = 0;
};

VYX_DECLARE_INTERFACE(VYXIAnn2DPresentationContext);

/// Answered by a view that may be presented elsewhere than on paper.
class VYXIAnn2DPresentationContext : public VYXBaseUnknown {
  VYX_INTERFACE(VYXIAnn2DPresentationContext)
 public:
  enum class Mode {
    OnSheet = 2,
    InSpace = 3,  ///< Among the 3D geometry, where a view has no scale.
  };

  virtual Mode GetPresentationMode() const = 0;
};
