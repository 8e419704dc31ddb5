#pragma once

#include <VYXRichAppUndoExt.h>

namespace platform {

/// Runs the applicative undo of a feature that the replay of a transaction has brought back.
void RunAppUndo(VYXBaseUnknown& feature, int transaction, VYXUndoMode mode);

}  // namespace platform
