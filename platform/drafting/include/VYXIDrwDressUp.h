#pragma once

#include <VYXISpecObject.h>

VYX_DECLARE_INTERFACE(VYXIDrwDressUp);

/// Holds the annotations of a view or sub-sketch as its components. Adding one that has a father gives E_FAIL.
class VYXIDrwDressUp : public VYXBaseUnknown {
  VYX_INTERFACE(VYXIDrwDressUp)
 public:
  /// Appends the annotations that answer the interface, kind by kind.
  virtual HRESULT ListComponents(const IID& iid, VYXListValVYXISpecObject_var& components) const = 0;

  virtual HRESULT AddDimension(const VYXISpecObject_var& dimension) = 0;
  /// Texts, and the annotations that are built on one.
  virtual HRESULT AddText(const VYXISpecObject_var& text) = 0;
  /// Arrows and leaders.
  virtual HRESULT AddArrow(const VYXISpecObject_var& arrow) = 0;
  /// Centre lines, axis lines and threads.
  virtual HRESULT AddAxisLine(const VYXISpecObject_var& line) = 0;
  virtual HRESULT AddDimensionSystem(const VYXISpecObject_var& system) = 0;

  /// The text that shows the view's name and scale; S_FALSE, with a null text, when there is none.
  virtual HRESULT GetViewText(VYXBaseUnknown_var& text) const = 0;
  /// E_FAIL when there is one already.
  virtual HRESULT AddViewText(const VYXISpecObject_var& text) = 0;
};
