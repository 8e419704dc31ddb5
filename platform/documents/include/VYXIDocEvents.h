#pragma once

#include <VYXEvents.h>
#include <VYXList.h>

VYX_DECLARE_INTERFACE(VYXIDocEvents);

/// Every document answers it.
class VYXIDocEvents : public VYXBaseUnknown {
  VYX_INTERFACE(VYXIDocEvents)
 public:
  /// Sent before an undo or redo changes the document, with a VYXSpecNotification. What a subscriber changes in the
  /// model is taken back: the replay decides the state that follows.
  static constexpr const char* kBeforeUndoRedo = "BeforeUndoRedo";
  /// Sent afterwards, without notification.
  static constexpr const char* kAfterUndoRedo = "AfterUndoRedo";

  virtual VYXBaseUnknown_var GetPublisher() const = 0;
};

/// Names the features that an undo or redo is about to destroy.
class VYX_EXPORT VYXSpecNotification : public VYXNotification {
  VYX_CLASS(VYXSpecNotification, VYXNotification)
 public:
  explicit VYXSpecNotification(VYXListValVYXBaseUnknown_var path) : path_(std::move(path)) {}

  /// Null when it destroys none.
  const VYXListValVYXBaseUnknown_var* GivePath() const { return path_.IsEmpty() ? nullptr : &path_; }

 private:
  VYXListValVYXBaseUnknown_var path_;
};
