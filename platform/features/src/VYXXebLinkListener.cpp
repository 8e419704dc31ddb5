#include <VYXSession.h>
#include <VYXXebLinkListener.h>

#include "LinkListeners.h"

VYX_IMPLEMENTATION(VYXXebLinkListener);

namespace {

struct Registration {
  VYXBaseUnknown_WR listener;
  std::string containerType;
  std::string featureType;
};

std::vector<Registration> registrations;

auto Find(VYXXebLinkListener* listener, std::string_view containerType, std::string_view featureType) {
  return std::ranges::find_if(registrations, [&](const Registration& known) {
    return known.listener.Get() == listener && known.containerType == containerType && known.featureType == featureType;
  });
}

}  // namespace

HRESULT VYXXebSession::RegisterReferenceLinkListener(VYXXebLinkListener* listener, std::string_view containerType,
                                                     std::string_view featureType) {
  if (listener == nullptr || VYXSession::GetPtrSession() == nullptr) return E_FAIL;
  if (Find(listener, containerType, featureType) != registrations.end()) return E_FAIL;
  registrations.push_back({VYXBaseUnknown_WR(listener), std::string(containerType), std::string(featureType)});
  return S_OK;
}

HRESULT VYXXebSession::UnregisterReferenceLinkListener(VYXXebLinkListener* listener, std::string_view containerType,
                                                       std::string_view featureType) {
  const auto found = Find(listener, containerType, featureType);
  if (found == registrations.end()) return E_FAIL;
  registrations.erase(found);
  return S_OK;
}

void platform::NotifyLinkOutdated(Feature& instance) {
  // On a copy, since a listener may unregister.
  for (const Registration& known : std::vector(registrations)) {
    const VYXHandle<VYXXebLinkListener> listener(known.listener.Get());
    if (listener && instance.IsAKindOf(known.featureType) &&
        VYXIsOfType(instance.GetFeatContainer(), known.containerType)) {
      listener->OnLinkOutdated(VYXXebLinkEventContext(&instance));
    }
  }
}
