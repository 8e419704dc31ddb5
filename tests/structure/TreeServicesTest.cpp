/*
 * Exercises the services behind the specification tree on small drawings: families of notes,
 * redraw requests, editing commands, visual paths and event connections. Small extension classes
 * stand in for application types and are bound by scoped helpers, so that the adapters and
 * toolboxes reach them through interfaces as they would any other object. Record notes the events
 * that an object receives and TakeTold hands them over and empties the log, so a test has to drain
 * it before the step that it measures. Many refused calls are checked by their result and by the
 * messages they leave.
 */
#include <VYXEDftAggrObjectAdapter.h>
#include <VYXEDftFamilyOwnerAdapter.h>
#include <VYXError.h>
#include <VYXI2DWFFactory.h>
#include <VYXIDftView.h>
#include <VYXIDftVirtualNodeManager.h>
#include <VYXIDrwLock.h>
#include <VYXIDrwSubscriber.h>
#include <VYXIHuxParmFactory.h>
#include <VYXIModelEvents.h>
#include <VYXIRedrawEvent.h>
#include <VYXIWyvRedrawNode.h>
#include <VYXIWyvUseEntity.h>
#include <VYXJovProtectedServices.h>
#include <VYXJovSpecsTreeToolbox.h>
#include <VYXPathElement.h>
#include <VYXSessionUndo.h>
#include <VYXWyvVisuEventsToolbox.h>

#include "SheetTest.h"

namespace {

using Objects = VYXListValVYXBaseUnknown_var;

// A family: the notes of a drawing.

const VYXStartUpRegistration kTypes[] = {
    {{kVYXDraftCatalog, "TestNote"}},
    {{kVYXDraftCatalog, "Projection", nullptr, {{VYXISpecAttrKey::Intern("CalloutViewDef", VYXAttrKind::Link)}}}},
};

// The using declaration makes ManageRedrawGraph callable from a test, which can then give it each
// case directly without adding or deleting notes for it.
class NotesOwner final : public VYXEDftFamilyOwnerAdapter {
  VYX_CLASS(NotesOwner, VYXEDftFamilyOwnerAdapter)
 public:
  using VYXEDftFamilyOwnerAdapter::ManageRedrawGraph;

 private:
  void Init() override {}
  const IID& GetVirtualNodeIID() override { return IID_VYXIDftFamilyOwner; }
};
VYX_DATA_EXTENSION(NotesOwner, "DrwDrawing");

// The interface returned here has to be the one that FamilyBindings ties to NotesOwner, since that
// is the owner a note looks for when it joins.
class Note final : public VYXEDftAggrObjectAdapter {
  VYX_CLASS(Note, VYXEDftAggrObjectAdapter)

  const IID& GetOwnerIID() override { return IID_VYXIDftFamilyOwner; }
};
VYX_DATA_EXTENSION(Note, "TestNote");

struct FamilyBindings {
  ScopedTie<TIE_VYXIDftFamilyOwner, NotesOwner> owner;
  ScopedTie<TIE_VYXIDftAggregatedObject, Note> note;
};

// FamilyBindings comes first among the bases, so the ties exist before SheetTest builds the
// drawing and are released after it is gone. Swapping the bases would let the drawing live without
// its owner extension.
class Family : FamilyBindings, public SheetTest {
 protected:
  Family() {
    // The order of creation matters: it gives the notes their ages, N1 the oldest, and the sorted
    // listings rely on it.
    for (const char* name : {"N1", "N2", "N3"}) drawing_->Append(Named(name, NewFeature("TestNote")));
    Record(drawing_, VYXIRedrawEvent::kRedraw, "redraw");
  }

  void Join(const char* note) { EXPECT_EQ(VYXIDftAggregatedObject_var(Get(note))->AddToOwner(drawing_), S_OK); }
  // Asking for the list is more than a reading: the owner takes in joining notes from the first
  // request on. Several tests call this and ignore the text for that reason.
  std::string Members() { return NamesOf(owner_->GetListAggregatedObject()); }

  VYXIDftFamilyOwner_var owner_{drawing_};
};

TEST_F(Family, ListsItsMembersByAgeOnceItWasAskedFor) {
  // This note joins before the list was ever asked for, so it does not show up and has to join
  // again below.
  Join("N1");
  EXPECT_EQ(Members(), "");
  // The notes join as N3, N1, N2 and are listed as N1 N2 N3, so the position follows age and not
  // arrival. Three arrivals cause one redraw, because only the first changes whether the family is
  // shown.
  for (const char* note : {"N3", "N1", "N2"}) Join(note);
  EXPECT_EQ(Members(), "N1 N2 N3");
  EXPECT_EQ(TakeTold(), Lines{"redraw"});

  // A note that is already a member and an object that is no note are both refused, each with the
  // same message.
  EXPECT_EQ(owner_->Append(Get("N2")), E_FAIL);
  EXPECT_EQ(owner_->Append(sheet_), E_FAIL);
  ExpectChecks(Lines(2, "VYXEDftFamilyOwnerAdapter : Input object"));

  Objects children;
  VYXIWyvRedrawNode_var(drawing_)->GetChildren(children);
  ASSERT_EQ(children.Size(), 2);
  // These lists count from 1, so this is the last of the two children: the virtual node that
  // groups the notes in the tree.
  EXPECT_EQ(NamesOf(VYXIDftVirtualNode_var(children[2])->GetObjects()), "N1 N2 N3");
}

TEST_F(Family, AMemberLeavesWhenDeletedAndReturnsWhenThatIsUndone) {
  Members();
  Join("N1");
  Join("N2");
  // Throws away the redraw caused by the first note, so the log below holds deletions alone.
  TakeTold();
  {
    // Both deletions belong to one transaction, so a single Undo brings both notes back. The block
    // closes it before Undo is called.
    const VYXUndoTransaction transaction;
    Delete(Get("N1"));
    // N2 is still in the family, so the node stays and nothing is redrawn. The next deletion
    // empties the family and does cause a redraw.
    EXPECT_EQ(TakeTold(), Lines());
    Delete(Get("N2"));
    EXPECT_EQ(TakeTold(), Lines{"redraw"});
  }
  EXPECT_EQ(Members(), "");
  VYXSessionUndo::Undo();
  EXPECT_EQ(Members(), "N1 N2");
}

TEST_F(Family, OnlyItsFirstMemberComingOrItsLastGoingRedrawsTheTree) {
  Members();
  NotesOwner& owner = *VYXDictionary::FindKept<NotesOwner>(drawing_);
  // The flag is 1 when a member came, 0 when one went and 2 for neither, and the count is taken
  // after the change. One member with 1 means the first has just come, and none with 0 means the
  // last has just gone, so both redraw. One member with 0 means that another is left, so nothing
  // happens.
  const struct {
    int members;
    unsigned char added;
    Lines told;
  } cases[] = {
      {0, 0, {"redraw"}}, {0, 2, {}}, {1, 1, {"redraw"}}, {1, 2, {}}, {1, 0, {}}, {2, 1, {}},
  };
  // Members are added from row to row and never removed, so the rows must be in rising order of
  // members. The names allow for two at most.
  int joined = 0;
  for (const auto& c : cases) {
    while (joined < c.members) Join(joined++ == 0 ? "N1" : "N2");
    // Joining may itself have caused a redraw, which must not be taken for the result of the
    // direct call.
    TakeTold();
    EXPECT_EQ(owner.ManageRedrawGraph(c.added), S_OK);
    EXPECT_EQ(TakeTold(), c.told) << c.members << " members, added " << int{c.added};
  }
}

TEST_F(Family, AFeatureIsNotSortedPastAMemberThatIsNone) {
  // This member has the right interface but is not a feature, so it has no age to be sorted by. It
  // appears as null in the list of names.
  struct Plain final : VYXIDftAggregatedObject {
    HRESULT AddToOwner(VYXBaseUnknown_var) override { return S_OK; }
  };
  Members();
  Join("N3");
  EXPECT_EQ(owner_->Append(VYXMake<Plain>()), S_OK);
  ExpectChecks({"GetInsertionIndex : This method should"});
  // N1 is older than N3 and moves in front of it, but it stops behind the member that cannot be
  // compared. The list goes from null N3 to null N1 N3.
  Join("N1");
  EXPECT_EQ(Members(), "null N1 N3");
}

using Tree = SheetTest;

TEST_F(Tree, IsRedrawnFromAnObjectDownToItsLeaves) {
  AddSheets("S2");
  AddViews("V");
  Record(drawing_, VYXIRedrawEvent::kRedraw, "drawing");
  // The main view is recorded too, although it is not expected in the log: that is how the test
  // shows that the walk leaves it out.
  for (const char* name : {"S1", "S2", "M", "V"}) Record(Get(name), VYXIRedrawEvent::kRedraw, name);
  Record(sheet_, VYXIRedrawEvent::kRedrawBranch, "branch");

  EXPECT_EQ(VYXJovSpecsTreeToolbox::RedrawSpecsTreeFromObjectToLeaf(drawing_), S_OK);
  // The walk finishes one branch before the next: S1 and its view V come before S2.
  EXPECT_EQ(TakeTold(), (Lines{"drawing", "S1", "V", "S2"}));
  // With 0 the sheet alone is redrawn. Both 1 and 2 ask for the branch, so the argument works as a
  // flag and not as a depth.
  for (const unsigned char withChildren : {0, 1, 2}) VYXJovSpecsTreeToolbox::RedrawSpecsTreeItem(sheet_, withChildren);
  EXPECT_EQ(TakeTold(), (Lines{"S1", "branch", "branch"}));

  EXPECT_EQ(VYXJovSpecsTreeToolbox::RedrawSpecsTreeFromObjectToLeaf(nullptr), E_UNEXPECTED);
  EXPECT_EQ(VYXJovSpecsTreeToolbox::RedrawSpecsTreeItem(subscriber_, 0), E_UNEXPECTED);
  ExpectChecks({"NULL handler", "NULL handler"});
}

using EditingCommands = SheetTest;

TEST_F(EditingCommands, DeleteOnlyWhatMayGo) {
  AddViews("V Locked");
  VYXIDrwLock_var(Get("Locked"))->SetLock(true, "");
  // The drawing needs a name because the loop below finds its objects with Get.
  Named("Drawing", drawing_);
  // S1 is refused here as the only sheet of the drawing. The same sheet can be deleted further
  // down, once S2 exists.
  for (const char* name : {"Drawing", "S1", "M", "B", "Locked"})
    EXPECT_EQ(VYXIWyvUseEntity_var(Get(name))->Delete(), E_FAIL) << name;
  EXPECT_EQ(VYXIWyvUseEntity_var(Get("V"))->Delete(), S_OK);
  EXPECT_EQ(Views(), "M B Locked");
  AddSheets("S2");
  EXPECT_EQ(VYXIWyvUseEntity_var(sheet_)->Delete(), S_OK);
  EXPECT_EQ(Sheets(), "S2");
  EXPECT_EQ(VYXIWyvUseEntity_var(drawing_)->Update(), S_OK);
  EXPECT_TRUE(VYXIWyvUseEntity_var(drawing_)->IsUpToDate());
}

TEST_F(EditingCommands, PassOverAnEntryOfTheSheetListThatIsNoSheet) {
  const VYXISpecObject_var drawing(drawing_);
  // Puts a feature that is no sheet into the drawing's sheet list. Update and IsUpToDate both walk
  // over the sheets and have to skip it without failing.
  ASSERT_EQ(drawing->InsertSpecObject(VYXKeySetDraftCatalog::GetKeyDrwDrawingSheetList(), NewFeature("DrwDressUp"), 0),
            S_OK);
  EXPECT_TRUE(VYXIWyvUseEntity_var(drawing)->IsUpToDate());
  EXPECT_EQ(VYXIWyvUseEntity_var(drawing)->Update(), S_OK);
}

TEST_F(EditingCommands, PasteOnlyWhatFits) {
  using enum VYXIWyvUseEntity::Role;
  AddSheets("D1");
  AddViews("V Locked");
  VYXIDrwLock_var(Get("Locked"))->SetLock(true, "");
  Named("detail", AddDetail(Get("D1")));
  Named("literal", VYXIHuxParmFactory_var(container_)->CreateReal("literal", 1));
  Named("layoutSheet", NewFeature("Sheet2DL"));
  // Target asks whether the object may receive the selection, Source whether the selection may
  // leave it for the partner. One unsuitable object forbids the whole selection: S1 takes V, but
  // not V together with a detail. D1, which holds a detail, takes details and literals but no
  // views.
  const struct {
    const char* object;
    VYXIWyvUseEntity::Role role;
    const char *objects, *partner;
    bool allowed;
  } cases[] = {
      {"S1", Target, "V", "S1", true},
      {"S1", Target, "V detail", "S1", false},
      {"S1", Target, "literal", "S1", false},
      {"D1", Target, "detail literal", "S1", true},
      {"D1", Target, "detail V", "S1", false},
      {"V", Target, "literal", "S1", true},
      {"Locked", Target, "literal", "S1", false},
      {"V", Source, "V", "S1", true},
      {"M", Source, "M", "S1", false},
      {"V", Source, "V", "D1", false},
      {"V", Source, "V", "layoutSheet", false},
  };
  for (const auto& c : cases) {
    // The call answers whether the operation is forbidden, so it is negated to match the allowed
    // column.
    EXPECT_EQ(!VYXIWyvUseEntity_var(Get(c.object))->ForbidCCPServices(c.role, Objects(List(c.objects)), Get(c.partner)),
              c.allowed)
        << c.object << ": " << c.objects << ", " << c.partner;
  }
}

class ThrowingSubscriber final : public VYXIDrwSubscriber {
  VYX_CLASS(ThrowingSubscriber, VYXIDrwSubscriber)
 public:
  // Throws where callers expect a result code, which shows that VYXDoVisuConnections turns an
  // exception into E_FAIL.
  HRESULT Subscribe() override { VYXThrowInternalError("cannot subscribe"); }
  HRESULT Unsubscribe() override { return S_OK; }
};
VYX_CODE_EXTENSION(ThrowingSubscriber, "Sheet");

class ShownUnderMainView final : public VYXIVisuHierarchy {
  VYX_CLASS(ShownUnderMainView, VYXIVisuHierarchy)
 public:
  // The father is used as a drawing without a check, so this extension suits just notes appended
  // directly to a drawing.
  HRESULT GetVisuParent(VYXBaseUnknown_var& parent) const override {
    parent = VYXIDrawing_var(VYXISpecObject_var(this)->GetFather())->GetCurrentSheet()->GetMainView();
    return S_OK;
  }
};
VYX_CODE_EXTENSION(ShownUnderMainView, "TestNote");

using ProtectedServices = SheetTest;

TEST_F(ProtectedServices, FindTheWayAroundADrawing) {
  AddViews("V");
  // The current view is a property of the sheet, so asking from the view B still has to give V.
  sheet_->SetCurrentView(VYXIView_var(Get("V")));
  EXPECT_EQ(NameOf(VYXJovProtectedServices::FindCurrentView(Get("B"))), "V");
  EXPECT_EQ(VYXJovProtectedServices::FindCurrentView(session_->NewDrawingContainer()), nullptr);
  EXPECT_EQ(VYXJovProtectedServices::SearchInterface(Get("V"), IID_VYXIDrawing), drawing_);
  Features views;
  VYXJovProtectedServices::GetAllChildrenLike(drawing_, "VYXIView", views);
  // The search starts at the drawing and goes down through its sheet, so the sheet's own two views
  // are found before V.
  EXPECT_EQ(NamesOf(views), "M B V");

  VYXIDftViewMakeUp_var makeUp;
  EXPECT_EQ(VYXFindViewMakeUp(VYXIDftView_var(Get("V")).Get(), makeUp.Out()), S_OK);
  EXPECT_EQ(makeUp, MakeUpOf(Get("V")));
  EXPECT_EQ(VYXFindViewMakeUp(VYXIView_var(), makeUp.Out()), E_FAIL);

  const VYXI2DDetail_var detail = AddDetail();
  VYXISpecObject_var ditto;
  VYXI2DWFFactory_var(Get("V"))->CreateDitto(detail, IID_VYXISpecObject, ditto.Out());
  VYXListPtrVYXBaseUnknown dittos;
  EXPECT_EQ(VYXGetDittosFromDetail(detail, dittos), S_OK);
  ASSERT_EQ(dittos.Size(), 1);
  // The list holds plain pointers. Adopt takes over the reference that came with the entry and
  // releases it when the handle goes.
  EXPECT_EQ(VYXBaseUnknown_var::Adopt(dittos[1]), ditto);
}

TEST_F(ProtectedServices, APathFollowsTheVisualHierarchyAndThenTheFathers) {
  // While this binding lives, a note is displayed under the main view although its father is the
  // drawing. The path then has to run through the sheet and M instead of going straight from the
  // drawing to the note.
  const ScopedBinding<VYXIVisuHierarchy, ShownUnderMainView> hierarchy;
  drawing_->Append(Named("note", NewFeature("TestNote")));
  VYXPathElement* created = nullptr;
  EXPECT_EQ(VYXCreatePathElem(subscriber_, &created), E_NOINTERFACE);
  EXPECT_EQ(VYXCreatePathElem(Get("note"), nullptr), E_INVALIDARG);
  ASSERT_EQ(VYXCreatePathElem(Get("note"), &created), S_OK);
  // The path is handed over as a plain pointer that the caller has to delete.
  const std::unique_ptr<VYXPathElement> path(created);
  EXPECT_THAT(NamesOf(path->GetElements()),
              testing::AllOf(testing::StartsWith("Drawing S1 "), testing::EndsWith(" M note")));
}

TEST_F(ProtectedServices, ConnectionsCarryNotificationsUpTheTree) {
  const VYXISpecObject_var projection = NewFeature("Projection");
  const VYXISpecObject_var callout = NewFeature("TestNote");
  // The callout is reachable through this link alone. It has no father, which is why connecting it
  // directly fails.
  projection->SetSpecObject(projection->GetAttrKey("CalloutViewDef"), callout);
  EXPECT_EQ(VYXDoVisuConnections(callout), E_FAIL) << "It has no father.";
  drawing_->Append(projection);
  EXPECT_EQ(VYXDoVisuConnections(projection), S_OK);
  Record(drawing_, VYXIModelEvents::kEvent, "drawing");
  // The event is sent on the callout but heard by the drawing, so it has passed through the
  // projection that links to it.
  VYXWyvVisuEventsToolbox::DispatchModify(callout, CLSID_VYXBaseUnknown);
  EXPECT_EQ(TakeTold(), Lines{"drawing"});

  const VYXIView_var view = LooseView("L");
  Record(MakeUpOf(view), VYXIModelEvents::kEvent, "make-up");
  EXPECT_EQ(VYXDoVisuConnections(view), S_OK);
  VYXWyvVisuEventsToolbox::DispatchModify(view, CLSID_VYXBaseUnknown);
  EXPECT_EQ(VYXCommitStatusModification(view), S_OK);
  EXPECT_EQ(VYXCommitStatusModification(NewFeature("View")), E_FAIL);
  // One event comes from the dispatched change and one from the committed status. The bare View
  // feature is refused and adds nothing.
  EXPECT_EQ(TakeTold(), Lines(2, "make-up"));

  // The binding is made last so that the earlier connections work with the ordinary subscriber.
  const ScopedBinding<VYXIDrwSubscriber, ThrowingSubscriber> throwing;
  EXPECT_EQ(VYXDoVisuConnections(sheet_), E_FAIL);
}

}  // namespace
