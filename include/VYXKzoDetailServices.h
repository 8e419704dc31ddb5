#pragma once

#include <VYXI2DDetail.h>
#include <VYXIUnknownList.h>

/// Services on details: their dittos, and their copies in other documents.
class VYX_TAVREL_EXPORT VYXKzoDetailServices {
 public:
  /// Hands out the copy of a detail for the document of the target feature, with a reference for the caller. It is
  /// made on the first request, and again when it has been deleted. The detail's own document is never changed.
  ///
  /// The copy is a local reference in a mirror container. In light-weight mode, and when the target's container holds
  /// a drawing, it is an ordinary detail on that drawing's private sheet.
  static HRESULT CopyExternalDetail(VYXI2DDetail* detail, IUnknown* target, const IID& iid, IUnknown** copy);

  /// The mode is off until it is activated, or until the first copy of a process that has VYX_2DCS2_LA set.
  static void ActivateLightWeightMode();
  static void DeActivateLightWeightMode();
  /// 1 while the mode is on, or else 0.
  static unsigned char IsLightWeightModeActivated();
  /// Deletes the copied details that no ditto uses, and the mirror containers that this leaves empty: `mirrorsRemoved`
  /// is 1 when there were any, or else 0. It creates the private sheet when the drawing has none.
  static HRESULT CleanForLightWeightMode(const VYXBaseUnknown_var& object, unsigned char& mirrorsRemoved);

  /// Appends the instances of a detail that are no local references. E_FAIL for a feature that is no detail.
  static HRESULT GetTrueDittoList(IUnknown* detail, VYXIUnknownList* dittos);
  /// The same, each with a reference for the caller.
  static HRESULT VYXGetDittosFromDetail(VYXI2DDetail* detail, VYXListPtrVYXBaseUnknown& dittos);
};

// Preconditions for bindings. A ditto passes both.

VYX_TAVREL_EXPORT_BY_NAME int VYXDrwDetailPreCond(IUnknown* object);
VYX_TAVREL_EXPORT_BY_NAME int VYXDrwDittoPreCond(IUnknown* object);
