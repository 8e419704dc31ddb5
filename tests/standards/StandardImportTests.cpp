/*
 * Exercises how a drawing document takes, switches, upgrades and forces its drafting standard,
 * through the toolbox, the document's mediator and the container's manager, which can answer the
 * same failure with different codes. The StandardImport fixture registers an observer that appends
 * to heard_ the step and the standard the drawing has at that moment, so one list proves both the
 * order of the notifications and when the data changed. Failure cases take Describe() beforehand
 * and compare it afterwards. Small classes bound in place of application extensions provoke
 * failures inside an import. The StandardFeature tests ask where an element's standard comes from
 * and what replaces one that is gone.
 */
#include <LifeCycleObject.h>
#include <VYXDftStdImportOp.h>
#include <VYXDftStdProviderFactory.h>
#include <VYXDocumentServices.h>
#include <VYXIAnnotationStandard.h>
#include <VYXIDftGlobalStandardManager.h>
#include <VYXIDftStandardMediator.h>
#include <VYXIDftStdModifObserver.h>
#include <VYXIJovStdProvider.h>
#include <VYXIView.h>
#include <VYXIViewNameOwner.h>
#include <VYXIWyvStdModifObserver.h>
#include <VYXPLMStore.h>
#include <VYXSessionUndo.h>
#include <VYXXebSUHandler.h>

#include "Overrides.h"
#include "OwnProcess.h"
#include "StandardsTest.h"

namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using Toolbox = VYXJovStandardSwitchToolbox;

// Turns the four callbacks into text for a function and answers each of them with a failure. Tests
// that expect S_OK from an import therefore also prove that the result of an observer is ignored.
class Observer final : public VYXIDftStdModifObserver {
 public:
  explicit Observer(std::function<void(std::string)> tell) : tell_(std::move(tell)) {}

  HRESULT BeforeSwitch(VYXBaseUnknown*, const VYXUnicodeString& name) override {
    // The name is joined without a separator. The tests expect plain "before switch: ISO ISO 130",
    // so they also pin that no name arrives here; a name such as JIS would show up as "before
    // switchJIS: ...".
    return Tell("before switch" + name.Utf8());
  }
  HRESULT AfterSwitch(VYXBaseUnknown*) override { return Tell("after switch"); }
  HRESULT BeforeUpgrade(VYXBaseUnknown*) override { return Tell("before upgrade"); }
  HRESULT AfterUpgrade(VYXBaseUnknown*) override { return Tell("after upgrade"); }

 private:
  HRESULT Tell(std::string step) {
    tell_(std::move(step));
    return E_FAIL;  // An observer cannot stop an import.
  }

  std::function<void(std::string)> tell_;
};

class StandardImport : public StandardsTest {
 protected:
  StandardImport() {
    // The standard is read while the callback runs, not when the test looks at the list. An entry
    // such as "before switch: ISO ISO 130" gives the step, then the name, the parent's name and
    // the version, so a notification sent too late would already show the new standard.
    Observe([this](std::string step) { heard_.push_back(step + ": " + NameStandard(drawing_)); });
  }

  void Observe(std::function<void(std::string)> tell) {
    VYXIDftStdModifObservable_var(document_)->AddObserver(VYXMake<Observer>(std::move(tell)));
  }
  VYXIDftStandardManager_var Manager() const { return container_; }
  VYXIDftStandardMediator_var Mediator() const { return document_; }

  Texts heard_;
};

TEST_F(StandardImport, ASwitchReplacesTheStandardAndItsFormatsAndTellsBeforeAndAfter) {
  AddCustomFormat("Poster", 800, 400);
  // The sheet is put on a custom format that the new standard does not have. After the switch
  // Poster is gone from the formats and the sheet must have landed on one that exists, here A
  // ANSI.
  Paper()->SetFormatByName("Poster");

  EXPECT_EQ(SwitchTo("ANSI"), S_OK);
  EXPECT_THAT(heard_, ElementsAre("before switch: ISO ISO 130", "after switch: ANSI ANSI 130"));
  EXPECT_THAT(Entries(), ElementsAre("drafting:ANSI"));
  EXPECT_THAT(Formats(), ElementsAre("A ANSI 279.4x215.9", "B ANSI 431.8x279.4", "C ANSI 558.8x431.8",
                                     "D ANSI 863.6x558.8", "E ANSI 1117.6x863.6", "F ANSI 1016x711.2"));
  EXPECT_EQ(Shown(sheet_), "A ANSI 279.4x215.9 landscape");

  // The same container also answers through the sibling framework's manager, and the mediator's
  // initialization replaces an existing standard too. The B4 size tells the two apart: 364x257 in
  // JIS, 353x250 in ISO.
  EXPECT_EQ(VYXIWyvStandardsManager_var(container_)->SwitchStandard(L"JIS"), S_OK);
  EXPECT_THAT(Formats(), Contains("B4 JIS 364x257"));
  EXPECT_EQ(Mediator()->InitializeDftStandard("ISO", container_), S_OK);
  EXPECT_THAT(Formats(), Contains("B4 ISO 353x250"));
}

TEST_F(StandardImport, ARefusedOrUnknownStandardChangesNothingAndEachEntryHasItsOwnCode) {
  const std::string before = Describe();
  // "Newer" can be found but is refused, which is a mild S_FALSE everywhere except from the
  // manager, whose ImportStandard turns the same refusal into E_FAIL. Callers that test only for
  // failure codes will see a difference between these entries.
  EXPECT_EQ(Toolbox::CheckStdCanBeImported(sheet_, "Newer", DFTStdSwitch), S_FALSE);
  EXPECT_EQ(SwitchTo("Newer"), S_FALSE);
  EXPECT_EQ(Mediator()->CheckStandardCanBeImported("Newer"), S_FALSE);
  EXPECT_EQ(Mediator()->ImportDftStandard("Newer", container_), S_FALSE);
  EXPECT_EQ(Manager()->ImportStandard(L"Newer"), E_FAIL);

  // The three names stand for an unknown standard, no name, and a name that would reach the
  // existing ANSI file if it were simply pasted into a folder path. All must be treated as
  // unknown, with identical codes.
  for (const VYXUnicodeString name : {"DIN", "", "../drafting/ANSI"}) {
    EXPECT_EQ(SwitchTo(name), S_FALSE);
    EXPECT_EQ(Mediator()->CheckStandardCanBeImported(name), E_FAIL);
    // Switching and checking must log nothing for an unknown name. The three imports that follow
    // log one message each, which is why the next expectation lists exactly three.
    ExpectChecks({});
    EXPECT_EQ(Mediator()->ImportDftStandard(name, container_), E_UNEXPECTED);
    EXPECT_EQ(Manager()->ImportStandard(name.Wide().c_str()), E_UNEXPECTED);
    EXPECT_EQ(Force(name), E_UNEXPECTED);
    ExpectChecks({"NULL handler", "NULL handler", "NULL handler"});
  }

  EXPECT_EQ(Manager()->ImportStandard(nullptr), E_UNEXPECTED);
  EXPECT_EQ(Manager()->ImportStandardWithoutCheck(nullptr, 0), E_UNEXPECTED);
  // An import type given as the bare number 2 is answered with S_FALSE like a refusal, but leaves
  // an internal error in the log, the third message expected below.
  EXPECT_EQ(Toolbox::CheckStdCanBeImported(sheet_, "ISO", DFTImportType{2}), S_FALSE);
  ExpectChecks({"ON POINTER", "ON POINTER", "Internal error"});
  EXPECT_EQ(Describe(), before);
  EXPECT_THAT(heard_, IsEmpty());
}

// Takes the conditions for an upgrade one at a time, starting from ISO at version 130: version 129
// is too old, version 131 with the parent JIS is another standard, and ANSI is another name. Only
// ISO 131 with the parent ISO passes.
TEST_F(StandardImport, AnUpgradeTakesOnlyALaterVersionOfTheSameStandard) {
  // The sheet uses the format that the new file resizes, so the upgrade must be seen on the sheet
  // itself: it stays on A3 ISO but becomes 421x298.
  Paper()->SetFormatByName("A3 ISO");
  const std::string resized = "<SheetFormat Name='A3 ISO' Width='421' Height='298'/>";
  WriteStandard("ISO", "ISO", 129, resized);
  EXPECT_EQ(Upgrade(), S_FALSE);
  WriteStandard("ISO", "JIS", 131, resized);
  EXPECT_EQ(Manager()->UpgradeStandard(), E_FAIL);
  EXPECT_EQ(Toolbox::CheckStdCanBeImported(container_, "ANSI", DFTStdUpgrade), S_FALSE);

  WriteStandard("ISO", "ISO", 131, resized);
  EXPECT_EQ(Mediator()->UpgradeDftStandard(container_), S_OK);
  EXPECT_THAT(heard_, ElementsAre("before upgrade: ISO ISO 130", "after upgrade: ISO ISO 131"));
  EXPECT_EQ(Shown(sheet_), "A3 ISO 421x298 landscape");

  // With no folders to search there is no file to compare with, and the upgrade is declined with
  // S_FALSE rather than reported as an error.
  VYXStdServices::SetFolders({});
  EXPECT_EQ(Upgrade(), S_FALSE);
}

TEST_F(StandardImport, AStandardThatIsNotEmbeddedCannotBeUpgraded) {
  // Takes the embedded entry out of the document while the container still has its standard
  // feature. An upgrade needs the entry, so the manager fails with E_FAIL and the toolbox path
  // with E_UNEXPECTED.
  VYXIStandardManager_var(document_)->RemoveEntry("drafting:ISO");
  EXPECT_EQ(Manager()->UpgradeStandard(), E_FAIL);
  ExpectChecks({"BOOL IS FALSE"});
  EXPECT_EQ(Upgrade(), E_UNEXPECTED);
  ExpectCheckAmongOthers("NULL handler");
}

TEST_F(StandardImport, AStoreThatFailsLeavesTheStandardAndTheFormatsAsTheyWere) {
  AddCustomFormat("Poster", 800, 400);
  const std::string before = Describe();
  // This second observer spoils the file while the import is under way: it is well formed when the
  // import begins and cut off once "before switch" has been sent. That brings the failure to the
  // storing step, past the checks made earlier.
  Observe([this](std::string) { WriteFile("drafting", "Fickle", "<Standard"); });

  for (const bool forced : {false, true}) {
    // The observer has overwritten the file in the previous round, so each round must start by
    // writing a good one again.
    WriteStandard("Fickle", "ISO", 200);
    EXPECT_EQ(forced ? Force("Fickle") : SwitchTo("Fickle"), E_UNEXPECTED);
    ExpectCheckAmongOthers("Fickle.xml is refused");
    EXPECT_EQ(Describe(), before);
  }
  // One "before switch" for each round and no "after switch": an import that fails to store its
  // standard never announces completion.
  EXPECT_THAT(heard_, ElementsAre("before switch: ISO ISO 130", "before switch: ISO ISO 130"));

  WriteStandard("Fickle", "ISO", 200);
  // The provider is made while the file is good, and the file is emptied before StoreIn. The
  // refusal shows that StoreIn depends on the file as it is at that moment, and the document must
  // still be left unchanged.
  const VYXIJovStdProvider_var provider(VYXDftStdProviderFactory::CreateXMLStdProvider("Fickle"));
  WriteFile("drafting", "Fickle", "");
  EXPECT_EQ(provider->StoreIn(document_), E_UNEXPECTED);
  ExpectCheckAmongOthers("Fickle.xml is refused");
  EXPECT_EQ(Describe(), before);
}

TEST_F(StandardImport, AnOldStandardThatCannotBeRemovedIsReported) {
  // A store whose one old entry can be neither removed nor, in the second round, properly listed.
  // StoreIn must succeed in both rounds, because the new standard is in, and log exactly one
  // internal error for what was left behind.
  struct StuckEntries final : VYXIStandardManager {
    HRESULT ImportFile(const VYXString&, const VYXString&) override { return S_OK; }
    HRESULT ListEntries(VYXListValVYXUnicodeString& keys) const override {
      keys = {"drafting:Stuck"};
      return listing;
    }
    HRESULT RemoveEntry(const VYXString&) override { return E_FAIL; }
    HRESULT CopyEntry(const VYXString&, const VYXIStandardManager*) override { return S_OK; }
    std::shared_ptr<const VYXStandardData> GetEntry(const VYXString&) const override { return nullptr; }
    HRESULT listing = S_OK;
  } entries;

  for (const HRESULT listing : {S_OK, E_FAIL}) {
    entries.listing = listing;
    EXPECT_EQ(VYXIJovStdProvider_var(VYXDftStdProviderFactory::CreateXMLStdProvider("JIS"))->StoreIn(&entries), S_OK);
    ExpectChecks({"Internal error"});
  }
}

TEST_F(StandardImport, AContainerThatCannotBeWrittenFailsTheImportOnceTheOthersAreDone) {
  // Gives the second container's standard a Version attribute of the String kind, so the version
  // number cannot be written there. The drawing's own container is not touched by this and can
  // still be switched.
  VYXISpecObject_var(StandardOf(AddLayoutContainer()))->AddAttribute("Version", VYXAttrKind::String);
  EXPECT_EQ(SwitchTo("JIS"), E_UNEXPECTED);
  ExpectCheckAmongOthers("Internal error");
  // The error code does not mean that nothing happened: "after switch" is still sent and the sheet
  // is already on a JIS format. Only the container that could not be written is behind the
  // failure.
  EXPECT_THAT(heard_, ElementsAre("before switch: ISO ISO 130", "after switch: JIS JIS 130"));
  EXPECT_EQ(Shown(sheet_), "A0 JIS 1189x841 landscape");
}

/// A standard feature that cannot be given a parent.
class Orphan final : public VYXIDrwStandard {
  VYX_CLASS(Orphan, VYXIDrwStandard)

  HRESULT GetName(wchar_t** name) const override { return Real()->GetName(name); }
  HRESULT GetParentName(wchar_t** name) const override { return Real()->GetParentName(name); }
  int GetVersion() const override { return Real()->GetVersion(); }
  // The name goes through to the real feature while the parent's name, below, fails. This leaves
  // an import with half of its names written, the state that the test using this class needs.
  HRESULT SetName(const wchar_t* name) override { return Real()->SetName(name); }
  HRESULT SetParentName(const wchar_t*) override { return E_FAIL; }
  HRESULT Update() override { return S_OK; }
  HRESULT GetValueInfo(const VYXUnicodeString&, VYXStdValueType&, int&) const override { return E_FAIL; }
  HRESULT GetString(const VYXUnicodeString&, int, VYXUnicodeString&) const override { return E_FAIL; }
  HRESULT GetInteger(const VYXUnicodeString&, int, int&) const override { return E_FAIL; }
  HRESULT GetReal(const VYXUnicodeString&, int, double&) const override { return E_FAIL; }

  /// The application's extension, which still serves the interfaces that this one derives from.
  VYXIDrwStandard_var Real() const { return static_cast<VYXIDrwStandard*>(VYXIDftStandard_var(GetImpl()).Get()); }
};
VYX_CODE_EXTENSION(Orphan, "DrwStandard");

// Forced import and smart initialization deal with one container, so a failed name must be taken
// back and "after switch" must not be sent. A switch covers the whole document and goes on to
// "after switch", although it returns an error as well.
TEST_F(StandardImport, ANameThatCannotBeWrittenFailsTheImportAndTakesBackThatOfOneContainer) {
  const VYXIContainer_var second = AddLayoutContainer();
  const std::string before = Describe();
  // Bound only after the second container and the description are made, so that the setup still
  // runs with the application's own extension.
  const ScopedBinding<VYXIDrwStandard, Orphan> binding;

  EXPECT_EQ(Force("JIS"), E_UNEXPECTED);
  EXPECT_EQ(Toolbox::SmartInitializeDftStandard(second), E_UNEXPECTED);
  EXPECT_EQ(Describe(), before);
  EXPECT_THAT(heard_, ElementsAre("before switch: ISO ISO 130", "before switch: ISO ISO 130"));

  EXPECT_EQ(SwitchTo("JIS"), E_UNEXPECTED);
  ExpectCheckAmongOthers("Internal error");
  EXPECT_THAT(heard_.back(), HasSubstr("after switch"));
}

TEST_F(StandardImport, AStandardCanBeTakenFromAnotherDocumentWithoutItsFile) {
  const VYXIContainer_var source = VYXGetContainerOf(session_->NewDrawing("JIS"));
  const VYXIContainer_var older = VYXGetContainerOf(session_->NewDrawing("Newer"));
  // From here on no standard can be read from a file, so whatever is imported must come from the
  // entries of the other documents.
  VYXStdServices::SetFolders({});

  EXPECT_EQ(Mediator()->CheckStandardCanBeImported(older), S_FALSE);
  EXPECT_EQ(Mediator()->ImportDftStandard(older), S_FALSE);
  // Importing from the document's own container counts as success and must not drop or duplicate
  // the entry.
  EXPECT_EQ(Mediator()->ImportDftStandard(container_), S_OK);  // Its own standard stays where it is.
  EXPECT_THAT(Entries(), ElementsAre("drafting:ISO"));
  EXPECT_EQ(Mediator()->InitializeDftStandard("JIS", source), E_UNEXPECTED);
  ExpectChecks({"BOOL IS FALSE"});

  EXPECT_EQ(Mediator()->ImportDftStandard(source), S_OK);
  // Closing the source before looking at the result proves that the entry was copied and does not
  // depend on the other document staying open.
  VYXDocumentServices::Close(VYXILinkableObject_var(source)->GetDocument());
  EXPECT_THAT(Entries(), ElementsAre("drafting:JIS"));
  EXPECT_EQ(NameStandard(sheet_), "JIS JIS 130");
  EXPECT_THAT(Formats(), Contains("B4 JIS 364x257"));
}

TEST_F(StandardImport, ASecondContainerReceivesTheSharedStandardAndFollowsIt) {
  // A container that already has its standard is left alone, which S_FALSE reports. S_OK is kept
  // for a container that really received one, as the second container does below.
  EXPECT_EQ(Mediator()->SmartInitializeDftStandard(container_), S_FALSE);
  EXPECT_EQ(Toolbox::SmartInitializeDftStandard(container_), S_FALSE);
  SwitchTo("JIS");
  heard_.clear();

  VYXTrace::SetActive("DI_STDMEDIATOR", true);
  // The trace switch is not part of the fixture's document, so it is turned off when the scope
  // ends, also when an expectation fails.
  const VYXScopeExit quiet([] { VYXTrace::SetActive("DI_STDMEDIATOR", false); });
  const VYXIContainer_var second = AddLayoutContainer();
  EXPECT_EQ(Mediator()->SmartInitializeDftStandard(second), S_OK);
  EXPECT_THAT(log_.TakeTraces(), HasSubstr("reusing the cached DFTTOL description"));
  EXPECT_EQ(NameStandard(second), "JIS JIS 130");
  // Both entries name JIS because the observer reads the first drawing, which had been switched
  // before. Initializing another container sends the same pair of notifications as a switch.
  EXPECT_THAT(heard_, ElementsAre("before switch: JIS JIS 130", "after switch: JIS JIS 130"));

  SwitchTo("ANSI");
  EXPECT_EQ(NameStandard(second), "ANSI ANSI 130");

  // Before reopening, the standard came from a cached description; in the reopened document the
  // trace reports a shared standard instead. Both ways must give the new container the document's
  // current standard, ANSI by now.
  Reopen();
  const VYXIContainer_var third = AddLayoutContainer("Third");
  EXPECT_EQ(Toolbox::SmartInitializeDftStandard(third), S_OK);
  EXPECT_THAT(log_.TakeTraces(), HasSubstr("there is a shared DFTTOL standard"));
  EXPECT_EQ(NameStandard(third), "ANSI ANSI 130");
}

TEST_F(StandardImport, UndoBringsBackTheFormerStandardWithItsParameters) {
  // Looks the standard up afresh on each call, so that the parameter is read from whatever
  // standard is in force after an undo or a redo. ISO gives "Colon" and ANSI gives "Slash".
  const auto separator = [this] {
    VYXUnicodeString text;
    StandardOf(sheet_)->GetString("View.ScaleSeparator", 1, text);
    return text;
  };
  const std::string before = Describe();
  {
    // The transaction ends with this block, so the single Undo() below takes back the complete
    // switch.
    const VYXUndoTransaction transaction;
    SwitchTo("ANSI");
  }
  const std::string after = Describe();
  EXPECT_EQ(separator(), "Slash");

  VYXSessionUndo::Undo();
  EXPECT_EQ(Describe(), before);
  EXPECT_EQ(separator(), "Colon");
  VYXSessionUndo::Redo();
  EXPECT_EQ(Describe(), after);
  EXPECT_EQ(separator(), "Slash");

  VYXSessionUndo::Undo();
  // A container added after the undo must receive ISO. If the description remembered from the
  // undone switch were still used, it would get ANSI.
  const VYXIContainer_var second = AddLayoutContainer();
  EXPECT_EQ(Toolbox::SmartInitializeDftStandard(second), S_OK);
  EXPECT_EQ(NameStandard(second), "ISO ISO 130");
}

TEST_F(StandardImport, AForcedImportNeedsTheOnlyContainerInUseOfADocumentThatIsNoPart) {
  EXPECT_EQ(Force("Older"), S_OK);
  EXPECT_THAT(heard_, ElementsAre("before switch: ISO ISO 130", "after switch: Older ISO 59"));

  // The new container has no layout yet and is not in use, so forcing a standard into it is
  // refused. Once it has a layout, two containers are in use and the first one is refused as well.
  const VYXIContainer_var second = AddLayoutContainer();
  EXPECT_EQ(VYXIDftStandardManager_var(second)->ImportStandardWithoutCheck(L"JIS", 0), E_UNEXPECTED);
  ExpectChecks({"BOOL IS FALSE", "BOOL IS FALSE"});
  VYXDraftingSession::CreateLayout(second, "JIS");
  EXPECT_EQ(Force("Older"), E_UNEXPECTED);
  ExpectChecks({"BOOL IS FALSE", "BOOL IS FALSE"});

  // In a part document all three entries of the manager refuse, each with one logged message,
  // whether or not the import would be checked.
  const VYXIDftStandardManager_var inPart(session_->NewDrawingContainer("VYXPart"));
  EXPECT_EQ(inPart->ImportStandard(L"ISO"), E_UNEXPECTED);
  EXPECT_EQ(inPart->UpgradeStandard(), E_UNEXPECTED);
  EXPECT_EQ(inPart->ImportStandardWithoutCheck(L"ISO", 0), E_UNEXPECTED);
  ExpectChecks({"BOOL IS FALSE", "BOOL IS FALSE", "BOOL IS FALSE"});
}

TEST_F(StandardImport, DocumentsWithoutADrawingInUseAnswerByTheirKind) {
  // A drawing container without a drawing cannot be checked for an upgrade, yet it can be
  // initialized with a standard by name.
  const VYXIContainer_var unused = session_->NewDrawingContainer();
  EXPECT_EQ(Toolbox::CheckStdCanBeImported(unused, "ISO", DFTStdUpgrade), E_UNEXPECTED);
  ExpectChecks({"BOOL IS FALSE", "BOOL IS FALSE"});
  EXPECT_EQ(Toolbox::InitializeDftStandard(unused, "Older"), S_OK);
  EXPECT_EQ(NameStandard(unused), "Older ISO 59");

  const VYXDocument_var data = VYXDocumentServices::New("VYXData");
  // A document of this kind accepts the import with S_OK but must not gain a container from it, as
  // the next line checks.
  EXPECT_EQ(VYXIDftStandardMediator_var(data)->ImportDftStandard("ISO", container_), S_OK);
  EXPECT_TRUE(data->ListContainers().IsEmpty());

  const VYXIContainer_var clipboard = VYXDocumentServices::New(VYXDocument::kClipboardType)->GetCompoundContainer();
  EXPECT_EQ(Toolbox::ImportDftStandard(clipboard, "ISO"), E_UNEXPECTED);
  ExpectChecks({"BOOL IS FALSE", "NULL handler"});
}

TEST_F(StandardImport, ViewNamesMoveToTheNewRulesFromVersion120) {
  StartDrawing("Newer");
  const VYXIViewNameOwner_var view(AddView());
  const auto rules = [&] {
    int version = 0;
    view->GetViewNameVersion(version);
    return version;
  };
  // Version 119 lies just below the limit and gives rule version 1. ISO, at 130, lies above it and
  // gives 2, so the existing view must change its rules during a switch.
  WriteStandard("Almost", "ISO", 119);
  SwitchTo("Almost");
  EXPECT_EQ(rules(), 1);
  SwitchTo("ISO");
  EXPECT_EQ(rules(), 2);
}

TEST_F(StandardImport, TheSiblingFrameworksObserversHearAfterOurOwn) {
  struct Sibling final : VYXIWyvStdModifObserver {
    explicit Sibling(Texts& heard) : heard(heard) {}
    void OnStandardEvent(VYXIWyvStdModifObservable*, Event event) override {
      heard.push_back(VYXFormatText("%d", event));
    }
    Texts& heard;
  };
  const VYXIWyvStdModifObservable_var observable(document_);
  const auto sibling = VYXMake<Sibling>(heard_);
  EXPECT_EQ(observable->AddObserver(sibling), S_OK);
  const VYXIWyvStdModifNotifListeners_var sender(document_);
  sender->SendPreSwitch();
  sender->SendPostSwitch();
  sender->SendPreUpgrade();
  // Removed between the last two events, so "after upgrade" is heard from our own observer without
  // a number behind it. The numbers 0, 1 and 2 are the event values that the sibling received.
  observable->RemoveObserver(sibling);
  sender->SendPostUpgrade();
  EXPECT_THAT(heard_, ElementsAre(HasSubstr("before switch"), "0", HasSubstr("after switch"), "1",
                                  HasSubstr("before upgrade"), "2", HasSubstr("after upgrade")));

  const VYXIDftStdModifObservable_var own(document_);
  EXPECT_EQ(own->AddObserver(nullptr), E_UNEXPECTED);
  own->AddObserver(sibling);
  sender->SendPreSwitch();
  ExpectChecks({"NULL handler", "NULL handler"});
}

/// Stands for a library whose import operation records its steps and fails them.
template <class Factory, char tag>
class RecordingFactory final : public Factory {
 public:
  // Static members of a template exist once per instantiation, so the two factories have separate
  // pointers and a test must set both before an import runs. The vector stays with the test.
  static inline std::vector<std::string>* steps;

  static const VYXMetaClass& MetaObject() {
    // The tag makes the interned class name differ for each factory, for example "RecordingL" and
    // "RecordingA". Both are tied to the two container types whose operations the test wants to
    // see.
    return VYXMetaClass::Intern(std::string("Recording") + tag, VYXClassKind::CodeExtension, &Factory::MetaObject(),
                                {"VYXDrwCont", "VYX2DLCont"});
  }

  std::unique_ptr<VYXDftStdImportOp> CreateImportOp(DFTImportType, bool) override {
    struct Operation final : VYXDftStdImportOp {
      using VYXDftStdImportOp::VYXDftStdImportOp;
      HRESULT Preprocess() override { return Record("pre"); }
      HRESULT Postprocess() override { return Record("post"); }
      HRESULT Record(const char* step) {
        steps->push_back(VYXFormatText("%s %s %s", step, GetDftContainer()->IsA(), std::string(1, tag)));
        // Fails after recording, so that every step is both proved to have run and proved not to
        // stop the others.
        return E_FAIL;
      }
    };
    return std::make_unique<Operation>(VYXIContainer_var(this));
  }
};

TEST_F(StandardImport, TheLibrariesOperationsRunInOrderAndTheirFailuresAreOnlyLogged) {
  using Legacy = RecordingFactory<VYXIDftLegacyStdImportOpFactory, 'L'>;
  using Annotation = RecordingFactory<VYXIAnnZumlStdImportOpFactory, 'A'>;
  const ScopedBinding<VYXIDftLegacyStdImportOpFactory, Legacy> legacy;
  const ScopedBinding<VYXIAnnZumlStdImportOpFactory, Annotation> annotation;
  Texts steps;
  Legacy::steps = Annotation::steps = &steps;
  AddLayoutContainer();

  EXPECT_EQ(SwitchTo("JIS"), S_OK);
  // Two containers, two factories and two phases give eight steps. All preprocessing comes first,
  // container by container; postprocessing follows in the same order of containers but with the
  // factories reversed, so that L encloses A.
  EXPECT_THAT(steps, ElementsAre("pre VYXDrwCont L", "pre VYXDrwCont A", "pre VYX2DLCont L", "pre VYX2DLCont A",
                                 "post VYXDrwCont A", "post VYXDrwCont L", "post VYX2DLCont A", "post VYX2DLCont L"));
  EXPECT_THAT(TakeLog(), testing::IsSupersetOf(
                             {HasSubstr("Import standard: preprocess failed"), HasSubstr("Postprocess failed")}));
  EXPECT_EQ(Shown(sheet_), "A0 JIS 1189x841 landscape");
}

TEST_F(StandardImport, AMissingOperationIsLoggedAndTheOthersStillRun) {
  // The factory is missing for the main container alone. The import logs the gap in both phases,
  // still returns S_OK and still changes the formats.
  const ScopedRefusal<VYXIDftLegacyStdImportOpFactory> refusal("VYXDrwCont");
  EXPECT_EQ(SwitchTo("JIS"), S_OK);
  ExpectChecks({"DFTContainer doesnt implement a required", "Preprocess failed", "Preprocess failed",
                "Import standard: preprocess failed", "Postprocess failed", "Postprocess failed", "BOOL IS FALSE"});
  EXPECT_EQ(Shown(sheet_), "A0 JIS 1189x841 landscape");
}

using StandardFeature = StandardsTest;

TEST_F(StandardFeature, EveryElementOfAContainerSharesIt) {
  const VYXIDrwStandard_var standard = StandardOf(container_);
  VYXBaseUnknown_var defaultContainer;
  for (const VYXBaseUnknown_var& member : container_->GetMembers(IID_VYXIContainer)) {
    // The default container is found by its type instead of its position, and is tested beside the
    // drawing, a sheet and a view: all must lead to the very same feature, not to equal copies.
    if (member->IsAKindOf("VYXDrwDefaultCont")) defaultContainer = member;
  }
  for (const VYXBaseUnknown_var& element :
       VYXListValVYXBaseUnknown_var{drawing_, sheet_, AddView(), defaultContainer}) {
    EXPECT_EQ(StandardOf(element), standard);
  }
  VYXIWyvStandard_var sibling;
  EXPECT_EQ(VYXIWyvStandardsManager_var(container_)->GetStandard(sibling.Out()), S_OK);
  EXPECT_EQ(sibling, standard);
  EXPECT_EQ(VYXIDftElementWithStandard_var(sheet_)->GetElementStandard(nullptr), E_INVALIDARG);

  const VYXIDftStandardManager_var manager(container_);
  VYXIStringList_var names;
  manager->ListAvailableStandards(names.Out());
  EXPECT_THAT(ToTexts(names->Items()), ElementsAre("ANSI", "ISO", "JIS", "Newer", "Older", "OlderANSI"));
  manager->ListCurrentStandards(names.Out());
  EXPECT_THAT(ToTexts(names->Items()), ElementsAre("ISO"));
  ExpectChecks({"Illegal call"});
}

TEST_F(StandardFeature, OneThatIsGoneIsReplacedAndNamedAfterTheOlderAnnotationsStandard) {
  SwitchTo("JIS");
  LifeCycleObject_var(StandardOf(container_))->remove();
  // Asking for a standard that was removed creates a new feature. It is named JIS after the
  // annotations' standard but has version 0, since it was not filled by an import.
  EXPECT_EQ(NameStandard(container_), "JIS JIS 0");

  LifeCycleObject_var(StandardOf(container_))->remove();
  VYXNewDimActivation::SetNoZumlContCreation(true);
  // With the annotations container switched off there is nothing to take a name from. Name and
  // parent are empty, which leaves the two separating spaces and the 0.
  EXPECT_EQ(NameStandard(container_), "  0");
  VYXNewDimActivation::SetNoZumlContCreation(false);

  const VYXIContainer_var twice = AddLayoutContainer();
  VYXISpecObject_var first, second;
  VYXXebSUHandler("DrwStandard", "DraftCatalog.feat").Instantiate(first, twice);
  VYXXebSUHandler("DrwStandard", "DraftCatalog.feat").Instantiate(second, twice);
  // Two standard features in one container are a corruption that is logged and survived: the one
  // made first is used.
  EXPECT_EQ(StandardOf(twice), first);
  ExpectChecks({"Corrupted data"});
}

/// Makes the representations of the type "Shape" elements of a drawing.
class GovernedShape final : public VYXIDftElementWithStandard {
  VYX_CLASS(GovernedShape, VYXIDftElementWithStandard)
 public:
  // A plain pointer that the test sets before binding the class. The manager behind it must be
  // kept alive by the test for as long as the binding is in use.
  static inline VYXIDftStandardManager* governor;

  HRESULT GetElementStandard(VYXIDftStandard** standard) override { return governor->GetStandard(standard); }
};
VYX_CODE_EXTENSION(GovernedShape, "Shape");

TEST_F(StandardFeature, OutsideDrawingsAndPartsItIsThatOfThePLMRepresentation) {
  const VYXIContainer_var container = session_->NewDrawingContainer("VYXProduct");
  const VYXIDftStandardManager_var manager(container);
  VYXIDftStandard_var standard;
  EXPECT_EQ(manager->GetStandard(standard.Out()), S_OK);

  VYXPLMStore::AttachDocument(VYXPLMStore::AddRepresentation("Shape"),
                              VYXILinkableObject_var(container)->GetDocument());
  EXPECT_EQ(manager->GetStandard(standard.Out()), E_UNEXPECTED);  // This representation has none.
  ExpectChecks({"NULL handler", "NULL handler"});

  const VYXIDftStandardManager_var governor(container_);
  GovernedShape::governor = governor;
  const ScopedBinding<VYXIDftElementWithStandard, GovernedShape> binding;
  EXPECT_EQ(manager->GetStandard(standard.Out()), S_OK);
  EXPECT_EQ(standard, StandardOf(container_));

  // Nor does it come from the very container that asks.
  GovernedShape::governor = manager;
  // The governor now is the manager that asks, so GetStandard would call GetElementStandard, which
  // calls GetStandard again. The request must end with an error instead of running in a circle.
  EXPECT_EQ(manager->GetStandard(standard.Out()), E_UNEXPECTED);
  ExpectChecks({"BOOL IS FALSE", "NULL handler", "NULL handler", "NULL handler"});
}

TEST_F(StandardFeature, AStrictSessionLogsOneThatVanished) {
  // The variable belongs to the process, so the test body goes on only where InOwnProcess gives
  // true. The same pattern is used by the other tests that depend on the environment.
  if (!InOwnProcess({"STRICT_STD_CACHE_MGT=1"})) return;
  const VYXIDrwStandard_var gone = StandardOf(container_);
  LifeCycleObject_var(gone)->remove();
  EXPECT_NE(StandardOf(container_), nullptr);
  ExpectChecks({"Internal error"});
}

TEST_F(StandardFeature, AClipboardImportsNoneAndAStrictSessionLogsTheAttempt) {
  if (!InOwnProcess({"STRICT_STD_CLIPBOARD_MGT=1"})) return;
  const VYXDocument_var clipboard = VYXDocumentServices::New(VYXDocument::kClipboardType);
  VYXIDftStandardManager_var manager;
  VYXCreateApplicativeContainer(manager.Out(), clipboard, "VYXDrwCont", IID_VYXIDftStandardManager, "", "Copied");
  // The attempt is answered with S_OK although nothing is imported, so a caller cannot learn it
  // from the code; the strict session leaves a message in the log.
  EXPECT_EQ(manager->ImportStandardWithoutCheck(L"ISO", 0), S_OK);
  EXPECT_EQ(clipboard->ListContainers().Size(), 1);
  ExpectChecks({"Illegal call"});
}

}  // namespace
