/*
 * Stores the lock of a view as a Boolean attribute on the view's own spec object and reads it back
 * from there.
 */
#include <VYXIDrwLock.h>
#include <VYXISpecObject.h>
#include <VYXJovSpecsTreeToolbox.h>

#include "ModuleGlobals.h"

/// Keeps a view's lock in an attribute that the first write adds.
class VYXDrwLock final : public VYXBaseUnknown {
  VYX_CLASS(VYXDrwLock, VYXBaseUnknown)
 public:
  HRESULT SetLock(bool locked, const VYXUnicodeString&) {
    if (const VYXISpecObject_var view(this); view) {
      const HRESULT written = view->SetBoolean(view->EnsureAttribute(kAttribute, VYXAttrKind::Boolean), locked);
      ReportUnwritten(written, *view, kAttribute, __FILE__, __LINE__);
    }
    // This result is the one the caller gets. A failed write goes to ReportUnwritten instead, and
    // the tree is redrawn all the same.
    return VYXJovSpecsTreeToolbox::RedrawSpecsTreeFromObjectToLeaf(this);
  }

  HRESULT IsLocked(bool& locked, const VYXUnicodeString&) {
    const VYXISpecObject_var view(this);
    if (!view) return E_FAIL;
    // A read only looks the key up and leaves adding the attribute to SetLock.
    locked = view->GetBoolean(view->GetAttrKey(kAttribute));
    return S_OK;
  }

 private:
  static constexpr const char* kAttribute = "Lock";
};

VYX_CODE_EXTENSION(VYXDrwLock, "View", "View2DL");
VYX_BIND_TIE(VYXIDrwLock, VYXDrwLock);
