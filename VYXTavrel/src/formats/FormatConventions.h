#pragma once

// Under a standard below version 60 a format stores the sizes that its sheet shows. From 60 on it stores the long side
// first, whatever its orientation.

#include <VYXIKzoPrivateDrwFormat.h>
#include <VYXISpecObject.h>

/// Exchanges the width and the height. A failure changes neither.
HRESULT SwapFormatSizes(VYXIKzoPrivateDrwFormat& format);

/// Whether it is a portrait format under the older convention. Sizes trade places on their way between a format that
/// is and one that is not.
bool StoresUpright(VYXIKzoPrivateDrwFormat& format);

/// After the sizes of a format went into a sheet's copy: turns them as the copy stores them.
HRESULT TurnCopiedSizes(VYXIKzoPrivateDrwFormat& source, VYXIKzoPrivateDrwFormat& copy);

/// Converts the copies of all the sheets of a drawing, hidden ones included. One that fails is logged, stops none of
/// the others and makes the result E_FAIL.
HRESULT ConvertSheetFormats(const VYXISpecObject_var& drawing, HRESULT (VYXIKzoPrivateDrwFormat::*convert)());
