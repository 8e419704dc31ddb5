/*
 * Covers the creation of views, the names and idents they get, and the text forms of scales, in
 * three suites that are aliases of one fixture, plus one test on a bare session. Most tests create
 * a view under a chosen standard or a replaced hook and read back what it became. A name is built
 * by a formula from a prefix, an ident and a suffix, which its format calls a1, a2 and a3. The
 * current layer and the template state are set through static functions, so the tests that change
 * them put them back.
 */
#include <VYXHuxNewScaleFormat.h>
#include <VYXIAlias.h>
#include <VYXIDftRuntimeInit.h>
#include <VYXIDrwFactory.h>
#include <VYXIDrwLock.h>
#include <VYXIDrwText.h>
#include <VYXIHuxRelation.h>
#include <VYXIJovViewsContainer.h>
#include <VYXJovViewFactoryAdapter.h>
#include <VYXJovViewNameOwnerAdapter.h>
#include <VYXJovViewToolbox.h>
#include <VYXLayer.h>
#include <VYXPymScaleAndUnitsToolbox.h>
#include <VYXRecord.h>

#include "OwnProcess.h"
#include "ViewsTest.h"

namespace {

using Toolbox = VYXJovViewToolbox;
using ViewFactory = ViewsTest;
using ViewNames = ViewsTest;
using Scales = ViewsTest;

// Names the front view only, so creating a top view under this standard fails.
constexpr const char* kOwnFrontName = R"(<View><ViewName><Front Automatic="yes" Name="Face"/></ViewName></View>)";

int LayerOf(const VYXIVisProperties_var& object) {
  VYXVisPropertiesValues values;
  int layer = 0;
  object->GetProperties(values, VYXVisPropertyType::VYXVPLayer);
  values.GetLayer(layer);
  return layer;
}

TEST_F(ViewFactory, ANewViewIsCompleteUnlockedAndOnTheCurrentLayer) {
  EXPECT_EQ(LayerOf(AddView()), VYXLayerNumber::GetNoneLayerNumber());
  VYXLayer::SetCurrentLayer(VYXLayer(7));
  const VYXIView_var view = AddView(Type::Top);
  // Put back, as the current layer is not bound to the drawing of this test.
  VYXLayer::SetCurrentLayer({});

  EXPECT_EQ(LayerOf(view), 7);
  EXPECT_EQ(view->GetViewType(), Type::Top);
  EXPECT_EQ(view->GetSheet(), sheet_);
  EXPECT_EQ(Feature(view->GetDressUp())->GetFather(), view);
  EXPECT_EQ(Feature(MakeUp(view))->GetFather(), sheet_);
  EXPECT_EQ(OriginOf(view), "0 0");
  EXPECT_EQ(Placement(view)->GetScaleParameter()->Show(), "1:1");
  bool locked = true;
  EXPECT_EQ(VYXIDrwLock_var(view)->IsLocked(locked, {}), S_OK);
  EXPECT_FALSE(locked);
}

/// A factory whose hooks fail from a given one on.
class FailingFactory final : public VYXJovViewFactoryAdapter {
  VYX_CLASS(FailingFactory, VYXJovViewFactoryAdapter)
 public:
  static inline int passing = 0;
  static inline std::string calls;

  HRESULT CreateView(const Type& type, VYXBaseUnknown_var& view) override { return CreateViewModel(type, view); }

 private:
  // Each hook adds its letter, so the length of `calls` is its place in the order. With passing =
  // 1, "F" has length 1 and passes, while "FI" has length 2 and fails.
  static bool Passes(const char* hook) { return std::ssize(calls += hook) <= passing; }
  VYXIView_var CreateViewFeature() override {
    VYXISpecObject_var view;
    if (Passes("F")) VYXXebSUHandler("View", kVYXDraftCatalog).Instantiate(view, GetCont());
    return view;
  }
  HRESULT InitViewFeature(VYXIView_var&) override { return Passes("I") ? S_OK : E_FAIL; }
  HRESULT CompleteViewFeature(VYXIView_var& view) override {
    return CreateViewMakeUpHelper(view, Passes("C") ? "ViewMakeUp" : "");
  }
};
VYX_CODE_EXTENSION(FailingFactory, "Sheet");

TEST_F(ViewFactory, AFailingHookEndsTheCreation) {
  const ScopedBinding<VYXIJovViewFactory, FailingFactory> binding;
  const struct {
    const char* calls;
    std::vector<std::string> checks;
  } cases[] = {{"F", {kNull}}, {"FI", {kFalse}}, {"FIC", {kFalse, kFalse}}, {"FIC", {}}};
  FailingFactory::passing = 0;
  for (const auto& c : cases) {
    FailingFactory::calls.clear();
    VYXBaseUnknown_var view;
    EXPECT_EQ(VYXIJovViewFactory_var(sheet_)->CreateView(Type::Front, view), c.checks.empty() ? S_OK : E_UNEXPECTED);
    EXPECT_EQ(view != nullptr, c.checks.empty());
    EXPECT_EQ(FailingFactory::calls, c.calls);
    ExpectChecks(c.checks);
    ++FailingFactory::passing;
  }
}

TEST_F(ViewFactory, AppendViewSucceedsWhateverTheSheetDoes) {
  const VYXIJovViewFactory_var factory(AddDetailSheet());
  VYXBaseUnknown_var view;
  ASSERT_EQ(factory->CreateView(Type::Front, view), S_OK);
  // The detail sheet does not take the view, which shows only in the view having no sheet
  // afterwards, not in the result.
  EXPECT_EQ(factory->AppendView(view), S_OK);
  EXPECT_EQ(VYXIView_var(view)->GetSheet(), nullptr);
  EXPECT_EQ(factory->AppendView(nullptr), E_UNEXPECTED);
  ExpectChecks({kNull});
}

/// Hands out, for a detail, the make-up of a view that is none.
class WrongDetailFactory final : public VYXIDrwFactory {
  VYX_CLASS(WrongDetailFactory, VYXIDrwFactory)
 public:
  // Not owned: the test keeps the make-up in a handle of its own while the factory is bound.
  static inline IUnknown* makeUp = nullptr;

  HRESULT CreateDetailMakeUp(const IID& iid, void** result) override { return VYXQueryInto(makeUp, iid, result); }
  HRESULT CreateDressUp(const IID&, void**) override { return E_NOTIMPL; }
  HRESULT CreateViewMakeUp(const IID&, void**) override { return E_NOTIMPL; }
  HRESULT CreateRelation(const VYXDrwRelationDefinition&, const IID&, void**) override { return E_NOTIMPL; }
};
VYX_CODE_EXTENSION(WrongDetailFactory, "VYXDrwCont");

TEST_F(ViewFactory, ADetailThatTheSheetRefusesIsAFailure) {
  const VYXIJovViewFactory_var factory(AddDetailSheet());
  VYXBaseUnknown_var front;
  factory->CreateView(Type::Front, front);
  const VYXIDftViewMakeUp_var makeUp = MakeUp(front);
  WrongDetailFactory::makeUp = makeUp;
  // Bound only after the front view exists, because this factory refuses to create view make-ups.
  const ScopedBinding<VYXIDrwFactory, WrongDetailFactory> binding;

  VYXBaseUnknown_var detail;
  EXPECT_EQ(factory->CreateDetail(detail), E_UNEXPECTED);
  ExpectChecks({kFalse});
  EXPECT_EQ(detail, nullptr);
  // The refused make-up is deleted together with the view it belonged to.
  EXPECT_TRUE(front->IsNull() && makeUp->IsNull());
}

TEST_F(ViewNames, EachTypeHasItsNameAndTheNextFreeIdent) {
  EXPECT_EQ(NameOf(sheet_->GetMainView()), "Main View");
  EXPECT_EQ(NameOf(sheet_->GetBackgroundView()), "Background View");
  // The order matters: the types that show an ident draw A to E one after another, and the others,
  // such as Isometric, use none up.
  const std::pair<Type, const char*> cases[] = {
      {Type::Front, "Front view"},
      {Type::Section, "Section view A-A"},
      {Type::Auxiliary, "Auxiliary view B"},
      {Type::SectionCut, "Section cut C-C"},
      {Type::Detail, "Detail D"},
      {Type::Axonometric, "Axonometric view E"},
      {Type::Isometric, "Isometric view"},
      {Type::Unfolded, "Unfolded view"},
      {Type::Untyped, "Untyped View"},
      {Type::PureSketch, "Pure Sketch"},
  };
  for (const auto& [type, name] : cases) EXPECT_EQ(NameOf(AddView(type)), name);
  VYXBaseUnknown_var loose;
  EXPECT_EQ(VYXIJovViewFactory_var(sheet_)->CreateView(Type::Section, loose), S_OK);
  EXPECT_EQ(NameOf(loose), "Section view -") << "A view on no sheet takes no ident.";

  VYXIViewName_var name;
  EXPECT_EQ(VYXIViewNameOwner_var(ViewNumber(1))->CreateViewName(name), S_FALSE);
  EXPECT_EQ(name, ViewNumber(1)->GetViewName());
}

TEST_F(ViewNames, IdentsCountInBijectiveBase26) {
  // There is no zero digit, so Z is followed by AA: AZ = 1 * 26 + 26 = 52, BA = 2 * 26 + 1 = 53
  // and AAA = 676 + 26 + 1 = 703.
  const std::pair<const char*, unsigned> cases[] = {{"A", 1},   {"Z", 26},    {"AA", 27},           {"AZ", 52},
                                                    {"BA", 53}, {"AAA", 703}, {"ZZZZZZ", 321272406}};
  for (const auto& [ident, number] : cases) {
    EXPECT_EQ(Toolbox::ConvertIdent(ident), number);
    EXPECT_EQ(Toolbox::ConvertToIdent(number), ident);
  }
  EXPECT_EQ(Toolbox::ConvertIdent(""), 0U);
  // The largest number that is converted gives seven letters, although reading stops at six:
  // ZZZZZZ is read, AAAAAAA is not.
  EXPECT_EQ(Toolbox::ConvertToIdent(3736842880).GetLengthInChar(), 7);
  ExpectChecks({});
  EXPECT_EQ(Toolbox::ConvertIdent("AAAAAAA") + Toolbox::ConvertIdent("A@"), 0U);
  EXPECT_EQ(Toolbox::ConvertToIdent(0) + Toolbox::ConvertToIdent(3736842881), "");
  ExpectChecks({kFalse, kFalse, kFalse, kFalse});
}

TEST_F(ViewNames, TheFirstFreeIdentFillsAGapAmongTheDesignSheets) {
  const VYXISheet_var second = AddSheet();
  // Only a whole ident in capitals counts, so c, C1 and the overlong CCCCCCC leave C free, and so
  // does the C on the detail sheet. B is taken by the second design sheet.
  for (const char* ident : {"A", "A", "D", "c", "C1", "CCCCCCC"}) Toolbox::SetViewName(AddView(), "", ident, "", "a2");
  Toolbox::SetViewName(AddView(Type::Front, second), "", "B", "", "a2");
  Toolbox::SetViewName(AddDetailSheet()->GetMainView(), "", "C", "", "a2");
  VYXUnicodeString ident;
  EXPECT_EQ(Toolbox::GetFirstFreeViewIdent(drawing_, ident), S_OK);
  EXPECT_EQ(ident, "C");
}

TEST_F(ViewNames, AnUpdateReplacesOnlyTheFormerPrefix) {
  // The reference is the prefix put in earlier; where it occurs in the prefix or the suffix, the
  // current one takes its place. So "My view" and " (view)" become "My Front view" and " (Front
  // view)".
  const struct {
    const char *reference, *prefix, *suffix, *expected;
  } cases[] = {
      {"view", "My view", " (view)", "My Front view (Front view)"},
      {"", "Mine", "", "Mine"},
      {"", "", "!", "Front view!"},
  };
  for (const auto& c : cases) {
    const VYXIView_var view = AddView();
    Toolbox::SetSubstitutionPrefixRefInViewName(view, c.reference, nullptr);
    // The format a3 shows the suffix alone, yet the first expected name holds the prefix too, so
    // the update also resets the format.
    Toolbox::SetViewName(view, c.prefix, "", c.suffix, "a3");
    EXPECT_EQ(VYXIViewNameOwner_var(view)->UpdateViewName(), S_OK);
    EXPECT_EQ(NameOf(view), c.expected);
  }
}

TEST_F(ViewNames, AViewThatTheStandardCannotNameLeavesNothingBehind) {
  StartDrawingWith(kOwnFrontName);
  // Compared again after the refusal, to show that the half-made view is gone.
  const std::string before = Describe();
  VYXBaseUnknown_var view;
  EXPECT_EQ(VYXIJovViewFactory_var(sheet_)->CreateView(Type::Top, view), E_UNEXPECTED);
  ExpectCheckAmongOthers(kFalse);
  EXPECT_EQ(Describe(), before);
}

TEST_F(ViewNames, TheStandardDecidesWhereThePrefixComesFrom) {
  // Version 120 takes the prefix from the standard's text, version 119 does not: the same standard
  // gives "Face" and then "Front".
  StartDrawingWith(kOwnFrontName, 120);
  const VYXIView_var own = AddView();
  EXPECT_EQ(NameOf(own), "Face");

  StartDrawingWith(kOwnFrontName, 119);
  const VYXIView_var old = AddView();
  EXPECT_EQ(NameOf(old), "Front");
  EXPECT_EQ(Toolbox::UpdateStandardVersion(old, 119), S_FALSE);
  // Raising the version changes where the next update finds the prefix, not the name itself, which
  // stays "Front" until UpdateViewName runs.
  EXPECT_EQ(Toolbox::UpdateStandardVersion(old, 120), S_OK);
  EXPECT_EQ(Toolbox::UpdateStandardVersion(old, 120), S_FALSE);
  EXPECT_EQ(NameOf(old), "Front");
  VYXIViewNameOwner_var(old)->UpdateViewName();
  EXPECT_EQ(NameOf(old), "Face");

  const VYXIView_var copy = AddView(Type::Section);
  // The copy takes over the prefix reference along with the name, across two drawings and two view
  // types.
  EXPECT_EQ(Toolbox::CopyViewName(own, copy), S_OK);
  VYXUnicodeString reference;
  unsigned char translated = 1;
  Toolbox::GetSubstitutionPrefixRefInViewName(copy, reference, &translated);
  EXPECT_EQ(NameOf(copy) + reference, "FaceFace");
  EXPECT_EQ(translated, 0);
  const unsigned char yes = 2;
  Toolbox::SetSubstitutionPrefixRefInViewName(copy, reference, &yes);
  Toolbox::GetSubstitutionPrefixRefInViewName(copy, reference, &translated);
  EXPECT_EQ(translated, 1) << "The file keeps a boolean.";

  Feature(old->GetViewName())->SetInteger(VYXKeySetDraftCatalog::GetKeyViewNamestandardVersion(), 3);
  EXPECT_EQ(VYXIViewNameOwner_var(old)->UpdateViewName(), E_UNEXPECTED);
  ExpectChecks({kFalse});
}

class NamedLikeAnother final : public VYXJovViewNameOwnerAdapter {
  VYX_CLASS(NamedLikeAnother, VYXJovViewNameOwnerAdapter)
 public:
  // The test never holds the extension's instance, so it passes the type through a static.
  static inline Type like;

 private:
  HRESULT GetRequiredViewTypeForNLS(Type& type) override {
    type = like;
    return S_OK;
  }
};
VYX_CODE_EXTENSION(NamedLikeAnother, "View");

TEST_F(ViewNames, ADerivedOwnerCanNameAViewLikeAnotherType) {
  const ScopedBinding<VYXIViewNameOwner, NamedLikeAnother> binding;
  NamedLikeAnother::like = Type::Detail;
  const VYXIView_var view = AddView(Type::Section);
  // The prefix comes from the type asked for, but the doubled ident from the view's own: a real
  // detail shows its ident once, as in "Detail D".
  EXPECT_EQ(NameOf(view), "Detail A-A");
  for (const auto& [type, check] : {std::pair(Type::Untyped, kFalse), std::pair(Type::Main, "ON POINTER")}) {
    NamedLikeAnother::like = type;
    EXPECT_EQ(VYXIViewNameOwner_var(view)->UpdateViewName(), E_UNEXPECTED);
    ExpectChecks({check});
  }
}

TEST_F(SessionTest, AReplayedRecordCanAskForTheOldViewNames) {
  if (!InOwnProcess()) return;
  const VYXRecord record(true, {{"OldViewName", 1}});
  const VYXISheet_var sheet = session_->NewDrawing()->GetCurrentSheet();
  VYXBaseUnknown_var view;
  VYXIJovViewsContainer_var(sheet)->CreateView(Type::Section, view);
  EXPECT_EQ(NameOf(view), "Section A-A");
  const VYXIDrwText_var text(Toolbox::CreateTextFromViewName(sheet->GetMainView(), view, {}, true, true));
  EXPECT_EQ(text->GetDisplayedText(), "Section A-A\nScale 1:1") << "The old catalog words it.";
}

TEST_F(ViewNames, TheNameFollowsItsPartsAfterAnOpenAndDuringATemplateInstantiation) {
  AddView(Type::Section);
  Reopen();
  const VYXIView_var view = ViewNumber(1);
  // Changing the part is enough: the formula rebuilds the name, even in a reopened drawing.
  VYXIHuxParm_var(view->GetViewName()->GetPart("Ident"))->Valuate("Q");
  EXPECT_EQ(NameOf(view), "Section view Q-Q");

  VYXKweServices::TemplateInstantiation(2);
  // The format is free in its order: suffix, ident, prefix gives "SIP". The name must follow even
  // while a template is being instantiated, and the call may not disturb that state.
  EXPECT_EQ(Toolbox::SetViewName(view, "P", "I", "S", "a3+a2+a1"), S_OK);
  EXPECT_EQ(VYXKweServices::IsTemplateInstantiating(), 2);
  // Ended here so that later tests do not run inside an instantiation.
  VYXKweServices::TemplateInstantiation(VYXKweServices::kNoInstantiation);
  EXPECT_EQ(NameOf(view), "SIP");
}

TEST_F(ViewNames, AnAliasIsTheWholeDisplayedName) {
  const auto aliasOf = [](const VYXIView_var& view, const VYXUnicodeString& newPrefix) {
    VYXUnicodeString alias;
    EXPECT_EQ(Toolbox::GetAliasFromViewNameOwner(view, alias, &newPrefix), S_OK);
    return alias;
  };
  const VYXIView_var section = AddView(Type::Section);
  EXPECT_EQ(aliasOf(section, "Coupe "), "Coupe A-A");
  EXPECT_EQ(Toolbox::SetAliasInViewNameOwner(section, "Cut"), S_OK);
  EXPECT_EQ(NameOf(section), "Cut");
  EXPECT_EQ(VYXIAlias_var(section)->GetAlias(), "Cut");

  const VYXIHuxRelation_var formula(section->GetViewName()->GetPart("Formula"));
  // With the formula off, the alias is stored but the name does not change; switching it on again
  // brings "Kept" to light.
  formula->SetActive(VYXHux::False);
  EXPECT_EQ(Toolbox::SetAliasInViewNameOwner(section, "Kept"), S_OK);
  EXPECT_FALSE(formula->IsActive()) << "A formula that was switched off stays off.";
  EXPECT_EQ(NameOf(section), "Cut");
  formula->SetActive(VYXHux::True);
  EXPECT_EQ(NameOf(section), "Kept");

  VYXIAlias_var(section)->SetAlias("  ");
  EXPECT_EQ(aliasOf(section, "Coupe"), "Coupe");
  EXPECT_EQ(aliasOf(section, ""), Feature(section)->GetName());

  StartDrawingWith(kOwnFrontName);
  EXPECT_EQ(aliasOf(AddView(), "Vue"), "Face") << "A standard's own text is not translated.";
}

TEST_F(Scales, AValueBecomesAFractionOfBoundedTerms) {
  // Both terms may have at most `digits` digits: with 2, 99 is accepted, while 100 is written as
  // 100/1 but answered with E_FAIL. Digit counts of 1 and 10 are refused before p and q are
  // touched, so these keep their 7. A value close to a simple fraction becomes that fraction, as
  // 0.333333 becomes 1/3.
  const struct {
    double value;
    int digits;
    double numerator, denominator;
    HRESULT result;
  } cases[] = {
      {0.4, 9, 2, 5, S_OK},     {2.5, 9, 5, 2, S_OK}, {-0.5, 9, -1, 2, S_OK},   {0.333333, 9, 1, 3, S_OK},
      {1, 9, 1, 1, S_OK},       {99, 2, 99, 1, S_OK}, {100, 2, 100, 1, E_FAIL}, {150, 2, 1, 0, E_FAIL},
      {0.005, 2, 0, 1, E_FAIL}, {0, 9, 0, 1, E_FAIL}, {2, 1, 7, 7, E_FAIL},     {2, 10, 7, 7, E_FAIL},
  };
  for (const auto& c : cases) {
    double p = 7, q = 7;
    EXPECT_EQ(VYXPymScaleAndUnitsToolbox::DecimalToFractionConvertor(c.value, p, q, c.digits), c.result) << c.value;
    EXPECT_EQ(std::pair(p, q), std::pair(c.numerator, c.denominator)) << c.value;
  }
  // Stops at the first mismatch rather than reporting up to a million of them.
  for (int n = 1; n <= 1'000'000; ++n) {
    double p = 0, q = 0;
    VYXPymScaleAndUnitsToolbox::DecimalToFractionConvertor(1.0 / n, p, q, 9);
    if (p != 1 || q != n) FAIL() << "1/" << n << " gives " << p << "/" << q;
  }
}

TEST_F(Scales, TypedTextsAreReadLenientlyAndNormalised) {
  // Reading drops blanks, letters and a minus sign: "1,5e3" loses its e and becomes 1.53, not
  // 1500. A comma counts as a point, a slash as a colon, and a missing term of a ratio as 1.
  const struct {
    std::string text;
    const char* normalised;
    double value;
    int isRatio;
  } cases[] = {
      {"1/50", "1:50", 0.02, 1},
      {"1 : 50 mm", "1:50", 0.02, 1},
      {":50", "1:50", 0.02, 1},
      {"2:", "2:1", 2, 1},
      {"0,02", "0.02", 0.02, 0},
      {"1,5e3", "1.53", 1.53, 0},
      {"-50", "50", 50, 0},
      {"abc", "0", 0, 0},
      {"1:1000000", "1:1000000", 1e-6, 1},
      {"0.00001", "0.00001", 0.00001, 0},
      {"1234567", "1234567", 1234567, 0},
  };
  VYXUnicodeString normalised;
  double value = 0;
  int isRatio = 0;
  const auto read = [&](const std::string& text) {
    return VYXPymScaleAndUnitsToolbox::ConvertScaleFromStringToDouble(text, normalised, value, isRatio);
  };
  for (const auto& c : cases) {
    EXPECT_EQ(read(c.text), S_OK) << c.text;
    EXPECT_EQ(normalised, c.normalised);
    EXPECT_DOUBLE_EQ(value, c.value) << c.text;
    EXPECT_EQ(isRatio, c.isRatio) << c.text;
  }
  // Refused are a number beyond the range of a double, a second decimal sign, a decimal inside a
  // ratio and a second colon.
  for (const std::string& text : {std::string(400, '9'), {"1,5,2"}, {"1.5:2"}, {"1:2:3"}})
    EXPECT_EQ(read(text), E_FAIL);
  EXPECT_EQ(read(""), E_INVALIDARG);
  // Refused texts leave the normalised one alone, so this is still the last entry of the table.
  EXPECT_EQ(normalised, "1234567");
}

TEST_F(Scales, AScaleShowsAsTheStandardPrescribes) {
  // The older form has its own rules: two leading blanks, a colon even where ANSI now shows a
  // slash, and brackets for JIS.
  const struct {
    const char* standard;
    double scale;
    const char *shown, *old;
  } cases[] = {
      {"ISO", 1e-6, "1:1000000", "  1:1000000"}, {"ANSI", 0.02, "1/50", "  1:50"}, {"JIS", 2, "2:1", "  (2:1)"}};
  for (const auto& c : cases) {
    StartDrawing(c.standard);
    Placement(AddView())->SetScale(c.scale);
    Reopen();
    const VYXIHuxParm_var scale = Placement(ViewNumber(1))->GetScaleParameter();
    EXPECT_EQ(scale->Show(), c.shown);
    EXPECT_EQ(VYXIOldScaleParmFormat_var(scale->GetFormat())->ShowPreR2011(scale), c.old);
  }

  StartDrawingWith(R"(<View ScaleSeparator="Dash"/>)");
  const VYXIHuxParm_var scale(Feature(sheet_)->GetSpecObject(VYXKeySetDraftCatalog::GetKeySheetScale()));
  // An unknown separator is reported and the colon used instead.
  EXPECT_EQ(scale->Show(), "1:1");
  ExpectChecks({"Unknown value for separator"});
  // Zero has no fraction, so both forms come out empty, with two failed checks between them.
  scale->Valuate(0.0);
  EXPECT_EQ(scale->Show() + VYXIOldScaleParmFormat_var(scale->GetFormat())->ShowPreR2011(scale), "");
  ExpectChecks({kFalse, kFalse});

  VYXIDftRuntimeInit_var(NewFeature("View"))->InitRuntime();  // Without a make-up there is nothing to report.
}

TEST_F(Scales, ADetailShowsItsScaleAsAViewDoes) {
  StartDrawing("ANSI");
  Placement(AddDetail())->SetScale(0.02);
  Reopen();
  // The detail is found again by its place, since the drawing was reopened after it was made.
  const VYXISheet_var details = drawing_->GetSheetList()[2];
  const VYXIHuxParm_var scale = Placement(details->GetViewList()[3])->GetScaleParameter();
  EXPECT_EQ(scale->Show(), "1/50");

  VYXIDftRuntimeInit_var(NewFeature("DrwDetail"))->InitRuntime();  // A detail that no sheet holds keeps its scale.
}

}  // namespace
