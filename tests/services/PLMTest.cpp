/*
 * Runs the drafting toolboxes against a small product structure held in VYXPLMStore. The store
 * plays the database: it knows components by identifier, while Load and FindOrOpen bring them into
 * the session, where a bag of roots keeps them. Many tests therefore ask the same question before
 * and after loading, or after the bag is emptied. Favourite contexts are relations from the
 * drawing's representation to a path of instances. The last two tests follow the opening of
 * drawings and dispatch switch events by hand to see which streams are asked for.
 */
#include <VYXDftFavoriteContextServices.h>
#include <VYXDftFavoriteContextToolbox.h>
#include <VYXDftPLMFilterToolbox.h>
#include <VYXDocumentServices.h>
#include <VYXIDftAlternativeStream.h>
#include <VYXJovPLMComponentsToolbox.h>
#include <VYXJovPLMExtensionAttrAccess.h>
#include <VYXJovPLMExtensionServices.h>
#include <VYXJovPLMSheetToolbox.h>
#include <VYXJovPartToProductNavigToolbox.h>
#include <VYXKeySetDraftCatalog.h>
#include <VYXPLMStore.h>
#include <VYXSession.h>

#include "DrawingTest.h"
#include "OwnProcess.h"

namespace {

using testing::ElementsAre;
using Store = VYXPLMStore;
using Components = VYXJovPLMComponentsToolbox;
using Favorite = VYXDftFavoriteContextToolbox;
using Services = VYXDftFavoriteContextServices;

/// A root product holds an assembly, which holds the drawing's representation.
class PLM : public DrawingTest {
 protected:
  // Runs after the identifiers below are initialised, so drawingId_ is ready; the document comes
  // from the base fixture.
  PLM() { Store::AttachDocument(drawingId_, document_); }

  // With the default usage the result counts as a drafting representation, and with another it
  // does not. No document is attached, which some tests rely on.
  static Store::Id AddDrawing(const char* usage = "DraftingRepresentation") {
    return Store::AddRepresentation("VRQMemLumoraRepReference", {{"V_discipline", "Drafting"}, {"V_usage", usage}});
  }
  static VYXIPLMComponent_var Load(const Store::Id& id) { return Components::CreateSimplePLMComponent(id); }
  // The path runs downwards: the root reference first, then the instance at each level until the
  // one that holds the drawing.
  void SetFavoriteContext(const VYXList<Store::Id>& path) {
    Store::Relate(drawingId_, VYXIDftFavoriteContextAccess::kRelation, path);
  }

  // The order of these members matters: an instance is made from the identifiers of its father and
  // of what it places, so both must come before it.
  const Store::Id rootId_ = Store::AddReference("Product");
  const Store::Id assemblyId_ = Store::AddReference("Product");
  const Store::Id drawingId_ = AddDrawing();
  const Store::Id assemblyInRoot_ = Store::AddInstance(rootId_, assemblyId_);
  const Store::Id drawingInAssembly_ = Store::AddInstance(assemblyId_, drawingId_);
  VYXQemLifeCycleRootsBag bag_;
};

TEST_F(PLM, ComponentsStayInTheSessionWhileABagHoldsTheirRoot) {
  EXPECT_EQ(Components::FindInDatabase(rootId_), S_OK);
  Components::FindOrOpen(bag_, rootId_);
  VYXListValVYXBaseUnknown_var instances;
  const VYXIPLMComponent_var representation = Components::GetPLMRepresentation(sheet_);
  ASSERT_EQ(Components::GetSessionRepInstances(representation, instances), S_OK);
  // Lists count from one, so this is the first instance, the drawing in the assembly, and its
  // father is the assembly.
  EXPECT_EQ(Components::GetAdpId(Components::GetSessionFather(instances[1])), assemblyId_);
  VYXIContainer_var container;
  EXPECT_EQ(Components::GetApplicativContainer(representation, "VYXDrwCont", container), S_OK);
  EXPECT_EQ(container, container_);

  // Emptying the bag lets the whole structure go, although local variables still refer to the
  // representation and its instance.
  bag_.RemoveAll();
  EXPECT_EQ(Components::FindInSession(assemblyId_), nullptr);
  EXPECT_EQ(Components::GetDirectPLMRelation(rootId_, "Any", instances), E_FAIL);
  ExpectChecks({"NOT IMPLEMENTED"});
}

TEST_F(PLM, TheDatabaseKnowsTheInstancesThatTheSessionHasNotLoaded) {
  VYXListValVYXBaseUnknown_var found;
  // Loading the assembly alone brings in none of its instances, so the session's answer is a
  // success with an empty list.
  EXPECT_EQ(Components::GetSessionInstances(Load(assemblyId_), found), S_OK);
  EXPECT_THAT(found, ElementsAre());
  EXPECT_EQ(Components::GetDatabaseInstances(assemblyId_, found), S_OK);
  // Adds to the list that the call before filled, which is why both instances are expected and why
  // the list is emptied before its next use.
  EXPECT_EQ(Components::GetDatabaseRepInstances(drawingId_, found), S_OK);
  EXPECT_THAT(found, ElementsAre(assemblyInRoot_, drawingInAssembly_));
  EXPECT_EQ(Components::GetDatabaseFather(drawingInAssembly_), assemblyId_);

  found.RemoveAll();
  EXPECT_EQ(Components::GetDirectPLMRelationFromAttribut(drawing_, VYXKeySetDraftCatalog::GetKeyDrwDrawingSheetList(),
                                                         found, 1),
            S_OK);
  // Load yields a component equal to the one found, so components can be compared without going
  // back to identifiers.
  EXPECT_THAT(found, ElementsAre(Load(drawingId_)));
}

TEST_F(PLM, ADraftingRepresentationIsKnownByDisciplineUsageAndStream) {
  EXPECT_TRUE(Components::IsAZirkDrawing(Load(drawingId_)));
  // Each pair spoils one condition and keeps the other: a wrong usage with a drawing document,
  // then the right usage with a part document.
  for (const auto& [usage, stream] : {std::pair("Other", "VYXDrawing"), {"DraftingRepresentation", "VYXPart"}}) {
    const Store::Id id = AddDrawing(usage);
    Store::AttachDocument(id, VYXDocumentServices::New(stream));
    EXPECT_FALSE(Components::IsAZirkDrawing(Load(id)));
  }
}

TEST_F(PLM, TheDraftingExtensionIsCreatedOnceAndKeepsItsAttributes) {
  using Extensions = VYXJovPLMExtensionServices;
  const VYXIPsiRepresentationReference_var representation = Load(drawingId_);
  std::unique_ptr<VYXJovPLMExtensionAttrAccess> access;
  VYXBaseUnknown_var created;
  VYXBaseUnknown_var found;
  EXPECT_EQ(Extensions::GetExtension(representation, found.Out()), S_FALSE);
  // The accessor does not create a missing extension; it is refused until CreateExtension has run.
  EXPECT_EQ(VYXJovPLMExtensionAttrAccess::CreatePLMExtensionAttrAccessor(representation, access), E_ACCESSDENIED);
  EXPECT_EQ(Extensions::CreateExtension(representation, created.Out()), S_OK);
  // A second creation answers S_FALSE and hands out the extension that is there, so a caller has
  // to accept both codes as success.
  EXPECT_EQ(Extensions::CreateExtension(representation, found.Out()), S_FALSE);
  EXPECT_EQ(found, created);

  ASSERT_EQ(VYXJovPLMExtensionAttrAccess::CreatePLMExtensionAttrAccessor(representation, access), S_OK);
  const VYXTime approved(std::chrono::hours(1000));
  access->SetString("Checker", "Ada");
  access->SetDate("Approved", approved);
  // A new accessor replaces the one that wrote, so the values read below must have been kept by
  // the extension and not by the accessor.
  ASSERT_EQ(VYXJovPLMExtensionAttrAccess::CreatePLMExtensionAttrAccessor(representation, access), S_OK);
  VYXUnicodeString checker;
  VYXTime date;
  EXPECT_EQ(access->GetString("Checker", checker), S_OK);
  EXPECT_EQ(access->GetDate("Approved", date), S_OK);
  EXPECT_TRUE(checker == "Ada" && date == approved);
  access->Unset("Checker");
  EXPECT_EQ(access->IsValuated("Checker"), S_FALSE);

  // A representation of another usage is refused by both calls, but with different codes, and each
  // refusal is expected to trip a check.
  const VYXIPsiRepresentationReference_var other = Load(AddDrawing("Other"));
  EXPECT_EQ(Extensions::GetExtension(other, found.Out()), E_INVALIDARG);
  EXPECT_EQ(Extensions::CreateExtension(other, found.Out()), E_UNEXPECTED);
  ExpectChecks({"BOOL IS FALSE", "BOOL IS FALSE"});
}

TEST_F(PLM, ASheetHasAPLMSheetOnlyWhenThatIsItsOneFatherInTheSession) {
  const auto inContext = [](const VYXBaseUnknown_var& object) {
    // Starts as true, so an answer of false must have been written by the call.
    bool answer = true;
    EXPECT_EQ(VYXJovPLMSheetToolbox::IsPLMSheetContext(object, answer), S_OK);
    return answer;
  };
  const Store::Id plmSheet = Store::AddReference("DFTSheet");
  Store::AddInstance(plmSheet, drawingId_);
  // The store already has the sheet's instance, but only fathers loaded in the session count, and
  // none is loaded yet.
  EXPECT_FALSE(inContext(sheet_));
  Components::FindOrOpen(bag_, plmSheet);
  EXPECT_TRUE(inContext(sheet_));
  // The drawing is in the same structure, yet the question is meant for sheets: the call succeeds
  // and answers false.
  EXPECT_FALSE(inContext(drawing_));
  VYXBaseUnknown_var father;
  EXPECT_EQ(VYXJovPLMSheetToolbox::GetPLMSheet(sheet_, father), S_OK);
  EXPECT_EQ(father, Load(plmSheet));

  // Brings the assembly in as a second father of the drawing. With two fathers the PLM sheet is no
  // longer the single answer, so the context is denied and GetPLMSheet fails.
  Components::FindOrOpen(bag_, rootId_);
  EXPECT_FALSE(inContext(sheet_));
  EXPECT_EQ(VYXJovPLMSheetToolbox::GetPLMSheet(sheet_, father), E_UNEXPECTED);
  ExpectChecks({"BOOL IS FALSE"});
}

TEST_F(PLM, ADrawingOpensInItsFavouriteContext) {
  EXPECT_EQ(Favorite::HasFavoriteContext(drawingId_), S_FALSE);
  EXPECT_EQ(Favorite::BuildFavoriteContextPath(sheet_), nullptr);
  SetFavoriteContext({rootId_, assemblyInRoot_, drawingInAssembly_});
  EXPECT_EQ(Favorite::HasFavoriteContext(drawingId_), S_OK);

  EXPECT_EQ(Favorite::LoadInFavoriteContext(bag_, drawingId_), S_OK);
  EXPECT_NE(Components::FindInSession(assemblyId_), nullptr);
  // What was loaded for the bag leaves with it. OpenInFavoriteContext below takes no bag, and the
  // assembly must stay in the session without one.
  bag_.RemoveAll();
  EXPECT_EQ(Components::FindInSession(assemblyId_), nullptr);
  EXPECT_EQ(Favorite::OpenInFavoriteContext(drawingId_), S_OK);
  EXPECT_NE(Components::FindInSession(assemblyId_), nullptr);
  EXPECT_THAT(Favorite::BuildFavoriteContextPath(sheet_)->GetElements(),
              ElementsAre(Load(rootId_), Load(assemblyInRoot_), Load(drawingInAssembly_)));
}

TEST_F(PLM, ARefusalAndAMissingDocumentHaveTheirOwnCodes) {
  // Leaves out the instance of the assembly in the root. The drawing's instance lies in the
  // assembly and not directly in the root, so the path is broken at its second step.
  SetFavoriteContext({rootId_, drawingInAssembly_});
  unsigned code = 0;
  EXPECT_EQ(Services().CheckFavoriteContext(drawingId_, code), S_FALSE);
  EXPECT_EQ(code, VYXIDftFavoriteContextAccess::kBrokenPath);
  EXPECT_EQ(Favorite::OpenInFavoriteContext(drawingId_), -10051);
  EXPECT_EQ(Favorite::LoadInFavoriteContext(bag_, drawingId_), -10051);
  // This drawing has neither a document nor a favourite context, and opening it gives a code
  // different from that of the broken path.
  EXPECT_EQ(Favorite::OpenInFavoriteContext(AddDrawing()), -10053);
  // The codes so far are ordinary answers and trip no check. The next two calls do: loading a
  // drawing like the one just refused, and building a path from the broken context.
  ExpectChecks({});
  EXPECT_EQ(Favorite::LoadInFavoriteContext(bag_, AddDrawing()), E_UNEXPECTED);
  EXPECT_EQ(Favorite::BuildFavoriteContextPath(sheet_), nullptr);
  ExpectChecks({"BOOL IS FALSE", "BOOL IS FALSE"});
}

TEST_F(PLM, PathsAreSearchedInTheSessionAndThenInTheDatabase) {
  const VYXIPLMComponent_var representation = Load(drawingId_);
  EXPECT_EQ(Favorite::IsRootProductValid(representation, Load(rootId_)), S_OK);
  // A product that was just added contains nothing, so it is no root of the drawing, and that is
  // answered by S_FALSE rather than an error.
  EXPECT_EQ(Favorite::IsRootProductValid(representation, Load(Store::AddReference("Product"))), S_FALSE);

  // Places the assembly in the root a second time, so there are now two ways down to the drawing.
  const Store::Id secondInRoot = Store::AddInstance(rootId_, assemblyId_);
  VYXListValVYXBaseUnknown_var path;
  bool unique = true;
  EXPECT_EQ(Services().CheckPLMParent(rootId_, drawingId_, path, unique), S_OK);
  // Both ways through the root are listed, each as the root followed by its instance of the
  // assembly; the last step, which they share, comes once.
  EXPECT_THAT(path, ElementsAre(rootId_, assemblyInRoot_, rootId_, secondInRoot, drawingInAssembly_));
  EXPECT_FALSE(unique);

  // A path may start below the root: here it goes from the assembly to the drawing's instance. It
  // is valid for this representation, not for another one, and not when the occurrence also names
  // the sheet.
  const VYXList<VYXIPLMComponent_var> down{Load(assemblyId_), Load(drawingInAssembly_)};
  EXPECT_EQ(Favorite::IsPathValid(representation, VYXMake<VYXPLMOccurrence>(down)), S_OK);
  EXPECT_EQ(Favorite::IsPathValid(Load(AddDrawing()), VYXMake<VYXPLMOccurrence>(down)), S_FALSE);
  EXPECT_EQ(Favorite::IsPathValid(representation, VYXMake<VYXPLMOccurrence>(down, sheet_)), S_FALSE);
}

TEST_F(PLM, AFilterLeadsBackToTheProductThatItIsStoredOn) {
  const Store::Id filter = Store::AddReference("Filter");
  VYXIPLMComponent_var product;
  // Nothing links the filter to a product yet, so there is no root to open.
  EXPECT_EQ(VYXDftPLMFilterToolbox::FindOrOpenFilteredRoot(Load(filter), product), E_FAIL);
  product = Load(rootId_);
  ASSERT_EQ(VYXDftPLMFilterToolbox::StorePLMFilterOnProduct(Load(filter), product), S_OK);
  VYXListValVYXBaseUnknown_var filters;
  EXPECT_EQ(VYXDftPLMFilterToolbox::GetStoredFilterList(product, filters), S_OK);
  EXPECT_THAT(filters, ElementsAre(filter));
  // The assignment clears product before the call receives it, so the identifier checked next must
  // come from the call and not from the earlier load.
  EXPECT_EQ(VYXDftPLMFilterToolbox::FindOrOpenFilteredRoot(Load(filter), product = nullptr), S_OK);
  EXPECT_EQ(Components::GetAdpId(product), rootId_);
}

TEST_F(PLM, APartLeadsToItsProducts) {
  using Navigation = VYXJovPartToProductNavigToolbox;
  const VYXDocument_var part = VYXDocumentServices::New("VYXPart");
  // A part that no representation carries gives null and trips no check, unlike a document of the
  // wrong type further down.
  EXPECT_EQ(Navigation::GetProductsFromVYXPart(part), nullptr);
  const Store::Id shape = Store::AddRepresentation("Shape");
  Store::AttachDocument(shape, part);
  Store::AddInstance(assemblyId_, shape);
  Components::FindOrOpen(bag_, rootId_);

  const VYXJovBUIterator_var products = Navigation::GetProductsFromMechanicalPart(part->GetCompoundContainer());
  // One step is enough to reach the end: only the assembly that holds the shape is listed, not the
  // root above it.
  products->Next();
  EXPECT_TRUE(products->IsOver());
  // Reading past the end gives null and trips the first check expected below; Reset makes the
  // iterator usable again.
  EXPECT_EQ(products->GetCurrent(), nullptr);
  products->Reset();
  EXPECT_EQ(products->GetCurrent(), Load(assemblyId_));
  EXPECT_EQ(Navigation::GetProductsFromVYXPart(document_), nullptr);
  ExpectChecks({"Iteration already over!", "not a VYXPart doc"});
}

// Stands in as the stream handler of a representation and records the formats asked for. The list
// is static because the tests never get hold of the handler object itself.
class Streams final : public VYXIDftAlternativeStream {
  VYX_CLASS(Streams, VYXIDftAlternativeStream)
 public:
  void HandleAlternativeStream(const VYXUnicodeString& format) override { asked.Append(format); }
  static inline VYXListValVYXUnicodeString asked;
};
// The name is the type that AddDrawing gives its representations, so those are the objects this
// handler answers for.
VYX_CODE_EXTENSION(Streams, "VRQMemLumoraRepReference");

TEST_F(PLM, OnceADrawingWasOpenedASwitchToAuthoringAsksForItsStreams) {
  // The list of formats is static and would carry over between tests, so the body runs only where
  // InOwnProcess says so.
  if (!InOwnProcess()) return;
  const ScopedBinding<VYXIDftAlternativeStream, Streams> binding;
  // Of the three switches only the last concerns a drawing and leads to authoring. The first has
  // the wrong mode and the second a product, so they must ask for nothing.
  VYXQemAfterSwitchEvent event({{Load(drawingId_), "Visualization_Mode"},
                                {Load(rootId_), "Authoring_Mode"},
                                {Load(drawingId_), "Authoring_Mode"}});
  VYXDispatchEvent(VYXSession::GetPtrSession(), event.ClassName(), &event);
  // The fixture's drawing was created, not opened, so at this point the event finds nobody who
  // acts on it.
  EXPECT_THAT(Streams::asked, testing::ElementsAre());

  // Opened twice on purpose: a second opening must not add a second listener, or each format would
  // be asked for twice.
  Reopen();
  Reopen();
  VYXDispatchEvent(VYXSession::GetPtrSession(), event.ClassName(), &event);
  EXPECT_THAT(Streams::asked, ElementsAre("CGM", "SVG"));
}

TEST_F(PLM, TheSwitchListenerFollowsTheSessionOfTheProcess) {
  if (!InOwnProcess()) return;
  const ScopedBinding<VYXIDftAlternativeStream, Streams> binding;
  // Opens a drawing in the first session, so that whatever follows the switch events is set up
  // there before that session ends.
  Reopen();

  const std::string path = TemporaryPath("next.drawing");
  // Must come before the session is replaced, since the new session gets the drawing from this
  // file.
  ASSERT_EQ(VYXDocumentServices::SaveAs(document_, path), S_OK);
  session_.reset();
  // From here on the fixture's document and identifiers belong to the former session, so the rest
  // uses local ones.
  session_.emplace();
  VYXDocument_var document;
  ASSERT_EQ(VYXDocumentServices::Open(path, document), S_OK);
  const Store::Id drawingId = AddDrawing();  // The store went with the former session.
  Store::AttachDocument(drawingId, document);

  VYXQemAfterSwitchEvent event({{Load(drawingId), "Authoring_Mode"}});
  VYXDispatchEvent(VYXSession::GetPtrSession(), event.ClassName(), &event);
  // One request for each format shows that the listener works in the new session and that none is
  // left over from the old one.
  EXPECT_THAT(Streams::asked, ElementsAre("CGM", "SVG"));
}

}  // namespace
