/*
 * Registers seven interfaces, with one macro call for each and no other logic; an interface added
 * here needs its header above as well as its own call.
 */
#include <VYXIDftAlternativeStream.h>
#include <VYXIDftCacheCompAppUndo.h>
#include <VYXIDftFCOpenPriv.h>
#include <VYXIDrwResultFactory.h>
#include <VYXIDrwResultVisu.h>
#include <VYXIJovApplicativeRemove.h>
#include <VYXIUpgradeDrwUpdate.h>

VYX_REGISTER_INTERFACE(VYXIDftAlternativeStream);
VYX_REGISTER_INTERFACE(VYXIDftCacheCompAppUndo);
VYX_REGISTER_INTERFACE(VYXIDftFCOpenPriv);
VYX_REGISTER_INTERFACE(VYXIDrwResultFactory);
VYX_REGISTER_INTERFACE(VYXIDrwResultVisu);
VYX_REGISTER_INTERFACE(VYXIJovApplicativeRemove);
VYX_REGISTER_INTERFACE(VYXIUpgradeDrwUpdate);
