#pragma once

// What the reordering of sheets and that of views have in common.

#include <VYXIDftReorder.h>

/// The children, with the moved ones taken out and put, in their own order, just after the target when `after` is
/// non-zero, or else just before it.
VYXListValVYXISpecObject_var MoveAround(const VYXListValVYXISpecObject_var& children,
                                        const VYXListValVYXISpecObject_var& moved, const VYXBaseUnknown_var& target,
                                        unsigned char after);

/// S_OK when there is something to move and the target is another object, which that owner reorders; otherwise S_FALSE.
HRESULT ValidateTarget(const VYXListValVYXISpecObject_var& moved, const VYXBaseUnknown_var& target,
                       const IUnknown* owner);

/// Appends those of the children that say they can be moved.
void AppendReorderable(const VYXListValVYXISpecObject_var& children, VYXListValVYXISpecObject_var& reorderable);

bool ContainsAll(const VYXListValVYXISpecObject_var& list, const VYXListValVYXISpecObject_var& items);
