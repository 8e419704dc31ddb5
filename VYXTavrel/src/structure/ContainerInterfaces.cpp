// The interfaces that the library declares for drafting containers and the life of their objects.

#include <VYXIDrwContInfraUIAppUndo.h>
#include <VYXIDrwLifeObservable.h>
#include <VYXIDrwLifeObserver.h>
#include <VYXIDrwModelHandler.h>

VYX_REGISTER_INTERFACE(VYXIDrwContInfraUIAppUndo);
VYX_REGISTER_INTERFACE(VYXIDrwLifeObservable);
VYX_REGISTER_INTERFACE(VYXIDrwLifeObserver);
VYX_REGISTER_INTERFACE(VYXIDrwModelHandler);
