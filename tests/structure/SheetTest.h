#pragma once

#include <LifeCycleObject.h>
#include <VYXDftModelToolbox.h>
#include <VYXEvents.h>
#include <VYXIDftViewMakeUp.h>
#include <VYXIDftViewPositioning.h>
#include <VYXIJovViewFactory.h>
#include <VYXKeySetDraftCatalog.h>
#include <VYXXebSUHandler.h>

#include "DrawingTest.h"
#include "Overrides.h"

using Features = VYXListValVYXISpecObject_var;
using Keys = VYXKeySetDraftCatalog;
using Lines = std::vector<std::string>;

inline std::string NameOf(const VYXISpecObject_var& feature) { return feature ? feature->GetName().Utf8() : "null"; }

/// The names of the features, between blanks.
template <class T>
std::string NamesOf(const VYXList<T>& features) {
  std::string names;
  for (const T& feature : features) names += (names.empty() ? "" : " ") + NameOf(feature);
  return names;
}

/// A drawing whose sheets and views are told apart by short names. Its sheet is "S1", with the views "M" and "B".
class SheetTest : public DrawingTest {
 protected:
  SheetTest() { NameFirstSheet(); }

  void StartOver() {
    StartDrawing();
    NameFirstSheet();
  }

  template <class T>
  T Named(const std::string& name, T feature) {
    VYXISpecObject_var(feature)->SetName(name);
    return features_[name] = feature;
  }
  /// A name that starts with "D" makes a detail sheet.
  void AddSheets(const std::string& names) {
    for (const std::string& name : Split(names)) Named(name, name[0] == 'D' ? AddDetailSheet() : AddSheet());
  }
  void AddViews(const std::string& names) {
    for (const std::string& name : Split(names)) Named(name, AddView());
  }
  /// A view with a make-up, that is on no sheet yet.
  VYXIView_var LooseView(const std::string& name, VYXDrwViewType type = VYXDrwViewType::Front) {
    VYXBaseUnknown_var view;
    VYXIJovViewFactory_var(sheet_)->CreateView(type, view);
    return Named(name, view);
  }
  VYXISpecObject_var NewFeature(const char* startUp) {
    VYXISpecObject_var feature;
    VYXXebSUHandler(startUp, kVYXDraftCatalog).Instantiate(feature, container_);
    return feature;
  }

  const VYXISpecObject_var& Get(const std::string& name) { return features_.at(name); }
  Features List(const std::string& names) {
    Features features;
    for (const std::string& name : Split(names)) features.Append(Get(name));
    return features;
  }
  static VYXIDftViewMakeUp_var MakeUpOf(const VYXIView_var& view) {
    VYXIDftViewMakeUp_var makeUp;
    VYXDftModelToolbox::FindMakeup(view, makeUp.Out());
    return makeUp;
  }
  static void Delete(const LifeCycleObject_var& feature) { feature->remove(); }

  std::string Sheets() { return NamesOf(drawing_->GetSheetList()); }
  /// Also expects the make-ups to stand in the same order.
  std::string Views() {
    Features placed;
    for (const VYXIDftViewMakeUp_var makeUp : VYXISpecObject_var(sheet_)->GetSpecObjects(Keys::GetKeySheetViewMU())) {
      VYXIView_var view;
      makeUp->GetView(view);
      placed.Append(view);
    }
    EXPECT_EQ(NamesOf(placed), NamesOf(sheet_->GetViewList()));
    return NamesOf(placed);
  }

  /// From now on, each such event of the publisher adds the line to `told_`.
  void Record(IUnknown* publisher, const char* event, const std::string& line) {
    AddCallback(subscriber_, publisher, event, [this, line](VYXNotification*, VYXCallback) { told_.push_back(line); });
  }
  Lines TakeTold() { return std::exchange(told_, {}); }

  ~SheetTest() override { session_.reset(); }

  Lines told_;
  const VYXBaseUnknown_var subscriber_ = VYXMake<VYXEventSubscriber>();

 private:
  void NameFirstSheet() {
    Named("S1", sheet_);
    Named("M", sheet_->GetMainView());
    Named("B", sheet_->GetBackgroundView());
  }
  static Lines Split(const std::string& names) {
    std::istringstream stream(names);
    return {std::istream_iterator<std::string>(stream), {}};
  }

  std::map<std::string, VYXISpecObject_var> features_;
};

/// Writes down what a sheet tells of its views.
class ViewsRecorder final : public VYXISheetViewsObserver {
 public:
  explicit ViewsRecorder(Lines& lines) : lines_(lines) {}

  HRESULT OnViewAdded(VYXBaseUnknown*, VYXBaseUnknown* view) override { return Add("added " + NameOf(view)); }
  HRESULT OnBeforeViewDeleted(VYXBaseUnknown*, VYXBaseUnknown* view, int onClose) override {
    return Add((onClose ? "closing " : "deleting ") + NameOf(view));
  }
  HRESULT OnViewDeleted(VYXBaseUnknown*, VYXBaseUnknown* view, int) override {
    return Add(view == nullptr ? "deleted no view" : view->IsNull() ? "deleted" : "not deleted");
  }
  HRESULT OnCurrentViewChanged(VYXBaseUnknown*, VYXBaseUnknown* view, VYXBaseUnknown* former) override {
    return Add("current " + NameOf(former) + " -> " + NameOf(view));
  }
  HRESULT OnViewsReordered(const Features& formerOrder) override { return Add("was " + NamesOf(formerOrder)); }

 private:
  HRESULT Add(std::string line) {
    lines_.push_back(std::move(line));
    return E_FAIL;  // A sheet must not mind what its listeners answer.
  }

  Lines& lines_;
};
