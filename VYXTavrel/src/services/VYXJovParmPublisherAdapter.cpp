#include <VYXIAlias.h>
#include <VYXJovParmPublisherAdapter.h>
#include <VYXKzoPrivateSpecToolbox.h>

namespace {

VYXTrace trace("DRW_PARMPUB", "VYXIParmPublisher for Drafting");

void DumpChildren(const VYXListValVYXISpecObject_var& children) {
  const VYXJovTraIndent deeper;
  for (const VYXISpecObject_var& child : children) {
    if (child) VYX_TRACE_LINE(trace, "%sobj=%s @=0x%x \n", __VYXJovAliasName(child), child);
  }
}

}  // namespace

void VYXJovParmPublisherAdapter::GetDirectChildren(const char* interfaceName, VYXListValVYXISpecObject_var& children) {
  VYX_TRACE_SCOPE(trace, "VYXJovParmPublisherAdapter::GetDirectChildren", "obj=%s intf=%s \n", __VYXJovAliasName(this),
                  interfaceName);
  VYXKzoPrivateSpecToolbox::ListComponents(this, interfaceName, children);
  if (!trace.IsActive()) return;
  VYX_TRACE_LINE(trace, "%s*** DUMP DIRECT CHILDREN: obj=%s intf=%s ******\n", __VYXJovAliasName(this), interfaceName);
  DumpChildren(children);
  VYX_TRACE_LINE(trace, "%s*********\n");
}

void VYXJovParmPublisherAdapter::GetAllChildren(const char*, VYXListValVYXISpecObject_var&) {
  VYX_FAIL("VYXJovParmPublisherAdapter::GetAllChildrennot must not be called");
}

VYXAttrKey VYXJovParmPublisherAdapter::CompAttrKey(bool create) {
  VYX_TRACE_SCOPE(trace, "VYXJovParmPublisherAdapter::CompAttrKey", "obj=%s iCreateAttr=%s \n", __VYXJovAliasName(this),
                  create ? "TRUE" : "FALSE");
  const VYXISpecObject_var feature(this);
  VYX_REQUIRE_HANDLE(feature, nullptr);
  if (const VYXAttrKey key = feature->GetAttrKey("_FtrList"); key != nullptr || !create) return key;
  VYX_TRACE_LINE(trace, "%s*** CREATION ATTRIBUT _FtrList *** \n");
  return feature->AddAttribute("_FtrList", VYXAttrKind::List, VYXAttrKind::Component);
}
