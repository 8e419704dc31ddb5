/*
 * Applies styles from the standards to sheets and views and follows what they leave in the
 * document. For views, the manager on the drawing embeds a style, the style is associated with
 * views through items kept in the container, and each effective change raises the view's time
 * stamp and drops its overload. Many tests compare the text of Describe from before and after a
 * call, to show that a refused or repeated call changed nothing. Local classes replace a style, a
 * plug-in, a component or a manager to reach cases that the ordinary objects do not produce.
 */
#include <LifeCycleObject.h>
#include <VYXDftElementWithStyleForSheetAdapter.h>
#include <VYXDftEmbededStdPropsProvider.h>
#include <VYXDftGVSManagerAdapter.h>
#include <VYXDftStandardToolbox.h>
#include <VYXDftXMLStdPropsProvider.h>
#include <VYXDocumentServices.h>
#include <VYXIDftGVSOverloadOwner.h>
#include <VYXIDftSheet.h>
#include <VYXIDftStdPropsAssocsManager.h>
#include <VYXIHuxParmFactory.h>
#include <VYXIView.h>
#include <VYXSessionUndo.h>
#include <VYXXebSUHandler.h>

#include "Overrides.h"
#include "StandardsTest.h"

namespace {

using testing::ElementsAre;

// Serves as the type half of the pair of type and name that identifies a set, and also says where
// WriteFile puts a style.
constexpr const char* kType = VYXDftGVSManagerAdapter::kViewStyleType;

/// A style of texts alone.
class TextStyle final : public VYXIDftStyle {
 public:
  explicit TextStyle(std::map<VYXUnicodeString, VYXUnicodeString> values) : values_(std::move(values)) {}

  HRESULT GetName(wchar_t**) const override { return E_FAIL; }
  // A name that was not given is passed on as null, so the shared reading function decides the
  // result. The test with contains is needed because at would throw. The index is ignored.
  HRESULT GetString(const VYXUnicodeString& name, int, VYXUnicodeString& value) const override {
    return VYXReadStdValue(values_.contains(name) ? &values_.at(name) : nullptr, value);
  }
  // No real value can be read from this style, so a sheet that takes it gets no scale from it and
  // ends up at 1.
  HRESULT GetReal(const VYXUnicodeString&, int, double&) const override { return E_FAIL; }

 private:
  std::map<VYXUnicodeString, VYXUnicodeString> values_;
};

class SheetStyle : public StandardsTest {
 protected:
  // Puts the paper, the scale and the projection into one text, so a single comparison also
  // reveals a value that changed by accident.
  std::string Look() const {
    VYXDftProjectionMethod projection{};
    VYXIDftSheet_var(sheet_)->GetProjectionMethod(&projection);
    return VYXFormatText("%s scale %g projection %d", Shown(sheet_), sheet_->GetScale(), projection);
  }
  // Callers pass temporaries and SetStyle gets their address, so it must be done with the style
  // when it returns.
  HRESULT Apply(const TextStyle& style) {
    return VYXIDftElementWithStyle_var(sheet_)->SetStyle(&style, DftStyleApplyMode::All, DftStyleApplyContext::Edition);
  }
};

TEST_F(SheetStyle, GivesASheetTheValuesOfTheStandard) {
  SwitchTo("JIS");
  EXPECT_EQ(VYXDftStandardToolbox::ApplyStyle(sheet_, "Sheet", "Small part"), S_OK);
  EXPECT_EQ(Look(), "A4 JIS 210x297 portrait scale 2 projection 1");
  // A name that the standard does not have is a failure, while a type that does not suit a sheet
  // is an invalid argument.
  EXPECT_EQ(VYXDftStandardToolbox::ApplyStyle(sheet_, "Sheet", "Unknown"), E_FAIL);
  EXPECT_EQ(VYXDftStandardToolbox::ApplyStyle(sheet_, "Text", ""), E_INVALIDARG);
  // The last argument names a style to fall back on. Unknown is not found, so Default is applied
  // and the sheet goes from A4 at scale 2 to A0 at scale 1.
  EXPECT_EQ(VYXDftStandardToolbox::ApplyStyle(sheet_, "Sheet", "Unknown", {}, {}, "Default"), S_OK);
  EXPECT_EQ(Look(), "A0 JIS 1189x841 landscape scale 1 projection 1");

  Force("Newer");
  // An empty name is accepted, unlike an unknown one, and still gives the sheet a complete set of
  // values.
  VYXDftStandardToolbox::ApplyStyle(sheet_, "Sheet", "");
  EXPECT_EQ(Look(), "Plate 400x500 portrait hidden scale 1 projection 0");
  const VYXISpecObject_var sheet(sheet_);
  EXPECT_EQ(sheet->GetString(sheet->GetAttrKey("GenViewsPosMode")), "FixedAxis");
}

TEST_F(SheetStyle, GoesOnPastWhatIsMissingOrWrong) {
  SwitchTo("JIS");
  // Starts from scale 2 and projection 1, so a return to 1 and 0 below can be seen.
  VYXDftStandardToolbox::ApplyStyle(sheet_, "Sheet", "Small part");
  Paper()->SetShow(false);
  // An empty style resets the scale and the projection but leaves the format, its orientation and
  // the hidden paper as they were.
  EXPECT_EQ(Apply(TextStyle({})), S_OK);
  EXPECT_EQ(Look(), "A4 JIS 210x297 portrait hidden scale 1 projection 0");

  // Values are matched exactly. The lower-case landscape is reported and the sheet stays portrait,
  // the unknown format A9 is reported and A4 stays, and the lower-case no does not hide the paper,
  // which in fact becomes visible again. The call still returns S_OK.
  EXPECT_EQ(Apply(TextStyle({{"ProjectionMethod", "third angle"},
                             {"Format", "A9"},
                             {"Orientation", "landscape"},
                             {"DisplayFormat", "no"}})),
            S_OK);
  EXPECT_EQ(Look(), "A4 JIS 210x297 portrait scale 1 projection 0");
  ExpectChecks({"The format could not be applied on the sheet.\n", "The orientation could not be retrieved.\n"});

  // A sheet that has lost its own copy of the format takes neither an orientation nor a display.
  LifeCycleObject_var(OwnFormat(sheet_))->remove();
  EXPECT_EQ(Apply(TextStyle({{"Orientation", "Landscape"}, {"DisplayFormat", "Yes"}})), S_OK);
  ExpectChecks(
      {">>> FATAL ERROR in VYXDftElementWithStyleForSheetAdapter::SetStyle - The orientation could not be "
       "applied on the sheet.\n",
       "The display mode could not be applied on the sheet.\n"});
  // Problems with single values are reported as messages and the call goes on, but without any
  // style there is nothing to go through and the call itself fails.
  EXPECT_EQ(VYXIDftElementWithStyle_var(sheet_)->SetStyle(nullptr, {}, {}), E_INVALIDARG);
}

class ViewStyles : public StandardsTest {
 protected:
  // The drawing manages view styles in particular, while the document manages sets of any type.
  // Tests use both to see the same style from two sides.
  VYXIDftGVSManager_var Styles() const { return drawing_; }
  VYXIDftStdPropsManager_var Sets() const { return document_; }
  // Returns null when the document holds no set of that name, which is how a removal is confirmed.
  VYXIDftGVSProperties_var Held(const VYXUnicodeString& name) const { return Sets()->GetStdProperties({kType, name}); }

  static Texts Names(const VYXListValVYXBaseUnknown_var& styles) {
    Texts names;
    // Each element is converted to the style interface by the copy in the loop, so the list has to
    // hold styles.
    for (const VYXIDftGVSProperties_var style : styles) names.push_back(style->GetViewStyleName().Utf8());
    return names;
  }
  static int Stamp(const VYXIDftComponentWithGVS_var& view) { return view->GetTimeStamp(); }
  // Makes a fresh string parameter on each call, so two calls give two different overloads.
  VYXBaseUnknown_var Overload(const VYXIDftGVSOverloadOwner_var& view) {
    const VYXBaseUnknown_var overload = VYXIHuxParmFactory_var(container_)->CreateString("HiddenLines", "No");
    EXPECT_EQ(view->SetGVSOverload(overload), S_OK);
    return overload;
  }
  // Counts association items and not views: a style has one item however many views share it.
  int CountAssociations() const { return container_->CountMembersHere(IID_VYXIDftStdPropsAssocItem); }
  // Reads the value from the document's own copy of the style and not from the file. The entry
  // must exist, as the result is dereferenced unchecked.
  VYXUnicodeString HiddenLines(const VYXUnicodeString& style) const {
    return *VYXIStandardManager_var(document_)
                ->GetEntry(VYXIStandardManager::MakeKey(kType, style))
                ->Find("Generate.HiddenLines");
  }
};

TEST_F(ViewStyles, AViewHasOneStyleAndIsSynchronisedAtEachChange) {
  const VYXIDftGVSProperties_var outline = Styles()->AddViewStyleProperties("Outline");
  const VYXIDftGVSProperties_var workshop = Styles()->AddViewStyleProperties("Workshop");
  const VYXIView_var front = AddView(), top = AddView(VYXDrwViewType::Top);
  EXPECT_THAT(ToTexts(Styles()->ListExternalViewStyles()), ElementsAre("Outline", "Workshop"));
  // Before any association, every embedded style is listed as unused.
  EXPECT_THAT(Names(Styles()->ListUnusedViewStyles()), ElementsAre("Outline", "Workshop"));

  EXPECT_EQ(outline->AssociateViewStyle(front), S_OK);
  EXPECT_EQ(outline->AssociateViewStyle(top), S_OK);
  EXPECT_THAT(Held("Outline")->ListViewStyleComponents(sheet_), ElementsAre(front, top));
  EXPECT_THAT(Names(Styles()->ListUnusedViewStyles()), ElementsAre("Workshop"));
  // Two views now share the style Outline, yet there is a single item.
  EXPECT_EQ(CountAssociations(), 1);

  const VYXBaseUnknown_var overload = Overload(front);
  // Associating a view with the style it already has, or taking it from one it does not have,
  // returns S_OK with a message. Neither counts as a change, so the stamp stays at 1 and the
  // overload survives.
  EXPECT_EQ(outline->AssociateViewStyle(front), S_OK);
  EXPECT_EQ(workshop->DissociateViewStyle(front), S_OK);
  ExpectChecks({"Compo already associated", "Compo not associated"});
  EXPECT_EQ(Stamp(front), 1);
  EXPECT_FALSE(overload->IsNull());

  EXPECT_EQ(workshop->AssociateViewStyle(front), S_OK);
  EXPECT_EQ(Stamp(front), 3);  // Once for the style that it left, once for the new one.
  // The overload belonged to the look of the old style and is deleted when the view moves to
  // another one.
  EXPECT_TRUE(overload->IsNull());
  EXPECT_THAT(outline->ListViewStyleComponents(container_), ElementsAre(top));

  outline->DissociateViewStyle(top);
  // Outline lost front to Workshop and has now lost top, so its item is gone. The one left is that
  // of Workshop.
  EXPECT_EQ(CountAssociations(), 1);
  // Deleting the view leaves Workshop with an item that leads nowhere. The next association clears
  // it away, so the count is 1 for Outline and not 2.
  LifeCycleObject_var(front)->remove();
  outline->AssociateViewStyle(top);
  EXPECT_EQ(CountAssociations(), 1) << "the deleted view's association was not purged";
  EXPECT_THAT(Names(Styles()->ListUnusedViewStyles()), ElementsAre("Workshop"));
}

TEST_F(ViewStyles, OnlyGeneratedViewsOfTheSameDocumentTakeAStyle) {
  // This view is made before StartDrawing opens a new drawing, so it belongs to another document
  // than the style below.
  const VYXIView_var foreign = AddView();
  StartDrawing();
  const VYXIDftGVSProperties_var style = Styles()->AddViewStyleProperties("Outline");
  const std::string before = Describe();
  // In turn: nothing at all, an object that is no view, a view that is not generated, and a view
  // of another document. Each leaves one message, and listing the components for the foreign view
  // adds the fifth.
  EXPECT_EQ(style->AssociateViewStyle(nullptr), E_UNEXPECTED);
  EXPECT_EQ(style->AssociateViewStyle(sheet_), E_UNEXPECTED);
  EXPECT_EQ(style->AssociateViewStyle(sheet_->GetMainView()), E_UNEXPECTED);
  EXPECT_EQ(style->AssociateViewStyle(foreign), E_UNEXPECTED);
  EXPECT_TRUE(style->ListViewStyleComponents(foreign).IsEmpty());
  ExpectChecks({"ON POINTER", "NULL handler", "BOOL IS FALSE", "BOOL IS FALSE", "BOOL IS FALSE"});
  EXPECT_EQ(Describe(), before);
}

TEST_F(ViewStyles, AContainerKeepsItsAssociationsConsistent) {
  const VYXISpecObject_var foreign(AddView());
  StartDrawing();
  const VYXIDftStdPropertiesBase_var outline(Styles()->AddViewStyleProperties("Outline"));
  const VYXIDftStdPropertiesBase_var workshop(Styles()->AddViewStyleProperties("Workshop"));
  // The tests above work through the style. This one calls the container's manager directly, so
  // its own guards are what is tested.
  const VYXIDftStdPropsAssocsManager_var manager(container_);
  const VYXISpecObject_var view(AddView());
  VYXISpecObject_var empty;
  // An association item that names no set. Adding it has to be refused, or the container would
  // hold an entry that belongs to nothing.
  VYXXebSUHandler("StdPropsAssociation", "DraftCatalog.feat").Instantiate(empty, container_);
  EXPECT_EQ(manager->AssociateStdProps(outline, view), S_OK);

  const std::string before = Describe();
  // The manager does not move a view from one style to another as AssociateViewStyle does. It
  // refuses, so a caller has to take the view away from the old style first.
  EXPECT_EQ(manager->AssociateStdProps(workshop, view), E_UNEXPECTED);
  EXPECT_EQ(manager->AssociateStdProps(workshop, foreign), E_UNEXPECTED);
  EXPECT_EQ(manager->DissociateStdProps(workshop, view), E_UNEXPECTED);
  EXPECT_EQ(manager->DissociateStdProps(outline, foreign), E_UNEXPECTED);
  EXPECT_EQ(manager->AddAssocItem(VYXIDftStdPropsAssocItem_var(empty)), E_UNEXPECTED);
  ExpectChecks({"BOOL IS FALSE", "BOOL IS FALSE", "NULL handler", "BOOL IS FALSE", "BOOL IS FALSE", "BOOL IS FALSE"});
  EXPECT_EQ(Describe(), before);
}

TEST_F(ViewStyles, AddingAStyleAgainReloadsItOrKeepsTheOldOne) {
  const VYXIView_var view = AddView();
  Styles()->AddViewStyleProperties("Outline")->AssociateViewStyle(view);
  const VYXBaseUnknown_var overload = Overload(view);
  const std::string before = Describe();

  // The Generate element is never closed, so the file cannot be parsed.
  WriteFile(kType, "Outline", "<Properties><Generate></Properties>");
  EXPECT_EQ(Styles()->AddViewStyleProperties("Outline"), nullptr);
  ExpectCheckAmongOthers("Outline.xml is refused: line 1");
  // The new file is read before the old entry is given up. The style, its view and the value No
  // are therefore as they were.
  EXPECT_EQ(Describe(), before);
  EXPECT_EQ(HiddenLines("Outline"), "No");

  WriteFile(kType, "Outline", "<Properties><Generate HiddenLines='Dashed'/></Properties>");
  // A readable file replaces the values but keeps the association. The view is synchronised, which
  // takes its stamp from 1 to 2 and drops its overload.
  EXPECT_THAT(Styles()->AddViewStyleProperties("Outline")->ListViewStyleComponents(view), ElementsAre(view));
  EXPECT_EQ(HiddenLines("Outline"), "Dashed");
  EXPECT_EQ(Stamp(view), 2);
  EXPECT_TRUE(overload->IsNull());
}

TEST_F(ViewStyles, RemovingAStyleFreesItsViewsButNeverTouchesAnotherDocument) {
  const VYXIDftGVSManager_var other(session_->NewDrawing());
  // The other document has a style of the same name, so a removal that went by name alone would
  // delete the wrong one.
  other->AddViewStyleProperties("Outline");
  const VYXIView_var view = AddView();
  const VYXIDftGVSProperties_var style = Styles()->AddViewStyleProperties("Outline");
  style->AssociateViewStyle(view);
  const std::string before = Describe();

  EXPECT_EQ(other->RemoveViewStyleProperties(style), E_UNEXPECTED);
  ExpectChecks({"BOOL IS FALSE", "BOOL IS FALSE"});
  EXPECT_EQ(Describe(), before);
  EXPECT_THAT(Names(other->ListEmbededViewStyles()), ElementsAre("Outline"));
  {
    const VYXUndoTransaction transaction;
    // The transaction holds the whole removal, that is the entry, the association and the new
    // stamp, so one Undo has to restore all of it.
    EXPECT_EQ(Styles()->RemoveViewStyleProperties(style), S_OK);
  }
  EXPECT_THAT(Entries(), ElementsAre("drafting:ISO"));
  EXPECT_EQ(CountAssociations(), 0);
  // The first step came from the association and the second from the removal, since a view that
  // loses its style has to be brought up to date as well.
  EXPECT_EQ(Stamp(view), 2);
  EXPECT_EQ(Held("Outline"), nullptr);
  // The handle outlives the removed set. It can still be called, but it refuses to take a view.
  EXPECT_EQ(style->AssociateViewStyle(view), E_UNEXPECTED);
  ExpectChecks({"BOOL IS FALSE"});

  VYXSessionUndo::Undo();
  EXPECT_EQ(Describe(), before);
}

TEST_F(ViewStyles, StylesAssociationsAndOverloadsSurviveASwitchAndAReopen) {
  const VYXIView_var view = AddView();
  Styles()->AddViewStyleProperties("Outline");
  Styles()->AddViewStyleProperties("Workshop")->AssociateViewStyle(view);
  Overload(view);
  SwitchTo("ANSI");
  // With no folders left, the values read after reopening must come from the document itself.
  VYXStdServices::SetFolders({});
  Reopen();

  // The handles from before belong to the closed document, so the view is fetched again. It is the
  // third, after the two views that a sheet has from the start.
  const VYXISpecObject_var reopened = sheet_->GetViewList()[3];
  EXPECT_THAT(Names(Styles()->ListEmbededViewStyles()), ElementsAre("Outline", "Workshop"));
  EXPECT_THAT(Held("Workshop")->ListViewStyleComponents(container_), ElementsAre(reopened));
  EXPECT_EQ(VYXIHuxParm_var(VYXIDftGVSOverloadOwner_var(reopened)->GetGVSOverload())->AsString(), "No");
  // The stamp is stored with the view, and neither the switch of standard nor the reopening counts
  // as a change of its style.
  EXPECT_EQ(Stamp(reopened), 1);
  EXPECT_EQ(HiddenLines("Workshop"), "Yes");
}

TEST_F(ViewStyles, ASetCanBeTakenFromAnotherDocumentOnce) {
  const VYXIDftStdProperties_var source(Styles()->AddViewStyleProperties("Workshop"));
  VYXDftEmbededStdPropsProvider provider;
  EXPECT_EQ(provider.InitializeStdPropsProvider(source), S_OK);
  // A provider is tied to one source for its whole life, and a second initialisation is refused
  // even with the same source.
  EXPECT_EQ(provider.InitializeStdPropsProvider(source), E_UNEXPECTED);
  ExpectChecks({"BOOL IS FALSE"});
  StartDrawing();
  // Without folders, the style can reach the new drawing through the provider alone.
  VYXStdServices::SetFolders({});

  const VYXIView_var view = AddView();
  EXPECT_EQ(Sets()->AddStdProperties(provider)->AssociateComponent(view), S_OK);
  EXPECT_EQ(HiddenLines("Workshop"), "Yes");
  const std::string before = Describe();
  // Adding the same content again returns the set that is already there. The view is not
  // synchronised a second time, so the description stays the same.
  EXPECT_NE(Sets()->AddStdProperties(provider), nullptr);
  EXPECT_EQ(Describe(), before);
}

TEST_F(ViewStyles, AFileProviderTakesOnlyAListedNameAndATypeNeedsItsPlugIn) {
  // This type begins with the whole name of the real one. A comparison by prefix would list Plain
  // among the view styles.
  const std::string longerType = std::string(kType) + "2";
  WriteFile(longerType, "Plain", "<Properties/>");
  // The listed name ends before the first .xml, so this file appears as Twice.
  WriteFile(kType, "Twice.xml.old", "<Properties/>");
  EXPECT_THAT(ToTexts(Styles()->ListExternalViewStyles()), ElementsAre("Outline", "Twice", "Workshop"));
  {
    // Takes the standards interface away from the document for the length of this block, so the
    // list is empty and a message says why.
    const ScopedRefusal<VYXIStandardManager> noStandards("VYXDrawing");
    EXPECT_TRUE(Sets()->ListExternalStdPropsProviders(kType).IsEmpty()) << "Only a document with standards has any.";
    ExpectChecks({"NULL handler"});
  }

  VYXDftXMLStdPropsProvider provider;
  // Both paths would lead to the file written above. They are refused because a name or type has
  // to match a listed one, and path parts never do.
  EXPECT_EQ(provider.InitializeStdPropsProvider(kType, "../" + longerType + "/Plain"), E_FAIL);
  EXPECT_EQ(provider.InitializeStdPropsProvider("../standards/" + longerType, "Plain"), E_FAIL);
  // The two refusals have not used up the provider, so it can still be initialised. Only a success
  // closes it to further calls.
  EXPECT_EQ(provider.InitializeStdPropsProvider(longerType, "Plain"), S_OK);
  ExpectChecks({});
  EXPECT_EQ(provider.InitializeStdPropsProvider(kType, "Outline"), E_UNEXPECTED);
  EXPECT_EQ(Styles()->AddViewStyleProperties("Plain"), nullptr);
  ExpectChecks({"BOOL IS FALSE", "BOOL IS FALSE"});

  // The provider itself is valid, but no plug-in is registered for its type, so no set can be
  // made. The entry is in the document afterwards all the same, while the list of view styles
  // stays empty.
  EXPECT_EQ(Sets()->AddStdProperties(provider), nullptr);
  ExpectChecks({"NULL handler", "NULL handler"});
  EXPECT_THAT(Entries(), ElementsAre("drafting:ISO", longerType + ":Plain"));
  EXPECT_TRUE(Styles()->ListEmbededViewStyles().IsEmpty());
}

/// A type of sets that no drafting container can take in.
class UnreachableSets final : public VYXBaseUnknown {
  VYX_CLASS(UnreachableSets, VYXBaseUnknown)
 public:
  // This hides the constant of the same name at the top. The value has to match the end of the
  // name in the extension below, by which the plug-in for a type is found.
  static constexpr const char* kType = "unreachable";

  // Succeeds, so the set can be created, while the update that follows fails.
  HRESULT InitStdProps(VYXIDftStdPropsManager*, const DftStdPropsDescr&) { return S_OK; }
  HRESULT GetDescr(DftStdPropsDescr&) { return E_NOTIMPL; }
  HRESULT PropagateUpdate(VYXBaseUnknown*) { return E_FAIL; }
  HRESULT DissociateAll(VYXBaseUnknown*) { return E_FAIL; }
  HRESULT RemoveStdPropsEntry() { return E_NOTIMPL; }
  HRESULT CopyStdPropsEntry(VYXIDftStdPropsManager*) { return E_NOTIMPL; }
  void SynchronizeComponent(VYXBaseUnknown*) {}
};
VYX_CODE_EXTENSION(UnreachableSets, "DftStdProperties_unreachable");

TEST_F(ViewStyles, ASetThatAContainerCannotTakeInIsStillAdded) {
  // The set is used through two interfaces, so both ties have to be in place before it is added.
  const ScopedTie<TIE_VYXIDftStdPropertiesBase, UnreachableSets> base;
  const ScopedTie<TIE_VYXIDftStdPropertiesPlugin, UnreachableSets> plugIn;
  WriteFile(UnreachableSets::kType, "Set", "<Properties/>");
  VYXDftXMLStdPropsProvider provider;
  ASSERT_EQ(provider.InitializeStdPropsProvider(UnreachableSets::kType, "Set"), S_OK);
  // The failed update is reported but does not undo the addition, so the caller still gets the
  // set.
  EXPECT_NE(Sets()->AddStdProperties(provider), nullptr);
  ExpectChecks({"Update propagation failed"});
}

/// A sheet that takes a view style, though it has no time stamp to raise.
class StyledSheet final : public VYXIDftComponentWithGVS {
  VYX_CLASS(StyledSheet, VYXIDftComponentWithGVS)
 public:
  bool AcceptsViewStyle() override { return true; }
  int GetTimeStamp() override { return 0; }
  VYXBaseUnknown_var GetOverloadOwner() override { return nullptr; }
};
VYX_CODE_EXTENSION(StyledSheet, "Sheet");

TEST_F(ViewStyles, AComponentWithoutTimeStampCannotBeSynchronised) {
  const VYXIDftStdPropertiesPlugin_var style(Styles()->AddViewStyleProperties("Outline"));
  // The style is made before this binding, and the sheet counts as a component from here on.
  const ScopedBinding<VYXIDftComponentWithGVS, StyledSheet> binding;
  // The call returns nothing, so the messages are the one sign that the stamp could not be raised.
  style->SynchronizeComponent(sheet_);
  ExpectChecks({"ON POINTER", "Synchronization failed"});
}

TEST_F(ViewStyles, AnOverloadIsAFeatureThatOnlyAWholeViewCanOwn) {
  const VYXIDftGVSOverloadOwner_var view(AddView());
  // Removing an overload that was never set is no error.
  EXPECT_EQ(view->RemoveGVSOverload(), S_OK);
  const VYXBaseUnknown_var first = Overload(view), second = Overload(view);
  // A container is not a feature. It is refused and the second overload stays in place.
  EXPECT_EQ(view->SetGVSOverload(container_), E_UNEXPECTED);
  ExpectChecks({"NULL handler"});
  EXPECT_EQ(view->GetGVSOverload(), second);
  EXPECT_EQ(view->RemoveGVSOverload(), S_OK);
  EXPECT_EQ(view->GetGVSOverload(), nullptr);
  // Replacing an overload detaches the old one without deleting it, unlike a change of style,
  // which does delete it.
  EXPECT_FALSE(first->IsNull());

  VYXISpecObject_var feature;
  VYXXebSUHandler("SectionSubView2DL", "DraftCatalog.feat").Instantiate(feature, container_);
  const VYXIDftGVSOverloadOwner_var subView(feature);
  // A sub-view answers the reading with null and the writing with E_NOTIMPL. All three calls leave
  // a message, so even the harmless looking one is reported.
  EXPECT_EQ(subView->GetGVSOverload(), nullptr);
  EXPECT_EQ(subView->SetGVSOverload(first), E_NOTIMPL);
  EXPECT_EQ(subView->RemoveGVSOverload(), E_NOTIMPL);
  ExpectChecks({"FORBIDDEN CALL ON Get", "FORBIDDEN CALL ON Set", "FORBIDDEN CALL ON Remove"});
}

/// A manager that has an object of its own for the style "Outline".
class OwnStyles final : public VYXDftGVSManagerAdapter {
  VYX_CLASS(OwnStyles, VYXDftGVSManagerAdapter)
 public:
  // Both are static because the session creates the extension itself and a test has no instance to
  // pass them to. They are borrowed pointers and must be set before the manager is used.
  static inline VYXIDftGVSProperties* outline;
  static inline std::vector<std::string>* heard;

 private:
  // Returns null for any other name, so just one style is replaced by an object of this class's
  // choosing.
  VYXBaseUnknown_var GetViewStyle(const VYXUnicodeString& name) override {
    return name == "Outline" ? outline : nullptr;
  }
  void ViewStyleAdded(VYXBaseUnknown*) override { heard->push_back("added"); }
  void ViewStyleRemoved(VYXBaseUnknown*) override { heard->push_back("removed"); }
  VYXListValVYXBaseUnknown_var ComputeUnusedViewStyles() override { return {}; }
};
VYX_CODE_EXTENSION(OwnStyles, "DrwDrawing");

TEST_F(ViewStyles, ADerivedManagerHandsOutItsOwnObjects) {
  // Made by the ordinary manager before the binding, so the derived one finds Outline already
  // embedded.
  const VYXIDftGVSProperties_var own = Styles()->AddViewStyleProperties("Outline");
  const ScopedBinding<VYXIDftGVSManager, OwnStyles> binding;
  Texts heard;
  OwnStyles::outline = own;
  OwnStyles::heard = &heard;

  Styles()->AddViewStyleProperties("Workshop");
  EXPECT_EQ(Styles()->AddViewStyleProperties("Outline"), own);
  // While Outline is embedded the list holds the derived manager's object alone. After its removal
  // Workshop is listed, for which GetViewStyle has nothing to give.
  EXPECT_THAT(Styles()->ListEmbededViewStyles(), ElementsAre(own));
  EXPECT_EQ(Styles()->RemoveViewStyleProperties(own), S_OK);
  EXPECT_THAT(Names(Styles()->ListEmbededViewStyles()), ElementsAre("Workshop"));
  // Two additions were asked for but one is heard, as Outline was already there.
  EXPECT_THAT(heard, ElementsAre("added", "removed"));
}

}  // namespace
