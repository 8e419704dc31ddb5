#pragma once

#include <VYXISpecObject.h>
#include <VYXMathPoint.h>

VYX_DECLARE_HANDLE(VYXI2DAxis);

/// The catalog of the sketcher's start-ups.
inline constexpr const char* kVYXSketcherCatalog = "Sketcher.feat";
/// A type of feature becomes a sketch by naming this start-up as its super type.
inline constexpr const char* kVYXSketchStartUp = "Sketch";

VYX_DECLARE_INTERFACE(VYXISketch);

/// A plane in space with the elements that are drawn on it.
class VYXISketch : public VYXBaseUnknown {
  VYX_INTERFACE(VYXISketch)
 public:
  /// The lists of components of a sketch: its elements, those of which each ditto has its own, and its OLE sites.
  static constexpr const char* kElements = "_FtrList";
  static constexpr const char* kModifiableElements = "_FtrList2";
  static constexpr const char* kOleSites = "OLESiteList";

  /// Where the sketch lies in space: in the xy plane, until it is put elsewhere.
  virtual HRESULT GetAbsoluteAxisData(VYXMathPoint& origin, VYXMathVector& first, VYXMathVector& second) const = 0;
  virtual HRESULT SetAbsoluteAxisData(const VYXMathPoint& origin, const VYXMathVector& first,
                                      const VYXMathVector& second) = 0;
  /// The elements that stand for the sketch's origin and directions. They are created on the first request.
  virtual VYXI2DAxis_var GetAbsoluteAxis() = 0;
  /// The same, or null while nothing has asked for them.
  virtual VYXI2DAxis_var FindAbsoluteAxis() const = 0;

  virtual VYXListValVYXISpecObject_var GetElements() const = 0;
  /// Takes a feature without father as its last element, and tells its VYXISketchApplPlug.
  virtual HRESULT AddElement(const VYXISpecObject_var& element) = 0;
  /// Tells its VYXISketchApplPlug, then deletes the element. E_FAIL when it is not one of this sketch.
  virtual HRESULT RemoveElement(const VYXISpecObject_var& element) = 0;

  // Whether a sketch is in edition lasts for the session only, and undo does not change it.

  virtual bool IsInEdition() const = 0;
  /// S_FALSE when it is in edition already.
  virtual HRESULT OpenEdition() = 0;
  /// Saves the edition first, if asked to. S_FALSE when it is not in edition.
  virtual HRESULT CloseEdition(bool save = false) = 0;
  /// Deletes the constraints that have lost one of their elements.
  virtual HRESULT Evaluate() = 0;
  /// Shows the present state of the sketch.
  virtual HRESULT SaveEdition() = 0;
};

VYX_DECLARE_INTERFACE(VYXISketchEditor);

/// What commands see of a sketch's edition. Every sketch answers it.
class VYXISketchEditor : public VYXBaseUnknown {
  VYX_INTERFACE(VYXISketchEditor)
 public:
  virtual HRESULT SaveCurrentEdition() = 0;
};

VYX_DECLARE_INTERFACE(VYXISubSketch);

/// Marks a sketch that is an element of another one, and shares its coordinates.
class VYXISubSketch : public VYXBaseUnknown {
  VYX_INTERFACE(VYXISubSketch)
};
