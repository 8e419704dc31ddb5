#pragma once

#include <VYXDrwViewType.h>
#include <VYXIDrwDressUp.h>
#include <VYXIViewNameOwner.h>

VYX_DECLARE_HANDLE(VYXISheet);
VYX_DECLARE_INTERFACE(VYXIView);

/// A view, as the drafting libraries see it. A detail is one too. What a view lacks is answered as null.
class VYXIView : public VYXBaseUnknown {
  VYX_INTERFACE(VYXIView)
 public:
  /// Untyped for a view that was given no type.
  virtual VYXDrwViewType GetViewType() const = 0;
  virtual VYXISheet_var GetSheet() const = 0;
  /// Whether it is the current view of its sheet.
  virtual bool IsCurrent() const = 0;
  /// Whether nothing in it is generated from a 3D model.
  virtual bool IsPureInteractive() const = 0;

  virtual VYXIViewName_var GetViewName() const = 0;
  /// The parameter that holds the displayed name.
  virtual VYXIHuxParm_var GetNameParameter() const = 0;

  virtual VYXIDrwDressUp_var GetDressUp() const = 0;
  /// Makes the dress-up a component of the view.
  virtual HRESULT SetDressUp(const VYXIDrwDressUp_var& dressUp) = 0;

  /// The callouts that stand for this view in other views.
  virtual VYXListValVYXISpecObject_var GetCallouts() const = 0;
  /// What is shown in the view besides its geometry, dittos, pictures and annotations: its embedded objects.
  virtual VYXListValVYXISpecObject_var GetEmbeddedElements() const = 0;
};

// A feature that derives one view from another is the father of the derived view, and answers one of these.

VYX_DECLARE_INTERFACE(VYXISection);

class VYXISection : public VYXBaseUnknown {
  VYX_INTERFACE(VYXISection)
 public:
  /// The view whose make-up places the section.
  virtual VYXBaseUnknown_var GetPlacedView() const = 0;
};

VYX_DECLARE_INTERFACE(VYXIDetail);

class VYXIDetail : public VYXBaseUnknown {
  VYX_INTERFACE(VYXIDetail)
 public:
  /// The view whose make-up places the enlarged detail.
  virtual VYXBaseUnknown_var GetPlacedView() const = 0;
};

VYX_DECLARE_INTERFACE(VYXIProjection);

class VYXIProjection : public VYXBaseUnknown {
  VYX_INTERFACE(VYXIProjection)
 public:
  /// The view whose make-up places the projection.
  virtual VYXBaseUnknown_var GetPlacedView() const = 0;
};

VYX_DECLARE_INTERFACE(VYXIDrwCallout);

/// Marks the annotation that shows, in one view, where another was taken.
class VYXIDrwCallout : public VYXBaseUnknown {
  VYX_INTERFACE(VYXIDrwCallout)
};
