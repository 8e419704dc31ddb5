#pragma once

#include <VYXIDftSheetViews.h>

/// Base of the extension that lists the views of a sheet.
class VYX_TAVREL_EXPORT VYXSheetViewsAdapter : public VYXIDftSheetViews {
 public:
  HRESULT GetViews(VYXListValVYXBaseUnknown_var& views) override;

 protected:
  /// Fails a check unless the list starts with a main view and a background view.
  HRESULT CheckMainAndBackgroundViewsIntegrity(const VYXListValVYXBaseUnknown_var& views);
};
