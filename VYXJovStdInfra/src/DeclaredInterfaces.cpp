/*
 * Registers three interfaces of the drafting standard infrastructure, one macro call for each.
 */
#include <VYXIDftManagedStdSwitcher.h>
#include <VYXIJovStdProvider.h>
#include <VYXIJovStyleProvider.h>

VYX_REGISTER_INTERFACE(VYXIJovStdProvider);
VYX_REGISTER_INTERFACE(VYXIJovStyleProvider);
VYX_REGISTER_INTERFACE(VYXIDftManagedStdSwitcher);
