/*
 * Registers three interfaces for drawing formats, one macro call for each.
 */
#include <VYXDictionary.h>
#include <VYXIDrwFormatManager.h>
#include <VYXIDrwFormatVisuAppUndo.h>
#include <VYXIKzoPrivateDrwFormat.h>

VYX_REGISTER_INTERFACE(VYXIDrwFormatManager);
VYX_REGISTER_INTERFACE(VYXIDrwFormatVisuAppUndo);
VYX_REGISTER_INTERFACE(VYXIKzoPrivateDrwFormat);
