#include <VYXEvents.h>

VYX_IMPLEMENTATION(VYXNotification);
VYX_IMPLEMENTATION(VYXEventSubscriber);

namespace {

struct Subscription {
  VYXCallback id;
  VYXBaseUnknown_WR subscriber;
  std::string event;
  VYXCallbackFunction function;
};

/// The subscriptions to one publisher.
class CallbackManager final : public VYXBaseUnknown {
  VYX_CLASS(CallbackManager, VYXBaseUnknown)
 public:
  static VYXHandle<CallbackManager> Of(IUnknown* publisher) {
    return VYXHandle<CallbackManager>::Adopt(VYXDictionary::Serve<CallbackManager>(VYXBaseUnknown_var(publisher)));
  }

  std::vector<Subscription> subscriptions;
};

VYX_DATA_EXTENSION(CallbackManager, "VYXBaseUnknown");

template <class Predicate>
void RemoveSubscriptions(IUnknown* subscriber, IUnknown* publisher, Predicate matches) {
  if (publisher == nullptr) return;
  std::erase_if(CallbackManager::Of(publisher)->subscriptions, [&](const Subscription& subscription) {
    return subscription.subscriber.GetComponent() == subscriber && matches(subscription);
  });
}

}  // namespace

VYXCallback AddCallback(IUnknown* subscriber, IUnknown* publisher, std::string_view event,
                        VYXCallbackFunction function) {
  static VYXCallback lastId = 0;
  if (subscriber == nullptr || publisher == nullptr) return 0;
  CallbackManager::Of(publisher)->subscriptions.push_back(
      {++lastId, VYXBaseUnknown_WR(subscriber), std::string(event), std::move(function)});
  return lastId;
}

void RemoveCallback(IUnknown* subscriber, IUnknown* publisher, VYXCallback callback) {
  RemoveSubscriptions(subscriber, publisher, [&](const Subscription& s) { return s.id == callback; });
}

void RemoveCallbacksOn(IUnknown* subscriber, IUnknown* publisher, std::string_view event) {
  RemoveSubscriptions(subscriber, publisher, [&](const Subscription& s) { return s.event == event; });
}

void VYXDispatchEvent(IUnknown* publisher, std::string_view event, VYXNotification* notification) {
  if (publisher == nullptr) return;
  const VYXHandle<CallbackManager> manager =
      VYXDictionary::FindKept<CallbackManager>(static_cast<VYXBaseUnknown*>(publisher));
  if (!manager) return;

  // A callback may subscribe or unsubscribe: walk the subscriptions of the start, as far as they still stand.
  std::vector<VYXCallback> due;
  for (const Subscription& subscription : manager->subscriptions) {
    if (subscription.event == event) due.push_back(subscription.id);
  }
  for (const VYXCallback id : due) {
    const auto found = std::ranges::find(manager->subscriptions, id, &Subscription::id);
    if (found == manager->subscriptions.end()) continue;
    if (const VYXBaseUnknown_var subscriber = found->subscriber.Get()) {
      const VYXCallbackFunction function = found->function;
      function(notification, id);
    }
  }
}
