#pragma once

#include <VYXModifyFramingDefinition.h>

class VYXIDftViewMakeUp;

/// Tells the visualisation that a drafting object changed. A null object gives E_INVALIDARG.
class VYX_TAVREL_EXPORT VYXKzoVisuEventsToolbox {
 public:
  static HRESULT DispatchModify(IUnknown* object, const GUID& iid);
  static HRESULT DispatchModifyFormat(IUnknown* object);
  static HRESULT DispatchModifyViewFrameStatus(IUnknown* object);
  /// The make-up that places the object may be null.
  static HRESULT DispatchModifyPositionMatrix(IUnknown* object, VYXIDftViewMakeUp* makeUp,
                                              VYXModifyPositionMatrix::MPModificationKind kind);

  // These two answer S_OK whether or not the notification could be sent.
  static HRESULT DispatchModifyFramingDefinition(IUnknown* object, VYXModifyFramingDefinition::ModificationKind kind);
  static HRESULT DispatchModifyStatus(IUnknown* object);
};
