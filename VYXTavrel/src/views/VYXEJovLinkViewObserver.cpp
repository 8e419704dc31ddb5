#include <VYXIJovLinkViewObserver.h>
#include <VYXJovViewToolbox.h>

/// Links a view of a 2D layout anew when its reference changes.
class VYXEJovLinkViewObserver final : public VYXIJovLinkViewObserver {
  VYX_CLASS(VYXEJovLinkViewObserver, VYXIJovLinkViewObserver)
 public:
  void OnReferenceViewChanged() override { VYXJovViewToolbox::UpdateViewLink(this); }
};

VYX_CODE_EXTENSION(VYXEJovLinkViewObserver, "View2DL");
VYX_BIND_BOA(VYXIJovLinkViewObserver, VYXEJovLinkViewObserver);
