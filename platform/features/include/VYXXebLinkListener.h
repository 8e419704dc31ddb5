#pragma once

#include <VYXISpecObject.h>

class VYXXebLinkEventContext {
 public:
  explicit VYXXebLinkEventContext(VYXISpecObject_var feature) : feature_(std::move(feature)) {}

  /// The instance whose link to its reference the event is about.
  VYXISpecObject_var GetSpecObject() const { return feature_; }

 private:
  VYXISpecObject_var feature_;
};

/// Follows the links from instances to references in other documents.
class VYX_EXPORT VYXXebLinkListener : public VYXBaseUnknown {
  VYX_CLASS(VYXXebLinkListener, VYXBaseUnknown)
 public:
  /// The reference has synchronised its instances, but for this one.
  virtual void OnLinkOutdated(const VYXXebLinkEventContext&) {}
};

/// The feature modeler's part of the session. A listener hears of the instances of one type in the containers of one
/// type; it is not kept alive.
class VYX_EXPORT VYXXebSession {
 public:
  /// E_FAIL without a session, or when the listener is registered for those types already.
  static HRESULT RegisterReferenceLinkListener(VYXXebLinkListener* listener, std::string_view containerType,
                                               std::string_view featureType);
  /// E_FAIL when it is not.
  static HRESULT UnregisterReferenceLinkListener(VYXXebLinkListener* listener, std::string_view containerType,
                                                 std::string_view featureType);
};
