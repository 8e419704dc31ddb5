/*
 * Both preconditions answer 0 for whatever object they are given, null included.
 */
#include <VYXJovPreconditions.h>

int VYXJovDummyPrecond(IUnknown*) { return 0; }

int VYXJovBlockingPrecond(IUnknown*) { return 0; }
