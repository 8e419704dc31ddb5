#pragma once

#include <VYXHandle.h>

VYX_DECLARE_INTERFACE(VYXIWyvKTVAnnotationsManager);

/// Looks after how the annotations of a view are displayed.
class VYXIWyvKTVAnnotationsManager : public VYXBaseUnknown {
  VYX_INTERFACE(VYXIWyvKTVAnnotationsManager)
 public:
  /// Has every text of the view shown anew.
  virtual HRESULT ManageTexts() = 0;
  virtual double GetAnnotationScale() = 0;
};

class VYX_EXPORT VYXWyvKTVAnnotationsManagerAdapter : public VYXIWyvKTVAnnotationsManager {
 public:
  HRESULT ManageTexts() override;
};
