#pragma once

#include <VYXHandle.h>

#include <functional>

/// Base of what an event carries.
class VYX_EXPORT VYXNotification : public VYXBaseUnknown {
  VYX_CLASS(VYXNotification, VYXBaseUnknown)
};

/// Base of plain objects that subscribe to events.
class VYX_EXPORT VYXEventSubscriber : public VYXBaseUnknown {
  VYX_CLASS(VYXEventSubscriber, VYXBaseUnknown)
};

/// Identifies a subscription; 0 is none.
using VYXCallback = int;
using VYXCallbackFunction = std::function<void(VYXNotification* notification, VYXCallback callback)>;

/// Subscribes to an event of the publisher. Neither side is kept alive, and a deleted subscriber is not called.
VYX_EXPORT VYXCallback AddCallback(IUnknown* subscriber, IUnknown* publisher, std::string_view event,
                                   VYXCallbackFunction function);
VYX_EXPORT void RemoveCallback(IUnknown* subscriber, IUnknown* publisher, VYXCallback callback);
VYX_EXPORT void RemoveCallbacksOn(IUnknown* subscriber, IUnknown* publisher, std::string_view event);

/// Calls the event's subscribers in the order of their subscriptions. The notification may be null.
VYX_EXPORT void VYXDispatchEvent(IUnknown* publisher, std::string_view event, VYXNotification* notification);
