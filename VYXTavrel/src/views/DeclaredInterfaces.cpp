#include <VYXIDftRuntimeInit.h>
#include <VYXIDftViewMakeUpOwner.h>
#include <VYXIJovApplicativeRemoveLock.h>
#include <VYXIJovDelegatePosition2D.h>
#include <VYXIJovDispatchVisuEvent.h>
#include <VYXIJovLinkViewObservable.h>
#include <VYXIJovPrivateViewElt.h>
#include <VYXIJovSetVersion.h>
#include <VYXIJovViewBox.h>
#include <VYXIJovViewFactory.h>
#include <VYXIJovViewPositioningLink.h>

VYX_REGISTER_INTERFACE(VYXIDftRuntimeInit);
VYX_REGISTER_INTERFACE(VYXIDftViewMakeUpOwner);
VYX_REGISTER_INTERFACE(VYXIJovApplicativeRemoveLock);
VYX_REGISTER_INTERFACE(VYXIJovDelegatePosition2D);
VYX_REGISTER_INTERFACE(VYXIJovDispatchVisuEvent);
VYX_REGISTER_INTERFACE(VYXIJovLinkViewObservable);
VYX_REGISTER_INTERFACE(VYXIJovLinkViewObserver);
VYX_REGISTER_INTERFACE(VYXIJovPrivateViewElt);
VYX_REGISTER_INTERFACE(VYXIJovSetVersion);
VYX_REGISTER_INTERFACE(VYXIJovViewBox);
VYX_REGISTER_INTERFACE(VYXIJovViewFactory);
VYX_REGISTER_INTERFACE(VYXIJovViewPositioningLink);
