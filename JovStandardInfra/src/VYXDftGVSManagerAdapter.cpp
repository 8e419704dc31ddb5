/*
 * Manages view styles as sets of type kViewStyleType in the document's standard-properties
 * manager. Where GetViewStyle finds a separate object for a name, callers get that object, and
 * ViewStyleAdded and ViewStyleRemoved are told of it; otherwise the sets themselves serve as the
 * styles.
 */
#include <VYXDftGVSManagerAdapter.h>
#include <VYXDftXMLStdPropsProvider.h>

#include "Documents.h"

VYX_IMPLEMENTATION(VYXDftGVSManagerAdapter);

VYXIDftStdPropsManager_var VYXDftGVSManagerAdapter::GetStdPropsManager() const {
  const VYXDocument* document = RequireDocumentOf(this);
  if (document == nullptr) return nullptr;
  const VYXIDftStdPropsManager_var manager(document);
  VYX_CHECK_HANDLE(manager);
  return manager;
}

VYXIDftGVSProperties_var VYXDftGVSManagerAdapter::AddViewStyleProperties(const VYXUnicodeString& name) {
  VYXDftXMLStdPropsProvider provider;
  // Fails for a name that has no standard file, before the document is touched.
  VYX_REQUIRE_OK(provider.InitializeStdPropsProvider(kViewStyleType, name), nullptr);
  const VYXIDftStdPropsManager_var manager = GetStdPropsManager();
  VYX_REQUIRE_HANDLE(manager, nullptr);
  const VYXIDftStdProperties_var set = manager->AddStdProperties(provider);
  VYX_REQUIRE_HANDLE(set, nullptr);

  const VYXBaseUnknown_var own = GetViewStyle(name);
  if (!own) return set;
  ViewStyleAdded(own);
  return own;
}

HRESULT VYXDftGVSManagerAdapter::RemoveViewStyleProperties(VYXIDftGVSProperties* style) {
  VYX_REQUIRE_POINTER(style);
  const VYXIDftStdPropsManager_var manager = GetStdPropsManager();
  VYX_REQUIRE_HANDLE(manager);

  // The style passed in may be the set itself or the separate object that stands for it. In the
  // second case the set is fetched again by name, which is why the handle is checked only after
  // the lookup.
  VYXIDftStdProperties_var set(style);
  const VYXUnicodeString name = style->GetViewStyleName();
  if (const VYXBaseUnknown_var own = GetViewStyle(name)) {
    // Called while the set is still in the document; the manager removes it last.
    ViewStyleRemoved(own);
    set = manager->GetStdProperties({kViewStyleType, name});
  }
  VYX_REQUIRE_HANDLE(set);
  VYX_REQUIRE_OK(manager->RemoveStdProperties(set));
  return S_OK;
}

VYXListValVYXBaseUnknown_var VYXDftGVSManagerAdapter::ListEmbededViewStyles() {
  const VYXIDftStdPropsManager_var manager = GetStdPropsManager();
  VYX_REQUIRE_HANDLE(manager, {});
  const VYXListValVYXBaseUnknown_var sets = manager->ListStdProperties(kViewStyleType);

  VYXListValVYXBaseUnknown_var styles;
  for (const VYXIDftGVSProperties_var set : sets) {
    if (!VYX_CHECK_HANDLE(set)) continue;
    if (const VYXBaseUnknown_var own = GetViewStyle(set->GetViewStyleName())) styles.Append(own);
  }
  // Separate objects replace the sets as soon as one is found: of three sets with no such object,
  // all three come back; if each has one, the three objects do.
  return styles.IsEmpty() ? sets : styles;
}

VYXListValVYXUnicodeString VYXDftGVSManagerAdapter::ListExternalViewStyles() {
  const VYXIDftStdPropsManager_var manager = GetStdPropsManager();
  VYX_REQUIRE_HANDLE(manager, {});
  VYXListValVYXUnicodeString names;
  for (const auto& provider : manager->ListExternalStdPropsProviders(kViewStyleType)) {
    DftStdPropsDescr style;
    // A provider that fails here is reported and left out; the rest are still listed.
    if (VYX_CHECK_POINTER(provider) && VYX_CHECK_OK(provider->GetStdPropsCharacteristics(style))) {
      names.Append(style.name);
    }
  }
  return names;
}
