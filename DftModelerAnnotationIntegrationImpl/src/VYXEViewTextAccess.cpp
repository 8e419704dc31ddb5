/*
 * Reads and writes a view's text through the view's dress-up, which both methods fetch anew.
 * Failures found here end in Fail, which reports the place and gives E_UNEXPECTED.
 */
#include <VYXIAnnSet.h>
#include <VYXIView.h>

#include <source_location>

/// The sibling framework's access to a view's text. It reports through the object modeler's assertion service.
class VYXEViewTextAccess final : public VYXIWyvViewTextAccess {
  VYX_CLASS(VYXEViewTextAccess, VYXIWyvViewTextAccess)
 public:
  HRESULT SetText(const VYXBaseUnknown_var& text) override {
    const VYXIDrwDressUp_var dressUp = DressUp();
    const VYXISpecObject_var feature(text);
    if (!dressUp || !feature) return Fail();
    return SUCCEEDED(dressUp->AddText(feature)) ? S_OK : Fail();
  }

  HRESULT GetText(VYXBaseUnknown_var& text) override {
    const VYXIDrwDressUp_var dressUp = DressUp();
    if (!dressUp) return Fail();
    VYXBaseUnknown_var found;
    // Any result but S_OK, S_FALSE included, goes back as it is with no assertion, and text keeps
    // its old value.
    if (const HRESULT result = dressUp->GetViewText(found); result != S_OK) return result;
    if (!found) return Fail();
    text = found;
    return S_OK;
  }

 private:
  // The default argument is evaluated at the call, so the assertion names the line that called
  // Fail, not this one. Callers must pass no argument to keep that.
  static HRESULT Fail(std::source_location place = std::source_location::current()) {
    __OmyAssertionFailed(place.file_name(), static_cast<int>(place.line()));
    return E_UNEXPECTED;
  }

  VYXIDrwDressUp_var DressUp() const {
    const VYXIView_var view(this);
    return view ? view->GetDressUp() : nullptr;
  }
};

VYX_CODE_EXTENSION(VYXEViewTextAccess, "View", "View2DL");
VYX_BIND_BOA(VYXIWyvViewTextAccess, VYXEViewTextAccess);
