#pragma once

#include <VYXHandle.h>

VYX_DECLARE_INTERFACE(VYXIRedrawEvent);

/// Asks for an object's node of the specification tree to be drawn again. Every feature answers it.
class VYXIRedrawEvent : public VYXBaseUnknown {
  VYX_INTERFACE(VYXIRedrawEvent)
 public:
  /// The events that the object publishes for the two requests, without notification.
  static constexpr const char* kRedraw = "Redraw";
  static constexpr const char* kRedrawBranch = "RedrawBranch";

  virtual void Redraw() = 0;
  /// The node with its sub-tree.
  virtual void RedrawBranch() = 0;
};
