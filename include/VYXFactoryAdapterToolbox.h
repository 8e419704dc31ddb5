#pragma once

#include <VYXISpecObject.h>

/// Completes the objects that a factory has just made.
class VYX_TAVREL_EXPORT VYXFactoryAdapterToolbox {
 public:
  /// Gives the container the named standard (none for a null name) and the drawing its formats, then lets the drawing
  /// subscribe. S_OK whenever the drawing ends with formats, even if the standard was refused.
  static HRESULT FinishDrawing(VYXIContainer* container, VYXISpecObject* drawing, const wchar_t* standardName);
  /// Gives a make-up the current layer, its parameters (origin, scale 1, angle 0) and the user's frame visibility.
  /// Every step runs; E_FAIL when one failed.
  static HRESULT FinishViewMakeUp(VYXISpecObject* makeUp);
  /// The same without the parameters.
  static HRESULT FinishSubViewMakeUp(VYXISpecObject* makeUp);
  /// Gives a view the current layer and the current version.
  static HRESULT FinishViewProperties(VYXISpecObject* view);
  /// Gives a make-up new parameters "X" and "Y", and "Scale" and "Angle" where it has none.
  static HRESULT InitViewMakeUpAttr(VYXISpecObject* makeUp, double x, double y, double scale, double angle);

 private:
  static HRESULT InitMakeUpLayer(VYXISpecObject* makeUp);
  static HRESULT InitMakeUpFrameVisibility(VYXISpecObject* makeUp);
  static HRESULT InitializeDrawingStandard(VYXIContainer* container, const VYXUnicodeString& name);
};
