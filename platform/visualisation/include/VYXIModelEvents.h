#pragma once

#include <VYXModify.h>

VYX_DECLARE_INTERFACE(VYXIModelEvents);

/// Publishes model notifications, and passes on those of the objects connected under it. Every feature answers it.
/// Connections last for the session and keep nothing alive.
class VYXIModelEvents : public VYXBaseUnknown {
  VYX_INTERFACE(VYXIModelEvents)
 public:
  /// The event to subscribe to with AddCallback; its notification is a VYXModelNotification.
  static constexpr const char* kEvent = "ModelEvent";

  /// Tells the subscribers of this object, then once each those of every object that it is connected under.
  virtual void Dispatch(VYXModelNotification& notification) = 0;
  /// Connects a child under this object. E_INVALIDARG for one that has no model events.
  virtual HRESULT ConnectTo(IUnknown* child) = 0;
};

/// The model events of a feature; derive an extension from it to give them to another type.
class VYX_EXPORT VYXExtIModelEvents : public VYXIModelEvents {
  VYX_CLASS(VYXExtIModelEvents, VYXIModelEvents)
 public:
  void Dispatch(VYXModelNotification& notification) override;
  HRESULT ConnectTo(IUnknown* child) override;
};

VYX_DECLARE_INTERFACE(VYXISpecEvents);

/// Lets a feature follow another that it is defined by. Every feature answers it.
class VYXISpecEvents : public VYXBaseUnknown {
  VYX_INTERFACE(VYXISpecEvents)
 public:
  /// From now on this feature passes on the model notifications of the other.
  virtual HRESULT ConnectTo(const VYXISpecEvents_var& source) = 0;
};
