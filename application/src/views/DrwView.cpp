// What every kind of view answers.

#include <VYXDftModelToolbox.h>
#include <VYXIDftFramingDefinition.h>
#include <VYXIDftInheritedViewLock.h>
#include <VYXIDftView.h>
#include <VYXIDftViewMakeUpOwner.h>
#include <VYXIDrwUpdateObservable.h>
#include <VYXIJovSetVersion.h>
#include <VYXISheet.h>
#include <VYXISketch.h>
#include <VYXJovUpdateToolbox.h>
#include <VYXKzoVisuEventsToolbox.h>
#include <VYXPathElement.h>
#include <VYXWyvVisuEventsToolbox.h>

#include "views/Views.h"

// Get() builds the keys at its first call, so this initialisation works whichever source file is
// initialised first.
static const ViewKeys& keys = ViewKeys::Get();

// The result of FindMakeup is not looked at: makeUp starts null and stays null unless the call
// fills it, so callers test the returned feature instead.
VYXISpecObject_var MakeUpFeatureOf(const VYXBaseUnknown* view) {
  VYXIDftViewMakeUp_var makeUp;
  VYXDftModelToolbox::FindMakeup(view->GetImpl(), makeUp.Out());
  return makeUp;
}

bool IsViewLocked(const VYXBaseUnknown* view) {
  int locked = 0;
  // The status is preset to 0, so a call that leaves it untouched reads as not locked.
  VYXJovUpdateToolbox::GetLockStatus(view->GetImpl(), locked);
  return locked != 0;
}

// Keeps a type that was never stored apart from a stored one, and the callers choose what its
// absence means: DrwView answers Untyped, DrwPublishedView fails, and CanBeClipped lets the view
// be clipped.
static std::optional<VYXDrwViewType> StoredType(const VYXISpecObject& view) {
  const VYXAttrKey key = VYXKeySetDraftCatalog::GetKeyViewType();
  return view.IsValuated(key) ? std::optional(static_cast<VYXDrwViewType>(view.GetInteger(key))) : std::nullopt;
}

// Holds no state of its own: the answers are read afresh from the feature, its sheet or its
// extensions, so keeping the instance cannot make them stale. A data member added here would lose
// that.
class DrwView final : public VYXIView {
  VYX_CLASS(DrwView, VYXIView)
 public:
  VYXDrwViewType GetViewType() const override { return StoredType(*FeatureOf(this)).value_or(VYXDrwViewType::Untyped); }
  VYXISheet_var GetSheet() const override { return FeatureOf(this)->GetFather(); }
  bool IsCurrent() const override {
    const VYXISheet_var sheet = GetSheet();
    return sheet && sheet->GetCurrentView() == this;
  }
  // Interactive means that no applicative extension answers VYXIDftGenView. The question goes
  // through GetApplicativeExtension below, so a view without extensions is interactive.
  bool IsPureInteractive() const override {
    VYXIDftGenView_var generator;
    return FAILED(VYXIDftView_var(this)->GetApplicativeExtension(IID_VYXIDftGenView, generator.Out()));
  }

  VYXIViewName_var GetViewName() const override { return FeatureOf(this)->GetSpecObject(keys.viewName); }
  VYXIHuxParm_var GetNameParameter() const override { return FeatureOf(this)->GetSpecObject(keys.name); }

  VYXIDrwDressUp_var GetDressUp() const override { return FeatureOf(this)->GetSpecObject(keys.dressUp); }
  HRESULT SetDressUp(const VYXIDrwDressUp_var& dressUp) override {
    return FeatureOf(this)->SetSpecObject(keys.dressUp, dressUp);
  }

  VYXListValVYXISpecObject_var GetCallouts() const override { return FeatureOf(this)->GetSpecObjects(keys.callouts); }
  VYXListValVYXISpecObject_var GetEmbeddedElements() const override {
    const VYXISpecObject_var view = FeatureOf(this);
    // kOleSites names an attribute and ViewKeys has no key for it, so the key is looked up on the
    // view itself.
    return view->GetSpecObjects(view->GetAttrKey(VYXISketch::kOleSites));
  }
};

// Kept, because it is what a view is asked for most.
VYX_CACHE_EXTENSION(DrwView, "DrwViewBase");
// Written out because EXTEND_EVERY_VIEW would declare a plain code extension, where this class is
// a cached one. The ditto condition has to be repeated for that reason.
VYX_BIND_BOA_IF(VYXIView, DrwView, VYXIsNoDitto);

// Absence is reported through the HRESULT: without a stored type, or without a make-up, the two
// getters return E_FAIL and leave the caller's variable as it was.
class DrwPublishedView final : public VYXIDftView {
  VYX_CLASS(DrwPublishedView, VYXIDftView)
 public:
  HRESULT GetViewType(VYXDrwViewType& type) const override {
    const std::optional<VYXDrwViewType> stored = StoredType(*FeatureOf(this));
    if (stored) type = *stored;
    return stored ? S_OK : E_FAIL;
  }

  HRESULT GetFrameVisibility(bool& visible) const override {
    const VYXIDftViewMakeUp_var makeUp(MakeUpFeatureOf(this));
    if (makeUp) visible = makeUp->IsFrameVisible();
    return makeUp ? S_OK : E_FAIL;
  }
  HRESULT SetFrameVisibility(bool visible) override {
    const VYXIDftViewMakeUp_var makeUp(MakeUpFeatureOf(this));
    return makeUp ? makeUp->SetFrameVisibility(visible) : E_FAIL;
  }

  HRESULT GetApplicativeExtension(const IID& iid, IUnknown** result) const override {
    if (result == nullptr) return E_INVALIDARG;
    *result = nullptr;
    // The first extension in list order that answers the interface wins; a later one that answers
    // it too is not reached.
    for (const VYXISpecObject_var& extension : FeatureOf(this)->GetSpecObjects(keys.extensions)) {
      if (SUCCEEDED(VYXQueryInto(extension, iid, result))) return S_OK;
    }
    return E_FAIL;
  }
  HRESULT AddApplicativeExtension(const VYXISpecObject_var& extension) override {
    return FeatureOf(this)->InsertSpecObject(keys.extensions, extension, 0);
  }
};

EXTEND_EVERY_VIEW(VYXIDftView, DrwPublishedView);

class DrwViewMakeUpOwner final : public VYXIDftViewMakeUpOwner {
  VYX_CLASS(DrwViewMakeUpOwner, VYXIDftViewMakeUpOwner)
 public:
  VYXIDftViewMakeUp_var GetViewMakeUp() override { return MakeUpFeatureOf(this); }
};

EXTEND_EVERY_VIEW(VYXIDftViewMakeUpOwner, DrwViewMakeUpOwner);

// Hands out the same make-up as DrwViewMakeUpOwner, to callers that know the view by another
// interface.
class DrwWyvViewMakeUp final : public VYXIWyvViewMakeUp {
  VYX_CLASS(DrwWyvViewMakeUp, VYXIWyvViewMakeUp)
 public:
  VYXBaseUnknown_var GetMakeUp() const override { return MakeUpFeatureOf(this); }
};

EXTEND_EVERY_VIEW(VYXIWyvViewMakeUp, DrwWyvViewMakeUp);

/// A view is shown under its make-up.
class DrwViewHierarchy final : public VYXIVisuHierarchy {
  VYX_CLASS(DrwViewHierarchy, VYXIVisuHierarchy)
 public:
  HRESULT GetVisuParent(VYXBaseUnknown_var& parent) const override {
    parent = MakeUpFeatureOf(this);
    // Without a make-up the view hangs directly under its father, the one GetSheet returns. The
    // call fails only when there is neither.
    if (!parent) parent = FeatureOf(this)->GetFather();
    return parent ? S_OK : E_FAIL;
  }
};

EXTEND_EVERY_VIEW(VYXIVisuHierarchy, DrwViewHierarchy);

/// A locked view keeps its scale.
class DrwViewScaleLock final : public VYXIDftInheritedViewLock {
  VYX_CLASS(DrwViewScaleLock, VYXIDftInheritedViewLock)
 public:
  bool IsScaleLocked() const override { return IsViewLocked(this); }
};

EXTEND_EVERY_VIEW(VYXIDftInheritedViewLock, DrwViewScaleLock);

class DrwViewVersion final : public VYXIJovSetVersion {
  VYX_CLASS(DrwViewVersion, VYXIJovSetVersion)
 public:
  HRESULT SetVersion(int version) override { return FeatureOf(this)->SetInteger(keys.version, version); }
};

EXTEND_EVERY_VIEW(VYXIJovSetVersion, DrwViewVersion);

/// What users draw needs no update: a view is as up to date as its applicative extensions.
class DrwViewUpdateState final : public VYXIDrwUpdateObservable {
  VYX_CLASS(DrwViewUpdateState, VYXIDrwUpdateObservable)
 public:
  bool IsUpToDate() const override {
    // all_of is true for an empty list, so a view without extensions counts as up to date.
    return std::ranges::all_of(FeatureOf(this)->GetSpecObjects(keys.extensions), &VYXISpecObject::IsUpToDate);
  }
};

EXTEND_EVERY_VIEW(VYXIDrwUpdateObservable, DrwViewUpdateState);

/// The main and background views cover their sheet, so they cannot be clipped.
class DrwViewFraming final : public VYXIDftFramingDefinition {
  VYX_CLASS(DrwViewFraming, VYXIDftFramingDefinition)
 public:
  HRESULT GetClipping(bool& available, bool& activated) const override {
    available = CanBeClipped();
    // This is the stored flag even where clipping is not available, so a caller needs both answers
    // to know whether the view is clipped.
    activated = FeatureOf(this)->GetBoolean(keys.clipping);
    return S_OK;
  }
  HRESULT ActivateClippingFrame(bool activated) override {
    // Switching off is refused as well: on a Main view both true and false return E_FAIL, and
    // nothing is written.
    if (!CanBeClipped()) return E_FAIL;
    // Stored before the event goes out, so that whoever reacts to it reads the new flag. If
    // storing fails, no event is sent.
    VYX_PROPAGATE(FeatureOf(this)->SetBoolean(keys.clipping, activated));
    return VYXKzoVisuEventsToolbox::DispatchModifyFramingDefinition(this, {});
  }

 private:
  bool CanBeClipped() const {
    const std::optional<VYXDrwViewType> type = StoredType(*FeatureOf(this));
    // An empty optional differs from both enumerators, so a view with no stored type gives true,
    // as Detail does, while Main gives false.
    return type != VYXDrwViewType::Main && type != VYXDrwViewType::Background;
  }
};

// Bound to View alone: View2DL and Section2DL derive from DrwViewBase and not from View, so they
// get no framing from this class.
VYX_CODE_EXTENSION(DrwViewFraming, "View");
VYX_BIND_BOA(VYXIDftFramingDefinition, DrwViewFraming);
