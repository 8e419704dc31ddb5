/*
 * Registers the interfaces that the detail undo and session listener extensions implement.
 */
#include <VYXIDetailElemVisuAppUndo.h>
#include <VYXIDftSessionForLinkListener.h>

VYX_REGISTER_INTERFACE(VYXIDetailElemVisuAppUndo);
VYX_REGISTER_INTERFACE(VYXIDftSessionForLinkListener);
