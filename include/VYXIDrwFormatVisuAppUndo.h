#pragma once

#include <VYXHandle.h>

VYX_DECLARE_INTERFACE(VYXIDrwFormatVisuAppUndo, "DAEE230B-1464-4F08-BEE9-670C62E6CFB8");

/// Identifies the extension that redraws a paper format after an undo. The libraries that implement it define its
/// operations.
class VYXIDrwFormatVisuAppUndo : public VYXBaseUnknown {
  VYX_INTERFACE(VYXIDrwFormatVisuAppUndo)
};
