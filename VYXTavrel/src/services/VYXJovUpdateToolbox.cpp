#include <VYXIDftView.h>
#include <VYXIDrwLock.h>
#include <VYXIDrwUpdateObservable.h>
#include <VYXISheet.h>
#include <VYXIView.h>
#include <VYXIXebExtendable.h>
#include <VYXJovUpdateToolbox.h>
#include <VYXSystem.h>

namespace {

using enum VYXJovUpdateToolbox::Status;

/// What a generated view's extraction says of it; `otherwise` for any other view.
int StatusOfExtraction(const VYXIDftView& view, int otherwise) {
  using enum VYXIDftExtractableViewInfo::State;
  VYXIDftGenView_var generator;
  view.GetApplicativeExtension(IID_VYXIDftGenView, generator.Out());
  const VYXIDftExtractableViewInfo_var extraction(generator);
  if (!extraction) return otherwise;

  auto geometry = Outdated;
  auto model = Outdated;
  extraction->GetExtractionStates(nullptr, geometry, model);
  switch (geometry) {
    case Outdated:
      return kOutdated;
    case Unreachable:
      return model == Unreachable ? kUnreachable : kOutdated;
    case UpToDate:
      return kUpToDate;
    default:
      return otherwise;
  }
}

VYXListValVYXISpecObject_var ExtensionsOf(const VYXISheet_var& sheet) {
  const VYXIXebExtendable_var extendable(sheet);
  if (!extendable) return {};
  return VYXListValVYXISpecObject_var(extendable->ListExtensions(IID_VYXISpecObject));
}

bool AreSheetExtensionsUpToDate(const VYXISheet_var& sheet) {
  return std::ranges::all_of(ExtensionsOf(sheet), [](const VYXISpecObject_var& extension) {
    return !VYX_CHECK_HANDLE(extension) || extension->IsUpToDate();
  });
}

}  // namespace

HRESULT VYXJovUpdateToolbox::GetLockStatus(IUnknown* view, int& locked) {
  locked = 0;
  if (view == nullptr) return E_INVALIDARG;
  if (!VYXAnswers(view, IID_VYXIView)) return E_NOINTERFACE;
  const VYXIDrwLock_var lock(view);
  if (!lock) return S_OK;
  bool isLocked = false;
  const HRESULT result = lock->IsLocked(isLocked, {});
  locked = SUCCEEDED(result) && isLocked;
  return result;
}

HRESULT VYXJovUpdateToolbox::GetViewUpdateStatus(IUnknown* object, int& status, int mode) {
  status = kNoStatus;
  const VYXIView_var view(object);
  VYX_REQUIRE_HANDLE(view);

  const VYXDrwViewType type = view->GetViewType();
  static const bool forced = VYXGetEnv("ForceDrawingUpdate") != nullptr;
  if (type == VYXDrwViewType::Untyped || type == VYXDrwViewType::PureSketch) {
    status = kNeverUpdated;
  } else if (int locked = 0; SUCCEEDED(GetLockStatus(view, locked)) && locked) {
    status = kUpToDate;
  } else if (forced) {
    status = kMustUpdate;
  } else {
    if (mode == kFullMode) {
      const VYXIDrwUpdateObservable_var observable(view);
      VYX_REQUIRE_HANDLE(observable);
      status = observable->IsUpToDate() ? kUpToDate : kMustUpdate;
    }
    const VYXIDftView_var published(view);
    VYX_REQUIRE_HANDLE(published);
    status = StatusOfExtraction(*published, status);
  }
  return S_OK;
}

HRESULT VYXJovUpdateToolbox::GetSheetUpdateStatus(IUnknown* object, int& upToDate, int& counted, int& toUpdate,
                                                  int& stale, int& status5, int& status6, int mode) {
  upToDate = counted = toUpdate = stale = status5 = status6 = 0;
  const VYXISheet_var sheet(object);
  VYX_REQUIRE_HANDLE(sheet);

  for (const VYXIView_var view : sheet->GetViewList()) {
    int status = kNoStatus;
    if (!view || FAILED(GetViewUpdateStatus(view, status, mode))) continue;
    if (status == kNoStatus || status == kNeverUpdated || (status == kUpToDate && view->IsPureInteractive())) continue;
    ++counted;
    toUpdate += status == kMustUpdate;
    stale += status == kOutdated || status == kUnreachable;
    status5 += status == kReserved;
    status6 += status == kUnreachable;
  }
  if (toUpdate == 0 && stale == 0) {
    upToDate = AreSheetExtensionsUpToDate(sheet);
    toUpdate = !upToDate;
  }
  return S_OK;
}

HRESULT VYXJovUpdateToolbox::UpdateSheetExtensions(const VYXISheet_var& sheet) {
  VYX_REQUIRE_HANDLE(sheet);
  if (!VYXIXebExtendable_var(sheet)) return S_FALSE;
  for (const VYXISpecObject_var& extension : ExtensionsOf(sheet)) {
    if (VYX_CHECK_HANDLE(extension)) extension->Update();
  }
  return S_OK;
}
