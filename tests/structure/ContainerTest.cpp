// The drawing container: its creation, its opening, its project flags and its callbacks.

#include <LifeCycleObject.h>
#include <VYXDocumentServices.h>
#include <VYXDrawingTolerances.h>
#include <VYXError.h>
#include <VYXExtInitDrwContAdapter.h>
#include <VYXGeoFactory.h>
#include <VYXIAnnotationStandard.h>
#include <VYXIDftDrawingContainer.h>
#include <VYXIDftDrawingContainerPrecond.h>
#include <VYXIDftSheetFormat.h>
#include <VYXIDocEvents.h>
#include <VYXIDrawItem.h>
#include <VYXIDrwAccessContainer.h>
#include <VYXIDrwContInfraUIAppUndo.h>
#include <VYXIDrwCreateDraftingStructure.h>
#include <VYXIDrwSubscriber.h>
#include <VYXIHuxParmFactory.h>
#include <VYXIJovSheetsContainer.h>
#include <VYXIMechanicalEvents.h>
#include <VYXIModelEvents.h>
#include <VYXIProviders.h>
#include <VYXIReporter.h>
#include <VYXITriContRelatives.h>
#include <VYXIView.h>
#include <VYXJovStandardSwitchToolbox.h>
#include <VYXKeySetDraftCatalog.h>
#include <VYXPLMStore.h>
#include <VYXSession.h>
#include <VYXSessionModes.h>
#include <VYXSessionUndo.h>
#include <VYXSystem.h>
#include <VYXWTNTransaction.h>
#include <VYXWyvPLMComponentsToolbox.h>
#include <VYXXebSUHandler.h>

#include "DrawingTest.h"
#include "Files.h"
#include "Overrides.h"
#include "OwnProcess.h"

namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::Not;

// Lists the types in the order in which the container holds its members, so the expectations built
// on it check the order as well as the presence.
std::vector<std::string> TypesOf(const VYXIContainer_var& container, const IID& iid) {
  std::vector<std::string> types;
  for (const VYXBaseUnknown_var& member : container->GetMembers(iid)) types.push_back(member->IsA());
  return types;
}

// Passes on the code of the structure call: S_OK when the container was made and S_FALSE when an
// existing one was found. Tests rely on that difference.
HRESULT GetOrCreate(const VYXDocument_var& document, VYXIContainer_var& container) {
  return VYXIDrwCreateDraftingStructure_var(document->GetCompoundContainer())
      ->GetOrCreateDrawingContainer(container.Out());
}

using NewContainer = SessionTest;

TEST_F(NewContainer, IsCreatedOnceWithItsStructure) {
  const VYXDocument_var document = VYXDocumentServices::New("VYXDrawing");
  VYXIContainer_var container;
  VYXIContainer_var again;
  // An assertion instead of an expectation, because everything after it uses the container.
  ASSERT_EQ(GetOrCreate(document, container), S_OK);
  EXPECT_EQ(GetOrCreate(document, again), S_FALSE);
  EXPECT_EQ(again, container);
  EXPECT_THAT(TypesOf(container, IID_VYXIContainer),
              ElementsAre("ZumlAnndCont", "VYXGEO3D", "WTNGeom", "VYXMFBRP", "VYXDrwDefaultCont"));
  EXPECT_THAT(TypesOf(container, IID_VYXISpecObject), ElementsAre("CatalogManager", "DrwMappingTable"));
  EXPECT_TRUE(VYXITriContRelatives_var(container)->IsAssociated());
}

TEST_F(NewContainer, MadeInATransactionIsUndoneAndRedoneWithItsDrawing) {
  const VYXDocument_var document = VYXDocumentServices::New("VYXDrawing");
  // The description taken before the transaction is the yardstick for the undo, and the one taken
  // after it for the redo. Comparing whole descriptions also catches leftovers that no single
  // count would show.
  const std::string empty = VYXDocumentServices::Describe(document);
  {
    const VYXUndoTransaction transaction;
    VYXIContainer_var container;
    ASSERT_EQ(GetOrCreate(document, container), S_OK);
    ASSERT_NE(VYXDraftingSession::CreateDrawing(container), nullptr);
  }
  const std::string complete = VYXDocumentServices::Describe(document);

  EXPECT_EQ(VYXSessionUndo::Undo(), S_OK);
  EXPECT_EQ(VYXDocumentServices::Describe(document), empty);
  EXPECT_EQ(VYXSessionUndo::Redo(), S_OK);
  EXPECT_EQ(VYXDocumentServices::Describe(document), complete);

  // The drawing is fetched again after the redo, and then given a standard and a sheet. This shows
  // that the redone structure can be worked with and does not merely look the same.
  const VYXIDrawing_var drawing = VYXDraftingSession::GetDrawing(document);
  EXPECT_EQ(VYXJovStandardSwitchToolbox::ImportDftStandard(drawing, "ANSI"), S_OK);
  VYXBaseUnknown_var sheet;
  EXPECT_EQ(VYXIJovSheetsContainer_var(drawing)->CreateSheet(sheet), S_OK);
}

TEST_F(NewContainer, HoldsOneDrawingAndNoneThatCouldNotBeFinished) {
  const VYXIContainer_var container = session_->NewDrawingContainer();
  {
    // Without its sheets interface the drawing cannot be completed. The count after this block
    // shows that the half-made drawing was taken out again; otherwise it would block the next
    // attempt, since a container accepts one drawing.
    const ScopedRefusal<VYXIJovSheetsContainer> refusal("DrwDrawing");
    EXPECT_EQ(VYXDraftingSession::CreateDrawing(container), nullptr);
    ExpectChecks({"NULL handler"});
  }
  EXPECT_EQ(container->CountMembersHere(IID_VYXIDrawing), 0);

  const VYXIDrawing_var drawing = VYXDraftingSession::CreateDrawing(container);
  ASSERT_NE(drawing, nullptr);
  // The second attempt must give null and leave the first drawing in place, which the count and
  // the lookup below confirm.
  EXPECT_EQ(VYXDraftingSession::CreateDrawing(container), nullptr);
  ExpectChecks({"BOOL IS FALSE"});
  EXPECT_EQ(container->CountMembersHere(IID_VYXIDrawing), 1);
  EXPECT_EQ(VYXDraftingSession::GetDrawing(VYXILinkableObject_var(container)->GetDocument()), drawing);
}

TEST_F(NewContainer, TheDefaultSubContainerIsEmptyAndAnswersForItsParent) {
  const VYXIContainer_var container = session_->NewDrawingContainer();
  // These lists count from 1, so 5 is the last of the five sub-containers, the VYXDrwDefaultCont.
  const VYXBaseUnknown_var defaultContainer = container->GetMembers(IID_VYXIContainer)[5];
  EXPECT_THAT(TypesOf(defaultContainer, IID_VYXIContainer), ElementsAre());
  for (const VYXInit_var& init : {VYXInit_var(container), VYXInit_var(defaultContainer)}) {
    EXPECT_EQ(init->GetRootContainer(IID_VYXIContainer), container);
  }

  using Access = VYXIDrwAccessContainer;
  // The first entry is spelled out as a std::pair so that the type of the list can be deduced; the
  // braces of the others convert to it. All the listed methods must therefore share one signature.
  for (const auto& [operation, type] : {std::pair(&Access::GetInstanceContainer, "VYXDrwCont"),
                                        {&Access::GetGeometryContainer, "WTNGeom"},
                                        {&Access::GetAnnotationContainer, "ZumlAnndCont"},
                                        {&Access::GetTemporaryContainer, "VYXGEO3D"},
                                        {&Access::GetTopologyContainer, "VYXMFBRP"},
                                        {&Access::GetStandard, "AnnotationStandard"}}) {
    VYXBaseUnknown_var found;
    // Each request goes to the default container, yet the answer is what the parent holds, since
    // the default container itself has no members of this kind.
    ASSERT_EQ(std::invoke(operation, *VYXIDrwAccessContainer_var(defaultContainer), CLSID_VYXBaseUnknown, found.Out()),
              S_OK);
    EXPECT_STREQ(found->IsA(), type);
  }
}

TEST_F(NewContainer, FollowsTheSwitches) {
  if (!InOwnProcess({"WITHOUT_DEFAULTCONT=", "DRWCONT_NO_ADDASSOCIATION="})) return;
  // Never set back here, because the test body runs in a process of its own. In a shared process
  // the setting would have to be restored.
  VYXNewDimActivation::SetNoZumlContCreation(true);
  const VYXIContainer_var container = session_->NewDrawingContainer();
  // Against the full structure, the annotations, VYXGEO3D and default containers are gone, and
  // below also the mapping table. Geometry and topology remain under all of these switches.
  EXPECT_THAT(TypesOf(container, IID_VYXIContainer), ElementsAre("WTNGeom", "VYXMFBRP"));
  EXPECT_THAT(TypesOf(container, IID_VYXISpecObject), ElementsAre("CatalogManager")) << "no standard, no mapping table";
  EXPECT_FALSE(VYXITriContRelatives_var(container)->IsAssociated());
}

TEST_F(NewContainer, NeedsAMarkedPLMTypeAndTakesItsScale) {
  const auto newDocument = [](const char* type) {
    const VYXDocument_var document = VYXDocumentServices::New("VYXDrawing");
    // The representation is attached before the container is requested, because the creation
    // decides by its type. For the refused type the document must stay without any container.
    VYXPLMStore::AttachDocument(VYXPLMStore::AddRepresentation(type, {{"V_scale", "Large"}}), document);
    return document;
  };
  VYXIContainer_var container;
  const VYXDocument_var refused = newDocument("OtherRepReference");
  EXPECT_EQ(GetOrCreate(refused, container), E_FAIL);
  EXPECT_THAT(refused->ListContainers(), ElementsAre());

  ASSERT_EQ(GetOrCreate(newDocument("VRQMemLumoraRepReference"), container), S_OK);
  const VYXIDrawing_var drawing = VYXDraftingSession::CreateDrawing(container);
  const VYXIWyvTolerancesManager_var view(drawing->GetCurrentSheet()->GetMainView());
  // The scale "Large" gives a factor of 100, so a length tolerance in the view is 100 times the
  // usual one.
  EXPECT_EQ(view->GetModelToleranceFactor(), 100);
  EXPECT_DOUBLE_EQ(view->GetTolerance(WyvToleranceType::Length), 100 * GetDrwTolerance(DrwToleranceType::Length));
}

TEST_F(NewContainer, TellsCreationFromOpeningByWhatItHolds) {
  // Builds a container by hand with two of its sub-containers and then runs Init(1) on it. The
  // argument is the same each time, so differences in the traces come from the document type and
  // the warm start. The count of 2 shows that Init did not fill in the missing ones.
  const auto init = [](const char* documentType, bool warmStart) {
    VYXIContainer_var container;
    VYXCreateApplicativeContainer(container.Out(), VYXDocumentServices::New(documentType), "VYXDrwCont",
                                  IID_VYXIContainer, "VYXFeatCont", "VYXDrwCont");
    for (const char* type : {"WTNGeom", "VYXMFBRP"}) VYXIFactoryOfContainers_var(container)->CreateContainer(type, "");
    VYXQemAutoSaveManager::SetWarmStartRunning(warmStart);
    VYXInit_var(container)->Init(1);
    VYXQemAutoSaveManager::SetWarmStartRunning(false);
    EXPECT_EQ(container->CountMembersHere(IID_VYXIContainer), 2);
  };
  EXPECT_EQ(VYXTrace::SetActive("DI_INITCONT", true), 2);
  // During a warm start the incomplete container is taken as being created. Without one, the same
  // content counts as an opened container that is corrupted, and a clipboard reports neither
  // context.
  init("VYXDrawing", true);
  EXPECT_THAT(log_.TakeTraces(), HasSubstr("Creation Context"));
  init("VYXDrawing", false);
  EXPECT_THAT(log_.TakeTraces(), testing::AllOf(HasSubstr("Corrupted VYXDrwCont detected."), HasSubstr("Open Context"),
                                                HasSubstr("No VYXStdCont detected")));
  init(VYXDocument::kClipboardType, false);
  EXPECT_THAT(log_.TakeTraces(), testing::AllOf(HasSubstr("ClipSource= 1"), testing::Not(HasSubstr("Context"))));
  VYXTrace::SetActive("DI_INITCONT", false);
}

TEST_F(NewContainer, TolerancesFollowTheSessionScaleAndExistOnlyForTheEnumeration) {
  const double usual = GetDrwTolerance(DrwToleranceType::Length);
  // The factor belongs to the session, not to a document, and is put back to 1 below so that other
  // tests see the usual tolerances. With 10, a length tolerance is ten times as large.
  VYXWyvTolerances::SetSessionScaleFactor(10);
  EXPECT_EQ(VYXDrawingTolerances::GetSessionScaleFactor(), 10);
  EXPECT_DOUBLE_EQ(GetDrwTolerance(DrwToleranceType::Length), 10 * usual);
  VYXWyvTolerances::SetSessionScaleFactor(1);

  // Values just outside the enumeration, cast in on purpose: each gives 0 and one message instead
  // of reading beyond the known kinds.
  for (const int kind : {-1, 8}) EXPECT_EQ(GetDrwTolerance(static_cast<DrwToleranceType>(kind)), 0);
  ExpectChecks({"not in enum", "not in enum"});
}

class Container : public DrawingTest {
 protected:
  /// Opens a copy of the drawing whose file carries these flags, and gives its container.
  VYXIContainer_var OpenWithFlags(const std::vector<std::string>& flags) {
    std::string elements;
    // The names go into the XML text without escaping. An apostrophe is fine within the double
    // quotes, but a double quote, an ampersand or a less-than sign would break the file.
    for (const std::string& flag : flags) elements += "<flag name=\"" + flag + "\"/>";
    // Every call writes to the same path, so a later call replaces the file that an earlier one
    // opened.
    WriteFile(path_, Replaced(Describe(), "<container", elements + "<container"));
    VYXDocument_var opened;
    EXPECT_EQ(VYXDocumentServices::Open(path_, opened), S_OK);
    return opened->GetRootContainer();
  }

  const std::string path_ = TemporaryPath("flagged.drawing");
};

TEST_F(Container, KnowsItsDrawing) {
  const VYXIDftDrawingContainer_var access(container_);
  EXPECT_EQ(access->GetDrawing(), drawing_);
  EXPECT_EQ(VYXIDftDrawingContainerPrecond(container_), 1);
  // The precondition answers 1 for the container of a drawing and 0 for one in a part, so it
  // depends on the document as well as on the container's type.
  EXPECT_EQ(VYXIDftDrawingContainerPrecond(session_->NewDrawingContainer("VYXPart")), 0);

  VYXIProviders_var providers;
  VYXInstantiateComponent("VYXRepModelProviders", IID_VYXIProviders, providers.Out());
  ASSERT_EQ(providers->ListProviders(IID_VYXIParmProvider).Size(), 1) << "one for both containers";
  EXPECT_THAT(VYXIParmProvider_var(providers->ListProviders(IID_VYXIParmProvider)[1])->ListParameters(sheet_),
              testing::Contains(sheet_->GetMainView()->GetNameParameter()));

  LifeCycleObject_var(drawing_)->remove();
  // With its drawing removed the container answers null and logs it, where a container that never
  // had one would be a normal state during creation.
  EXPECT_EQ(access->GetDrawing(), nullptr);
  ExpectChecks({"Internal error"});
}

TEST_F(Container, WritesTheFlagsThatItsHistoryCallsFor) {
  const auto written = [](const VYXIProjectFlag_var& container) { return container->GetFlagOnWriteEvent(); };
  // A new drawing writes both flags, while one opened without flags writes just "Drafting ZRN16":
  // the missing MirrorConts_OK is not claimed afterwards. A DFT_VYXBack found in the file is kept
  // and comes first.
  EXPECT_THAT(written(container_), ElementsAre("MirrorConts_OK", "Drafting ZRN16"));
  EXPECT_THAT(written(OpenWithFlags({})), ElementsAre("Drafting ZRN16"));
  EXPECT_THAT(written(OpenWithFlags({"DFT_VYXBack"})), ElementsAre("DFT_VYXBack", "Drafting ZRN16"));

  // Set only around the reopening, so that the save made there carries DFT_VYXBack in addition to
  // the two usual flags.
  VYXDataAdministration::SetWritingBack(true);
  Reopen();
  VYXDataAdministration::SetWritingBack(false);
  EXPECT_THAT(VYXIStoredProjectFlag_var(container_)->GetStoredFlags(),
              ElementsAre("DFT_VYXBack", "MirrorConts_OK", "Drafting ZRN16"));

  const VYXListValVYXUnicodeString read = VYXIProjectFlag_var(container_)->GetFlagOnReadEvent();
  ASSERT_EQ(read.Size(), 17);
  // The list counts from 1 and holds one flag twice, at 1 and at 16. The 17 entries are thus fewer
  // different flags, which matters to code that treats the list as a set.
  EXPECT_EQ(read[1], read[16]);
}

TEST_F(Container, IsUpgradedByTheOptionalLibraryOnlyWhenItCarriesAKnownFlag) {
  if (!InOwnProcess(
          {LibraryPath({VYX_TEST_LIBRARIES, VYXGetLibraryFolder(reinterpret_cast<const void*>(&VYXGetEnv))})}))
    return;
  const int parameters = container_->CountMembersHere(IID_VYXIHuxParm);
  // The upgrade shows as one additional parameter. An unknown flag leaves the number unchanged
  // and, as the last expectation shows, is not written out again.
  EXPECT_EQ(OpenWithFlags({"Drafting ZRN3dev"})->CountMembersHere(IID_VYXIHuxParm), parameters + 1);
  const VYXIContainer_var unflagged = OpenWithFlags({"Another application's"});
  EXPECT_EQ(unflagged->CountMembersHere(IID_VYXIHuxParm), parameters);
  EXPECT_THAT(VYXIProjectFlag_var(unflagged)->GetFlagOnWriteEvent(), ElementsAre("MirrorConts_OK", "Drafting ZRN16"));
}

TEST_F(Container, NeverTakesTheUpgradeLibraryFromTheCurrentFolder) {
  if (!InOwnProcess({LibraryPath({VYXGetLibraryFolder(reinterpret_cast<const void*>(&VYXGetEnv))})})) return;
  // Anyone may put a library in the folder that a user works in.
  const std::filesystem::path folder = PathOf(TemporaryPath("work"));
  std::filesystem::copy(PathOf(VYX_TEST_LIBRARIES), folder);
  const std::filesystem::path before = std::filesystem::current_path();
  // Entering the folder makes the copied library reachable by a bare name. The search path of this
  // process leaves out the original folder, so any address found here could come only from the
  // current one.
  std::filesystem::current_path(folder);
  EXPECT_EQ(VYXGetFunctionAddress("VYXDftQZ7Upgrade", "UpgradeApplicativeDftData"), nullptr);
  std::filesystem::current_path(before);
}

TEST_F(Container, TakesTheUpgradeLibraryOnlyFromTheRootedFoldersOfTheSearchPath) {
  namespace fs = std::filesystem;
  // Made absolute before the test changes folders; a relative path would afterwards be looked up
  // under the new current folder.
  const std::string libraries = Utf8(fs::absolute(PathOf(VYX_TEST_LIBRARIES)));
  // An empty entry and "." both name the current folder, and come before the folder that holds the library.
  if (!InOwnProcess(
          {LibraryPath({"", ".", libraries, VYXGetLibraryFolder(reinterpret_cast<const void*>(&VYXGetEnv))})}))
    return;
  const fs::path folder = PathOf(TemporaryPath("work"));
  fs::copy(PathOf(libraries), folder);
  const fs::path before = fs::current_path();
  fs::current_path(folder);
  const void* found = VYXGetFunctionAddress("VYXDftQZ7Upgrade", "UpgradeApplicativeDftData");
  // Goes back before the assertion, which would leave the test at once on failure and leave the
  // process in the temporary folder.
  fs::current_path(before);
  ASSERT_NE(found, nullptr);
  // Finding the function is not enough, since the copy in the current folder has it too. The
  // library's own folder is compared, by identity and not by spelling, to tell which one was
  // loaded.
  EXPECT_TRUE(fs::equivalent(PathOf(VYXGetLibraryFolder(found)), PathOf(libraries)));
}

// What the temporary container held when an earlier release saved it is removed as the drawing opens; the stored
// drawings of such a release show it.
TEST_F(Container, TheTemporaryContainerIsSavedEmptyAndASheetWithoutFormatGetsTheDefault) {
  VYXIContainer_var temporary;
  VYXIDrwAccessContainer_var(container_)->GetTemporaryContainer(IID_VYXIContainer, temporary.Out());
  VYXIHuxParmFactory_var(temporary)->CreateReal("Leftover", 1);
  const VYXISpecObject_var sheet(sheet_);
  // Takes the format feature off the sheet so that the reopening has to supply one.
  sheet->Remove(sheet->GetSpecObject(VYXKeySetDraftCatalog::GetKeySheetFormatSheet()));
  // The leftover is absent from the description already, before anything is reopened: the
  // temporary container is left out when saving and not just cleaned when loading.
  EXPECT_THAT(VYXDocumentServices::Describe(document_), Not(HasSubstr("Leftover")));

  Reopen();
  VYXIDrwAccessContainer_var(container_)->GetTemporaryContainer(IID_VYXIContainer, temporary.Out());
  EXPECT_EQ(temporary->CountMembersHere(IID_VYXISpecObject), 0);
  double width = 0;
  double height = 0;
  EXPECT_EQ(VYXIDftSheetFormat_var(sheet_)->GetSize(width, height), S_OK);
  // A width of 1189 belongs to A0, the default format given to the sheet that had none.
  EXPECT_EQ(width, 1189);
}

TEST_F(Container, OpeningConnectsASheetUnderItsPLMSheet) {
  // The document has to be a representation before it is initialised, as when PLM opens it.
  const VYXPLMStore::Id plmSheet = VYXPLMStore::AddReference("DFTSheet");
  const VYXPLMStore::Id representation = VYXPLMStore::AddRepresentation("VRQMemLumoraRepReference");
  VYXPLMStore::AddInstance(plmSheet, representation);
  VYXPLMStore::AttachDocument(representation, document_);
  VYXQemLifeCycleRootsBag bag;
  const VYXIPLMComponent_var component = VYXWyvPLMComponentsToolbox::FindOrOpen(bag, plmSheet);
  // Repeats the initialization now that the document is attached to its representation. The link
  // from the sheet to its PLM sheet is made by this call, so the callback below would stay silent
  // without it.
  VYXInit_var(container_)->Init(0);

  int notifications = 0;
  AddCallback(component, component, VYXIModelEvents::kEvent, [&](VYXNotification*, VYXCallback) { ++notifications; });
  // Hiding the format is a change of the sheet; exactly one notification must arrive at the PLM
  // component, neither none nor one for each object in between.
  VYXIDftSheetFormat_var(sheet_)->SetShow(false);
  EXPECT_EQ(notifications, 1);
}

class ThrowingItem final : public VYXIDrawItem {
  VYX_CLASS(ThrowingItem, VYXIDrawItem)
 public:
  // Puts the number of open transactions into the message, because the test can look at it only
  // after the error has passed through. "1 open" proves that the restore was running inside a
  // transaction.
  void RestoreDisplay() override { VYXThrowInternalError(VYXFormatText("%d open", VYXWTNTransaction::GetOpenCount())); }
};
VYX_CODE_EXTENSION(ThrowingItem, "Sheet");

TEST_F(Container, AnErrorDuringTheRestoreEndsTheTransactionAndReachesTheCaller) {
  const ScopedBinding<VYXIDrawItem, ThrowingItem> binding;
  EXPECT_THAT([&] { OpenWithFlags({}); }, testing::ThrowsMessage<VYXError::ThrowSmartPtr>("1 open"));
  EXPECT_EQ(VYXWTNTransaction::GetOpenCount(), 0);
  // The document whose opening failed must not remain in the session; the fixture's own document
  // is the one left.
  EXPECT_THAT(VYXSession::GetPtrSession()->GetDocuments(), ElementsAre(document_));
}

class NamelessFonts final : public VYXIDrwMappingTable {
  VYX_CLASS(NamelessFonts, VYXIDrwMappingTable)
 public:
  // Claims two missing fonts without naming any, a contradiction that the report has to cope with.
  int ListMissingFonts(VYXListValVYXUnicodeString&, VYXUnicodeString&) const override { return 2; }
};
VYX_CODE_EXTENSION(NamelessFonts, "AnnotationStandard");

TEST_F(Container, MissingFontsAreReportedAsOneWarning) {
  const VYXIReporter_var reporter(VYXSession::GetPtrSession());
  for (const char* fonts : {"Sans;", "Gothic;", "Gothic;Sans;Roman;Symbols;"}) {
    // Fetched again in each round because reopening replaces the container. Member 2, counted from
    // 1, is the mapping table.
    const VYXISpecObject_var table = container_->GetMembers(IID_VYXISpecObject)[2];
    table->SetString(table->GetAttrKey("Fonts"), fonts);
    Reopen();
  }
  const ScopedBinding<VYXIDrwMappingTable, NamelessFonts> binding;
  Reopen();

  std::vector<VYXUnicodeString> messages;
  for (const auto& report : reporter->GetReports()) {
    EXPECT_EQ(report->GetInformationOnErrorType(), VYXErrorType::Warning);
    messages.push_back(report->GetNLSMessage());
  }
  EXPECT_THAT(messages,
              ElementsAre("The font Gothic is not installed. Monospace is used in its place.",
                          "The fonts Gothic, Roman, Symbols are not installed. Monospace is used in their place."));
}

class ViewMemory final : public VYXIDrwContInfraUIAppUndo {
  VYX_CLASS(ViewMemory, VYXIDrwContInfraUIAppUndo)
 public:
  void RememberCurrentView(IUnknown* view) override { remembered.Reset(view); }
  // A weak reference in a static member: it does not keep the view alive, and it keeps its value
  // from one test to the next unless it is set again.
  static inline VYXBaseUnknown_WR remembered;
};
VYX_CODE_EXTENSION(ViewMemory, "VYXDrwCont");

TEST_F(Container, BeforeAnUndoTheCurrentViewIsRememberedOrElseDeactivated) {
  const ScopedBinding<VYXIDrwContInfraUIAppUndo, ViewMemory> binding;
  // Two transactions are recorded on purpose. The later one touches only the sheet's comment, and
  // the earlier one created the view, so undoing them one by one gives both outcomes.
  VYXSessionUndo::OpenTransaction();
  const VYXIView_var view = AddView();
  sheet_->SetCurrentView(view);
  VYXSessionUndo::CloseTransaction();
  VYXSessionUndo::OpenTransaction();
  sheet_->SetComment("An edit that spares the view");
  VYXSessionUndo::CloseTransaction();

  std::vector<std::string> notifications;
  AddCallback(sheet_, sheet_, VYXIModelEvents::kEvent,
              [&](VYXNotification* notification, VYXCallback) { notifications.push_back(notification->IsA()); });
  VYXSessionUndo::Undo();
  // Undoing the comment spares the view, so it is remembered and the sheet is not told anything.
  // The second undo takes the view away: nothing is remembered and the sheet receives one
  // VYXModifyStatus.
  EXPECT_EQ(ViewMemory::remembered.Get(), view);
  EXPECT_THAT(notifications, ElementsAre());
  VYXSessionUndo::Undo();
  EXPECT_EQ(ViewMemory::remembered.GetComponent(), nullptr);
  EXPECT_THAT(notifications, ElementsAre("VYXModifyStatus"));
  EXPECT_EQ(VYXSessionUndo::Redo(), S_OK);
}

TEST_F(Container, BeforeAnUndoEachPlaceOfTheCurrentViewIsDeactivatedAndOtherNotificationsAreLeftAlone) {
  const ScopedBinding<VYXIDrwContInfraUIAppUndo, ViewMemory> binding;
  const VYXIView_var view = AddView();
  sheet_->SetCurrentView(view);
  std::vector<std::string> notifications;
  AddCallback(sheet_, sheet_, VYXIModelEvents::kEvent,
              [&](VYXNotification* notification, VYXCallback) { notifications.push_back(notification->IsA()); });

  // A marker that the handler would never store by itself. If it is still there after the plain
  // notification, the handler did not even clear its memory.
  ViewMemory::remembered.Reset(sheet_);
  VYXNotification other;
  VYXDispatchEvent(document_, VYXIDocEvents::kBeforeUndoRedo, &other);
  EXPECT_EQ(ViewMemory::remembered.Get(), sheet_) << "not even forgotten";

  VYXListValVYXBaseUnknown_var path;
  // The view stands at two places with the sheet in between. Two notifications are expected, one
  // for each place of the view and none for the sheet.
  for (const VYXBaseUnknown_var& entry :
       {VYXBaseUnknown_var(view), VYXBaseUnknown_var(sheet_), VYXBaseUnknown_var(view)})
    path.Append(entry);
  VYXSpecNotification replay(path);
  VYXDispatchEvent(document_, VYXIDocEvents::kBeforeUndoRedo, &replay);
  EXPECT_EQ(ViewMemory::remembered.GetComponent(), nullptr);
  EXPECT_THAT(notifications, ElementsAre("VYXModifyStatus", "VYXModifyStatus"));
}

class Witness final : public VYXIDrwSubscriber {
  VYX_CLASS(Witness, VYXIDrwSubscriber)
 public:
  HRESULT Subscribe() override { return S_OK; }
  // The count doubles as the result: positive values are success codes for an HRESULT, so the
  // removal does not see a failure.
  HRESULT Unsubscribe() override { return ++unsubscribed; }
  static inline int unsubscribed = 0;
};
VYX_CODE_EXTENSION(Witness, "DrwMappingTable");

TEST_F(Container, RoutesMechanicalEventsAndTellsItsSubscribersOfItsRemoval) {
  struct Switchable final : VYXIMechanicalMethods {
    void OnActivated() override { calls += "on "; }
    void OnInactivated() override { calls += "off "; }
    std::string calls;
  } feature;
  const VYXIMechanicalEvents_var events(container_);
  // Inactivate is raised first so that the recorded text also shows the order and that each event
  // reaches its own method: "off on ".
  events->Raise(VYXIMechanicalEvents::Event::Inactivate, &feature);
  events->Raise(VYXIMechanicalEvents::Event::Activate, &feature);

  const ScopedBinding<VYXIDrwSubscriber, Witness> binding;
  LifeCycleObject_var(container_)->remove();
  // Raised on a container that has been removed. The text must stay as it was, so routing ends
  // with the removal even for someone who still holds the interface.
  events->Raise(VYXIMechanicalEvents::Event::Activate, &feature);
  EXPECT_EQ(feature.calls, "off on ");
  EXPECT_EQ(Witness::unsubscribed, 1);
}

}  // namespace
