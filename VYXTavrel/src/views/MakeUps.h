#pragma once

#include <VYXDftModelToolbox.h>
#include <VYXIDftViewMakeUp.h>

/// The make-up that places a view, or null.
inline VYXIDftViewMakeUp_var MakeUpOf(IUnknown* view) {
  VYXIDftViewMakeUp_var makeUp;
  if (view != nullptr) VYXDftModelToolbox::FindMakeup(view, makeUp.Out());
  return makeUp;
}

/// The view that a make-up places, or null.
inline VYXIView_var ViewOf(const VYXIDftViewMakeUp_var& makeUp) {
  VYXIView_var view;
  return makeUp && SUCCEEDED(makeUp->GetView(view)) ? view : nullptr;
}
