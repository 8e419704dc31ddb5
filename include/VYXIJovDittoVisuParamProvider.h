#pragma once

#include <VYXHandle.h>

VYX_DECLARE_INTERFACE(VYXIJovDittoVisuParamProvider, "CE383EBF-3AF8-45CD-A658-E9F39CAD5558");

/// The visualisation priority of dittos, 0 until it is set. A drawing answers it, and so does each ditto.
class VYXIJovDittoVisuParamProvider : public VYXBaseUnknown {
  VYX_INTERFACE(VYXIJovDittoVisuParamProvider)
 public:
  virtual HRESULT SetVisuPriority(int priority) = 0;
  virtual HRESULT GetVisuPriority(int& priority) = 0;
};
