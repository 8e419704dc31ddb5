#pragma once

#include <VYXDrwViewType.h>
#include <VYXISpecObject.h>

VYX_DECLARE_INTERFACE(VYXIDftView);

/// The published interface of a view.
class VYXIDftView : public VYXBaseUnknown {
  VYX_INTERFACE(VYXIDftView)
 public:
  /// E_FAIL, leaving `type` alone, for a view that was given none.
  virtual HRESULT GetViewType(VYXDrwViewType& type) const = 0;
  /// Both answer E_FAIL for a view without make-up.
  virtual HRESULT GetFrameVisibility(bool& visible) const = 0;
  virtual HRESULT SetFrameVisibility(bool visible) = 0;

  /// Hands out the first of the view's applicative extensions that answers the interface; E_FAIL when none does.
  virtual HRESULT GetApplicativeExtension(const IID& iid, IUnknown** extension) const = 0;
  /// Makes a feature of another application, such as the one that generates the view, a component of the view.
  virtual HRESULT AddApplicativeExtension(const VYXISpecObject_var& extension) = 0;
};

VYX_DECLARE_INTERFACE(VYXIDftGenView);

/// Marks the applicative extension that generates a view from a 3D model.
class VYXIDftGenView : public VYXBaseUnknown {
  VYX_INTERFACE(VYXIDftGenView)
};

VYX_DECLARE_INTERFACE(VYXIDftGenContext);

/// Marks the circumstances in which a view is generated.
class VYXIDftGenContext : public VYXBaseUnknown {
  VYX_INTERFACE(VYXIDftGenContext)
};

VYX_DECLARE_INTERFACE(VYXIDftExtractableViewInfo);

class VYXIDftExtractableViewInfo : public VYXBaseUnknown {
  VYX_INTERFACE(VYXIDftExtractableViewInfo)
 public:
  enum class State { Unknown = 0, Outdated = 1, UpToDate = 2, Unreachable = 3 };

  /// How the generated geometry, and the 3D model that it comes from, stand. The context may be null.
  virtual HRESULT GetExtractionStates(const VYXIDftGenContext_var& context, State& geometry, State& model) const = 0;
};
