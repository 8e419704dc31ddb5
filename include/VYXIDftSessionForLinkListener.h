#pragma once

#include <VYXHandle.h>

VYX_DECLARE_INTERFACE(VYXIDftSessionForLinkListener, "BD6141F2-8562-4004-BD16-A80599256908");

/// The session answers it.
class VYXIDftSessionForLinkListener : public VYXBaseUnknown {
  VYX_INTERFACE(VYXIDftSessionForLinkListener)
 public:
  /// From now until the session ends, the details in mirror containers hear, through VYXIDrwLinksEvent, of what
  /// happens to their originals. Further requests change nothing.
  virtual HRESULT StartListeningForLocalRef(VYXBaseUnknown* requester) = 0;
};
