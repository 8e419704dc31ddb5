/*
 * Registers the interfaces for standard properties, their associations and GVS components in one
 * place, apart from the classes that implement them.
 */
#include <VYXIDftComponentWithGVSCCP.h>
#include <VYXIDftGVSOverloadOwner.h>
#include <VYXIDftStdPropsAssocStorage.h>
#include <VYXIDftStdPropsAssocsManager.h>

VYX_REGISTER_INTERFACE(VYXIDftStdPropertiesBase);
VYX_REGISTER_INTERFACE(VYXIDftStdPropsAssocItem);
VYX_REGISTER_INTERFACE(VYXIDftStdPropsAssocStorage);
VYX_REGISTER_INTERFACE(VYXIDftStdPropsAssocsManager);
VYX_REGISTER_INTERFACE(VYXIDftComponentWithGVSCCP);
VYX_REGISTER_INTERFACE(VYXIDftGVSOverloadOwner);
