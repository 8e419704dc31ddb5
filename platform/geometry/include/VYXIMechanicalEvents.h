#pragma once

#include <VYXHandle.h>

#include <string_view>

VYX_DECLARE_INTERFACE(VYXIMechanicalMethods);

/// Answered by a feature that wants to know when it is switched on or off.
class VYXIMechanicalMethods : public VYXBaseUnknown {
  VYX_INTERFACE(VYXIMechanicalMethods)
 public:
  virtual void OnActivated() = 0;
  virtual void OnInactivated() = 0;
};

VYX_DECLARE_INTERFACE(VYXIMechanicalEvents);

/// Routes the events of a container's features to their methods. Every container answers it.
class VYXIMechanicalEvents : public VYXBaseUnknown {
  VYX_INTERFACE(VYXIMechanicalEvents)
 public:
  enum class Event { Activate, Inactivate };
  using Method = void (VYXIMechanicalMethods::*)();

  /// Registers a route under the name of an interface; it replaces the event's earlier route of that name.
  virtual void Route(Event event, Method method, std::string_view interfaceName) = 0;
  virtual void RemoveRoutes(std::string_view interfaceName) = 0;
  /// Calls the routed methods on the feature, if it has them.
  virtual void Raise(Event event, IUnknown* feature) = 0;
};
