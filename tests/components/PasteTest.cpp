#include <VYXDrwViewCCPAdapter.h>
#include <VYXIAlias.h>
#include <VYXICutAndPastable.h>
#include <VYXIDftViewMakeUp.h>
#include <VYXIDrwLock.h>
#include <VYXIVisProperties.h>
#include <VYXJovCCPToolbox.h>
#include <VYXJovViewToolbox.h>
#include <VYXKeySetDraftCatalog.h>
#include <VYXSpecObjectExt.h>
#include <VYXSystem.h>
#include <VYXXebSUHandler.h>

#include <filesystem>

#include "ComponentsTest.h"
#include "Files.h"
#include "OwnProcess.h"

class Paste : public ComponentsTest {
 protected:
  static Objects PasteUnder(const VYXBaseUnknown_var& target, Objects objects) {
    VYXPathElement path(target);
    Objects pasted;
    EXPECT_EQ(VYXJovCCPToolbox::DirectPaste(objects, path, &pasted), S_OK);
    return pasted;
  }
  /// Gives the content of the clipboard.
  Objects Copy(const Objects& objects, bool cut = false) {
    const VYXICutAndPastable_var container(container_);
    const VYXFormat* format = container->ListExtractFormats()[1];
    Objects boundary;
    container->BoundaryExtract(boundary, &objects, format);
    const Objects copies = container->Extract(boundary, format);
    if (cut) container->Remove(boundary, format);
    return copies;
  }
  static VYXIDftViewMakeUp_var MakeUpOf(const VYXBaseUnknown_var& view) {
    VYXIDftViewMakeUp_var makeUp;
    VYXDftModelToolbox::FindMakeup(view, makeUp.Out());
    return makeUp;
  }
  Feature Named(const char* ident, const char* suffix, const VYXISheet_var& sheet = nullptr) {
    const Feature view = AddView(VYXDrwViewType::Front, sheet);
    VYXJovViewToolbox::SetViewName(view, "View ", ident, suffix, "a1+a2+a3");
    return view;
  }
  static std::string NameOf(const VYXIView_var& view) { return view->GetNameParameter()->AsString().Utf8(); }
};

TEST_F(Paste, ViewComesWithItsMakeUpAndContent) {
  const Feature detail = LineDetail();
  const Feature line = Line(view_);
  Text(view_, "T");
  Place(view_, detail);
  MakeUpOf(view_)->SetPosition(30, 40);
  const VYXISheet_var second = AddSheet();

  Objects pasted;
  Undoably([&] { pasted = PasteUnder(second, {view_, line, view_}); });
  EXPECT_EQ(VYXCCP_global_services::GetCCPType(), VYXCCPType::DirectPaste);
  const Feature copy = second->GetViewList()[3];
  EXPECT_EQ(pasted, (Objects{copy, MakeUpOf(copy)}));
  EXPECT_EQ(Drawn(copy), Drawn(view_));
  EXPECT_EQ(DetailOf(Below(copy, IID_VYXI2DDitto)[1]), detail);
  double x = 0, y = 0;
  MakeUpOf(view_)->SetPosition(0, 0);
  MakeUpOf(copy)->GetPosition(x, y);
  EXPECT_EQ(std::pair(x, y), std::pair(30.0, 40.0));

  Notifications notifications(copy);
  Dittos::SetPosition(VYXI2DDitto_var(Below(copy, IID_VYXI2DDitto)[1]), 1, 1);
  EXPECT_EQ(notifications.Take(), Texts{"VYXModifyPositionMatrix"});
}

TEST_F(Paste, ViewWhoseNameCollidesGetsTheFirstFreeSuffix) {
  const struct {
    const char* suffix;
    std::vector<const char*> others;
    const char* expected;
  } cases[] = {
      {"", {}, "[2]"},        {"", {"[2]", "[4]"}, "[3]"}, {"[0]", {}, "[2]"}, {"[2]", {""}, "[3]"},
      {"-copy", {}, "-copy"}, {"[x]", {}, "[x]"},          {"[]", {}, "[]"},   {"[-1]", {}, "[-1]"},
  };
  for (const auto& c : cases) {
    StartDrawing();
    for (const char* suffix : c.others) Named("A", suffix, AddSheet());
    Named("a", "[2]");
    const Feature view = Named("A", c.suffix);
    EXPECT_EQ(NameOf(PasteUnder(sheet_, {view})[1]), std::string("View A") + c.expected);
    EXPECT_EQ(NameOf(view), std::string("View A") + c.suffix);
  }

  const Feature unique = Named("A", "[7]");
  StartDrawing();
  Named("A", "");
  EXPECT_EQ(NameOf(PasteUnder(sheet_, {unique})[1]), "View A[7]");
}

TEST_F(Paste, BackgroundViewIsPickableOnlyUnderACurrentBackground) {
  const auto pickOfPasted = [&] {
    VYXVisPropertiesValues values;
    VYXPickAttribut pick{};
    const VYXIView_var pasted(PasteUnder(sheet_, {sheet_->GetBackgroundView()})[1]);
    EXPECT_EQ(pasted->GetSheet(), sheet_);
    VYXIVisProperties_var(MakeUpOf(pasted))->GetProperties(values, VYXVisPropertyType::VYXVPPick);
    values.GetPickAttr(pick);
    return pick;
  };
  EXPECT_EQ(pickOfPasted(), VYXPickAttribut::NotPickable);
  sheet_->SetCurrentView(sheet_->GetBackgroundView());
  EXPECT_EQ(pickOfPasted(), VYXPickAttribut::Pickable);
  Feature(sheet_)->SetInteger(VYXKeySetDraftCatalog::GetKeySheetCurrent_View(), 0);
  EXPECT_EQ(pickOfPasted(), VYXPickAttribut::NotPickable);
  ExpectChecks({"BOOL IS FALSE"});  // The sheet's own, for having no current view.
}

TEST_F(Paste, MainAndBackgroundViewsAndViewsWithoutANameAreNotRenamed) {
  const Feature nameless = AddView();
  nameless->Unset(nameless->GetAttrKey("ViewName"));
  const auto partsOf = [](const VYXIView_var& view) {
    VYXUnicodeString prefix, ident, suffix, formula, displayed;
    VYXJovViewToolbox::GetViewNameValues(view, prefix, ident, suffix, formula, displayed);
    return std::tuple(prefix, ident, suffix);
  };
  for (const VYXIView_var& original : {sheet_->GetMainView(), sheet_->GetBackgroundView(), VYXIView_var(nameless)}) {
    // A view that can be renamed and bears the same name.
    const auto [prefix, ident, suffix] = partsOf(original);
    VYXJovViewToolbox::SetViewName(AddView(VYXDrwViewType::Front), prefix, ident, suffix, "a1+a2+a3");

    const VYXIView_var pasted(PasteUnder(sheet_, {original})[1]);
    EXPECT_EQ(partsOf(pasted), partsOf(original)) << prefix.Utf8();
    EXPECT_EQ(!pasted->GetViewName(), !original->GetViewName());
  }
}

namespace {

class RecordingPaste final : public VYXDrwViewCCPAdapter {
  VYX_CLASS(RecordingPaste, VYXDrwViewCCPAdapter)
 public:
  static inline Texts hooks;

 private:
  void AdjustSpecificDataForPaste(VYXISpecObject_var&) override { hooks.push_back("adjust"); }
  void EndOfAdjustForPaste() override { hooks.push_back("end"); }
  HRESULT CheckSpecificDataForPaste(VYXBaseUnknown*) override {
    hooks.push_back("check");
    return E_FAIL;
  }
};
VYX_CODE_EXTENSION(RecordingPaste, "View");

class TextAsCallout final : public VYXIDrwCallout {
  VYX_CLASS(TextAsCallout, VYXIDrwCallout)
};
VYX_CODE_EXTENSION(TextAsCallout, "DrwText");

/// Out of date until it is updated, which rewrites it.
class StaleText final : public VYXSpecObjectExt {
  VYX_CLASS(StaleText, VYXSpecObjectExt)
 public:
  bool IsUpToDate() const override { return VYXIDrwText_var(this)->GetString() != "stale"; }
  int Update() override { return VYXIDrwText_var(this)->SetString("updated"); }
};
VYX_CODE_EXTENSION(StaleText, "DrwText");

}  // namespace

TEST_F(Paste, HooksRunForASheetAndCalloutsAreToldElsewhere) {
  const ScopedBinding<VYXIDrwElement, RecordingPaste> hooks;
  const ScopedBinding<VYXIDrwCallout, TextAsCallout> callouts;
  const Feature callout = Text(AddView(), "A");
  view_->SetSpecObject(view_->GetAttrKey("CalloutList"), callout);
  Notifications notifications(callout);

  EXPECT_EQ(VYXIView_var(PasteUnder(sheet_, {view_})[1])->GetSheet(), sheet_);
  EXPECT_EQ(std::exchange(RecordingPaste::hooks, {}), (Texts{"adjust", "check", "end"}));
  EXPECT_EQ(notifications.Take(), Texts{});
  ExpectChecks({"Internal error"});

  PasteUnder(drawing_, {view_});
  EXPECT_EQ(std::exchange(RecordingPaste::hooks, {}), Texts{"end"});
  EXPECT_EQ(notifications.Take(), Texts{"VYXModify"});
}

TEST_F(Paste, AnnotationThatFailsItsCheckIsUpdated) {
  const ScopedBinding<VYXISpecBehavior, StaleText> binding;
  Text(view_, "stale");
  Text(view_, "sound");
  EXPECT_EQ(Drawn(PasteUnder(sheet_, {view_})[1]), (Texts{"updated(1 0)", "sound(1 0)"}));
  EXPECT_EQ(Drawn(view_), (Texts{"stale(1 0)", "sound(1 0)"}));
}

TEST_F(Paste, GoesOnWithoutTheAnnotationLibrary) {
  // Optional libraries are looked for beside the platform, so the test runs on copies of the libraries and of their
  // data, without it.
  namespace fs = std::filesystem;
  const fs::path libraries = PathOf(VYXGetLibraryFolder(reinterpret_cast<const void*>(&VYXGetEnv)));
  const fs::path data = PathOf(VYXDraftingSession::GetDataFolder());
  const fs::path copies = PathOf(TemporaryPath("installed")) / libraries.filename();
  if (!InChildProcess()) {
    fs::create_directories(copies);
    for (const std::string& file : VYXListFiles(Utf8(libraries))) {
      if (file.find("VYXAnnotationDftIntegration") == std::string::npos)
        fs::copy_file(libraries / PathOf(file), copies / PathOf(file));
    }
    const fs::path copiedData = (copies / data.lexically_relative(libraries)).lexically_normal();
    fs::create_directories(copiedData);
    fs::copy(data, copiedData, fs::copy_options::recursive);
  }
  if (!InOwnProcess({LibraryPath({Utf8(copies)})})) return;

  Text(view_, "A");
  Text(view_, "B");
  const VYXIView_var pasted(PasteUnder(sheet_, {view_})[1]);
  ExpectChecks({"Internal error", "Internal error"});
  EXPECT_EQ(pasted->GetSheet(), sheet_);
  EXPECT_EQ(Drawn(pasted), Drawn(view_));
}

TEST_F(Paste, ClipboardOutlivesWhatWasCutAndItsDocument) {
  const Feature detail = LineDetail();
  const Feature first = Line(view_, 1, 1, 2, 2), outside = Line(AddView());
  VYXI2DWFFactory_var(view_)->CreateConstraint(VYX2DConstraintType::Parallelism, first, outside);
  Place(view_, detail, 3, 0);
  const auto constrained = [](const Feature& view) {
    return VYXI2DConstraint_var(Below(view, IID_VYXI2DConstraint)[1])->GetConstrainedElements();
  };

  const Objects replaced = Copy({first});
  Objects clipboard;
  Undoably([&] { clipboard = Copy({view_}, true); });
  EXPECT_TRUE(view_->IsNull() && replaced[1]->IsNull());
  EXPECT_EQ(GetNumberOfInstances(detail), 0);
  const Feature back = PasteUnder(sheet_, clipboard)[1];
  EXPECT_EQ(constrained(back), (VYXListValVYXISpecObject_var{Below(back, IID_VYXI2DLine)[1], outside}));
  EXPECT_EQ(DetailOf(Below(back, IID_VYXI2DDitto)[1]), detail);

  const VYXDocument_var source = SwitchDrawing();
  const Feature abroad = PasteUnder(sheet_, clipboard)[1];
  EXPECT_EQ(constrained(abroad).Size(), 1);
  VYXDocumentServices::Close(source);
  EXPECT_EQ(Dittos::Explode(VYXI2DDitto_var(Below(abroad, IID_VYXI2DDitto)[1]), 1), S_OK);
  EXPECT_EQ(Drawn(abroad), (Texts{"(1 1)(2 2)", "(3 0)(4 0)"}));

  const Feature late = PasteUnder(sheet_, clipboard)[1];
  EXPECT_EQ(Drawn(late), Texts{"(1 1)(2 2)"});
  EXPECT_TRUE(Below(late, IID_VYXI2DDitto).IsEmpty());
}

TEST_F(Paste, ThatTheTargetRefusesLeavesNothing) {
  const Feature detail = LineDetail(), line = Line(view_), ditto = Place(view_, detail);
  const Feature locked = AddView();
  VYXIDrwLock_var(locked)->SetLock(true, "");
  const std::pair<VYXBaseUnknown_var, Objects> cases[] = {
      {locked, {line}},
      {detail, {line, ditto}},
      {ditto, {line}},
      {sheet_, {line}},
      {detail->GetFather(), {view_}},
      {sheet_, {MakeUpOf(view_)}},
      {detail, {view_}},
      {view_, {detail}},
  };
  const std::string before = Describe();
  for (const auto& [target, objects] : cases) EXPECT_EQ(PasteUnder(target, objects).Size(), 0);
  EXPECT_EQ(Describe(), before);
}

TEST_F(Paste, ResultVisualisationIsNotCarriedOver) {
  Feature result;
  VYXXebSUHandler("DrwResultVisu", kVYXDraftCatalog).Instantiate(result, container_);
  const Feature detail = LineDetail();
  VYXISketch_var(detail)->AddElement(result);

  EXPECT_TRUE(PasteUnder(view_, {result}).IsEmpty());
  VYXIUnknownListImpl copies;
  EXPECT_EQ(Dittos::Explode(Place(view_, detail), 1, &copies), S_OK);
  EXPECT_EQ(copies.Items(), Objects(VYXISketch_var(view_)->GetElements()));
  EXPECT_FALSE(result->IsNull());
}

TEST_F(Paste, ViewNameTakesTheVersionOfItsNewDrawing) {
  const VYXAttrKey version = VYXKeySetDraftCatalog::GetKeyViewNamestandardVersion();
  const auto nameOf = [](const VYXIView_var& view) { return Feature(view->GetViewName()); };
  nameOf(view_)->SetInteger(version, VYXJovViewToolbox::kOldNaming);
  const Objects clipboard = Copy({view_});
  EXPECT_EQ(nameOf(clipboard[1])->GetInteger(version), VYXJovViewToolbox::kOldNaming);
  EXPECT_EQ(nameOf(PasteUnder(sheet_, clipboard)[1])->GetInteger(version), VYXJovViewToolbox::kStandardNaming);
}

TEST(TemplateCloningMode, StartsOffAndFollowsItsSwitch) {
  EXPECT_EQ(VYXJovCCPToolbox::IsTemplateCloningModeOn(), S_FALSE);
  const struct {
    unsigned char on;
    HRESULT answer;
  } cases[] = {{1, S_OK}, {0, S_FALSE}, {2, S_OK}, {0, S_FALSE}};
  for (const auto& c : cases) {
    EXPECT_EQ(VYXJovCCPToolbox::SetTemplateCloningModeOnOff(c.on), S_OK);
    EXPECT_EQ(VYXJovCCPToolbox::IsTemplateCloningModeOn(), c.answer) << int{c.on};
  }
}

TEST_F(Paste, NativeFormatIsThatOfTheDraftingContainer) {
  const Feature foreign = LineDetail();
  SwitchDrawing();
  const Feature mirrored = DetailOf(Place(view_, foreign));
  const VYXFormat sameName("VYXDrwCont"), otherCase("vyxdrwcont");
  for (const Feature& feature : {view_, mirrored}) {
    EXPECT_EQ(VYXJovCCPToolbox::IsFormatNative(feature, &sameName), S_OK);
    EXPECT_EQ(VYXJovCCPToolbox::IsFormatNative(feature, &otherCase), S_FALSE);
    EXPECT_EQ(VYXJovCCPToolbox::IsFormatNative(feature, nullptr), S_FALSE);
  }

  EXPECT_EQ(VYXJovCCPToolbox::GetContainerNativeFormat(document_->GetCompoundContainer()), nullptr);
  Objects nothing, something{view_};
  VYXPathElement toSheet(sheet_), toContainer(container_);
  EXPECT_EQ(VYXJovCCPToolbox::DirectPaste(nothing, toSheet), E_UNEXPECTED);
  EXPECT_EQ(VYXJovCCPToolbox::DirectPaste(something, toContainer), E_UNEXPECTED);
  ExpectChecks({"BAD Integer Value", "BAD Integer Value", "NULL handler"});
}
