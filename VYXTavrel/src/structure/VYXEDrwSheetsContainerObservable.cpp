#include <VYXIWyvSheetsContainer.h>
#include <VYXJovObservable.h>

namespace {

/// Calls one operation of each observer with the same objects: the sheets container, and for some a sheet.
template <class... Objects>
class SheetsOperation final : public VYXWyvInvokeOperation {
 public:
  using Operation = HRESULT (VYXIWyvSheetsContainerObserver::*)(const Objects&...);

  explicit SheetsOperation(Operation operation, const Objects&... objects)
      : operation_(operation), objects_(objects...) {}

  HRESULT Invoke(VYXBaseUnknown* listener) override {
    return std::apply([&](const Objects&... objects) { return Tell(listener, objects...); }, objects_);
  }

 private:
  HRESULT Tell(const VYXIWyvSheetsContainerObserver_var& observer, const Objects&... objects) const {
    VYX_REQUIRE_POINTER((objects && ...));
    // An earlier observer may have deleted one.
    if ((objects->IsNull() || ...)) return E_UNEXPECTED;
    VYX_REQUIRE_HANDLE(observer);
    std::invoke(operation_, *observer, objects...);
    return S_OK;
  }

  Operation operation_;
  std::tuple<Objects...> objects_;
};

}  // namespace

/// Keeps the observers of a drawing's sheets, and tells them of changes.
class VYXEDrwSheetsContainerObservable final : public VYXBaseUnknown {
  VYX_CLASS(VYXEDrwSheetsContainerObservable, VYXBaseUnknown)
 public:
  HRESULT AddObserver(const VYXBaseUnknown_var& observer) {
    VYX_REQUIRE_HANDLE(observer);
    return observers_.AddListener(observer);
  }
  HRESULT RemoveObserver(const VYXBaseUnknown_var& observer) {
    VYX_REQUIRE_HANDLE(observer);
    return observers_.RemoveListener(observer);
  }

  HRESULT NotifySheetAdded(const VYXBaseUnknown_var& sheet) { return Notify(&Observer::OnSheetAdded, sheet); }
  HRESULT NotifySheetChanged(const VYXBaseUnknown_var& sheet) { return Notify(&Observer::OnSheetChanged, sheet); }
  HRESULT NotifySheetsChanged() { return Notify(&Observer::OnSheetsChanged); }
  HRESULT NotifySheetsReordered() { return Notify(&Observer::OnSheetsReordered); }

 private:
  using Observer = VYXIWyvSheetsContainerObserver;

  template <class Operation, class... Sheet>
  HRESULT Notify(Operation operation, const Sheet&... sheet) {
    const VYXIWyvSheetsContainer_var container(this);
    VYX_REQUIRE_HANDLE(container);
    observers_.InvokeClients(SheetsOperation<VYXIWyvSheetsContainer_var, Sheet...>(operation, container, sheet...));
    return S_OK;
  }

  VYXWyvObservable observers_;
};

VYX_DATA_EXTENSION(VYXEDrwSheetsContainerObservable, "DrwDrawing", "Layout2DL");
VYX_BIND_TIE(VYXIWyvSheetsContainerObservable, VYXEDrwSheetsContainerObservable);
VYX_BIND_TIE(VYXIWyvSheetsContainerModification, VYXEDrwSheetsContainerObservable);
