#pragma once

#include <VYXIInstance.h>

/// Base of the extension through which a drafting feature shows its components in the knowledge tree. Bind
/// VYXIParmPublisher to the derived class through its forwarder.
class VYX_TAVREL_EXPORT VYXJovParmPublisherAdapter : public VYXHuxInstanceAdapter {
 public:
  void GetDirectChildren(const char* interfaceName, VYXListValVYXISpecObject_var& children) override;
  /// Not supported: it fails a check and leaves the list alone.
  void GetAllChildren(const char* interfaceName, VYXListValVYXISpecObject_var& children) override;

 protected:
  /// The attribute "_FtrList". When the feature lacks it, it is added if `create` says so; otherwise the key is null.
  VYXAttrKey CompAttrKey(bool create) override;
};
