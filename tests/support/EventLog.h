#pragma once

#include <VYXIModelEvents.h>
#include <VYXIRedrawEvent.h>

/// Collects the model notifications and the redraw requests that some objects publish, for as long as it lives.
class EventLog {
 public:
  EventLog(std::initializer_list<VYXBaseUnknown_var> publishers) {
    for (const VYXBaseUnknown_var& publisher : publishers) {
      AddCallback(subscriber_, publisher, VYXIModelEvents::kEvent, [this](VYXNotification* notification, VYXCallback) {
        events_.push_back(notification->IsA());
        objects_.Append(static_cast<VYXModelNotification*>(notification)->GetObject());
        if (const VYXHandle<VYXModify> modify(notification); modify)
          last_ = VYXHandle<VYXModify>::Adopt(modify->Clone());
      });
      AddCallback(subscriber_, publisher, VYXIRedrawEvent::kRedraw,
                  [this](VYXNotification*, VYXCallback) { events_.push_back(VYXIRedrawEvent::kRedraw); });
    }
  }

  /// The class of each notification, or "Redraw", since the last call.
  std::vector<std::string> Take() { return std::exchange(events_, {}); }
  /// What the notifications were about.
  const VYXListValVYXBaseUnknown_var& Objects() const { return objects_; }
  /// The last modification, if it is of that class.
  template <class Notification>
  VYXHandle<Notification> Last() const {
    return last_;
  }

 private:
  VYXBaseUnknown_var subscriber_ = VYXMake<VYXEventSubscriber>();
  std::vector<std::string> events_;
  VYXListValVYXBaseUnknown_var objects_;
  VYXHandle<VYXModify> last_;
};
