#pragma once

#include <VYXDrwViewType.h>
#include <VYXIDrwViewTextAccess.h>

/// Base of the extension that finds and creates the name text of a type of view. Background, main, untyped and
/// pure-sketch views get none: AddViewText answers E_UNEXPECTED.
class VYX_TAVREL_EXPORT VYXEViewAdapterViewTextAccess : public VYXIDrwViewTextAccess {
  VYX_CLASS(VYXEViewAdapterViewTextAccess, VYXIDrwViewTextAccess)
 public:
  HRESULT GetViewText(VYXBaseUnknown_var& text) override;
  HRESULT AddViewText() override;

 protected:
  /// The view that holds the text; it answers VYXIView and VYXIDrwAnnotationFactory.
  virtual VYXBaseUnknown_var GetTextView() = 0;
  /// The type of the view from which the other projections are taken.
  virtual VYXDrwViewType GetPrincipalViewType() = 0;
  /// The view's own type.
  virtual VYXDrwViewType GetTextViewType() = 0;
};
