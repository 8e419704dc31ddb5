#include <LifeCycleObject.h>
#include <VYXFormat.h>
#include <VYXIAlias.h>
#include <VYXIDftSessionForLinkListener.h>
#include <VYXIDrwElement.h>
#include <VYXIDrwForLocalRef.h>
#include <VYXILocalReferenceFactory.h>
#include <VYXIStandard.h>
#include <VYXIWyvPrivateSheetsManager.h>
#include <VYXJovMirrorContToolbox.h>
#include <VYXJovPrivMirrorContToolbox.h>
#include <VYXKeySetDraftCatalog.h>
#include <VYXKzoDetailServices.h>
#include <VYXPLMStore.h>
#include <VYXSession.h>
#include <VYXSpecInstanceServices.h>
#include <VYXXebSUHandler.h>

#include "ComponentsTest.h"
#include "Overrides.h"
#include "OwnProcess.h"

using Details = VYXKzoDetailServices;
using Mirrors = VYXJovMirrorContToolbox;

/// A source document whose detail `outer_` holds a line, a modifiable text and a ditto of `inner_`; and a new drawing.
class ExternalDetail : public ComponentsTest {
 protected:
  ExternalDetail() {
    Dittos::BecomeModifiable(Text(outer_, "T"), false);
    Place(outer_, inner_, 0, 5);
    source_ = SwitchDrawing();
  }
  ~ExternalDetail() override {
    if (Details::IsLightWeightModeActivated()) Details::DeActivateLightWeightMode();
  }

  static Feature CopyFor(const Feature& target, const VYXI2DDetail_var& detail) {
    Feature copy;
    Details::CopyExternalDetail(detail, target, IID_VYXISpecObject, copy.Out());
    return copy;
  }
  Objects MirrorContainers() const {
    Objects mirrors;
    EXPECT_EQ(Mirrors::GetAllAssociatedMirrorConts(container_, mirrors), S_OK);
    return mirrors;
  }
  Objects PrivateSheets() const {
    Objects sheets;
    VYXIWyvPrivateSheetsManager_var(drawing_)->GetPrivateSheets("private_Sheet", sheets);
    return sheets;
  }
  static HRESULT Expose(const VYXI2DDetail_var& detail, const VYXISheet_var& sheet = nullptr) {
    Feature exposed;
    return Dittos::Exposes(detail, IID_VYXISpecObject, exposed.Out(), sheet);
  }

  const Texts kOuterContent{"(0 0)(1 0)", "(0 5)(1 5)", "T(1 0)"};
  Feature inner_ = LineDetail();
  Feature outer_ = LineDetail();
  VYXDocument_var source_;
};

/// With light-weight mode off and on.
class EitherStrategy : public ExternalDetail, public testing::WithParamInterface<bool> {
 protected:
  EitherStrategy() {
    if (GetParam()) Details::ActivateLightWeightMode();
  }
};

INSTANTIATE_TEST_SUITE_P(LightWeight, EitherStrategy, testing::Bool());

TEST_P(EitherStrategy, CopiesOnceAndNeedsTheSourceNoLonger) {
  const std::string source = VYXDocumentServices::Describe(source_);
  VYXI2DDitto_var ditto;
  Undoably([&] { ditto = Place(view_, outer_); });
  const Feature copy = DetailOf(ditto);
  EXPECT_EQ(CopyFor(view_, outer_), copy);
  EXPECT_EQ(CopyFor(view_, inner_), DetailOf(Below(copy, IID_VYXI2DDitto)[1]));
  EXPECT_EQ(MirrorContainers().Size(), GetParam() ? 0 : 2);
  EXPECT_EQ(copy->GetFather(), GetParam() ? PrivateSheets()[1] : nullptr);
  EXPECT_EQ(VYXDocumentServices::Describe(source_), source);

  Line(outer_, 7, 7, 8, 8);
  VYXDocumentServices::Close(source_);
  ReopenWithView();
  ditto = Below(view_, IID_VYXI2DDitto)[1];
  EXPECT_EQ(Dittos::IsDittoExposable(ditto), GetParam() ? S_FALSE : S_OK);
  EXPECT_EQ(Dittos::Explode(ditto, 1), S_OK);
  EXPECT_EQ(Drawn(view_), kOuterContent);
}

TEST_P(EitherStrategy, CopyOutlivesItsOriginalInAnOpenSource) {
  Place(view_, outer_);
  ReopenWithView();
  Place(view_, outer_);
  Undoably([&] {
    for (const Feature& original : {outer_, inner_}) VYXDftModelToolbox::DeleteSpec(original);
  });
  for (const VYXI2DDitto_var ditto : Below(view_, IID_VYXI2DDitto)) EXPECT_EQ(Dittos::Explode(ditto, 1), S_OK);
  EXPECT_EQ(Drawn(view_).size(), 2 * kOuterContent.size());
}

TEST_P(EitherStrategy, CopiesAgainWhenTheCopyIsGone) {
  {
    const VYXUndoTransaction transaction;
    Place(view_, inner_);
  }
  VYXSessionUndo::Undo();  // In light-weight mode the private sheet goes too.
  const Feature second = CopyFor(view_, inner_);
  EXPECT_EQ(Drawn(second), Texts{"(0 0)(1 0)"});
  VYXDftModelToolbox::DeleteSpec(second);
  EXPECT_EQ(Drawn(CopyFor(view_, inner_)), Texts{"(0 0)(1 0)"});
}

// The allocator tends to give each new document and detail the address of the one that was just freed.
TEST_P(EitherStrategy, NeverMistakesAnObjectForOneThatIsGone) {
  const Feature lastingTarget = view_;
  for (int length = 2; length <= 9; ++length) {
    StartDrawing();
    const Feature detail = AddDetail();
    Line(detail, 0, 0, length, 0);
    EXPECT_EQ(Drawn(CopyFor(lastingTarget, detail)), Drawn(detail));
    EXPECT_EQ(document_, VYXILinkableObject_var(CopyFor(drawing_, inner_))->GetDocument());
    VYXDocumentServices::Close(document_);
  }
}

TEST_P(EitherStrategy, NeverHandsOutTheOriginalAsACopy) {
  const Feature again = CopyFor(view_, CopyFor(view_, inner_));
  EXPECT_EQ(document_, VYXILinkableObject_var(again)->GetDocument());
}

TEST_P(EitherStrategy, KeepsACopyFromContainingItself) {
  const Feature outer = CopyFor(view_, outer_), inner = CopyFor(view_, inner_);
  const VYXI2DDitto_var nested(Below(outer, IID_VYXI2DDitto)[1]);
  EXPECT_EQ(TryToPlace(inner, outer_), E_FAIL);
  EXPECT_EQ(Dittos::ReplaceDetail(nested, outer_, 1, 1, 1, 0), E_FAIL);
  EXPECT_EQ(DetailOf(nested), inner);
}

TEST_P(EitherStrategy, CleansUpTheCopiesThatNoDittoUses) {
  const Feature ditto = Place(view_, outer_);
  const Feature outer = DetailOf(ditto), inner = CopyFor(view_, inner_);
  unsigned char mirrorsRemoved = 1;
  EXPECT_EQ(Details::CleanForLightWeightMode(view_, mirrorsRemoved), S_OK);
  EXPECT_EQ(mirrorsRemoved, 0);
  EXPECT_FALSE(outer->IsNull() || inner->IsNull());
  EXPECT_EQ(PrivateSheets().Size(), 1);

  VYXDftModelToolbox::DeleteSpec(ditto);
  Undoably([&] { Details::CleanForLightWeightMode(view_, mirrorsRemoved); });
  EXPECT_EQ(mirrorsRemoved, GetParam() ? 0 : 1);
  EXPECT_TRUE(outer->IsNull());
  Details::CleanForLightWeightMode(view_, mirrorsRemoved);  // Mirror containers take a pass for each level.
  EXPECT_TRUE(inner->IsNull() && MirrorContainers().IsEmpty());
}

TEST_F(ExternalDetail, OutlivesAnOriginalInItsOwnDocumentWhichIsThenNotCopied) {
  const VYXI2DDetail_var original(LineDetail());
  const Feature copy = CopyFor(view_, original);
  VYXDftModelToolbox::DeleteSpec(original);
  EXPECT_EQ(Drawn(copy), Texts{"(0 0)(1 0)"});

  const std::string before = Describe();
  Feature none;
  EXPECT_EQ(Details::CopyExternalDetail(original, view_, IID_VYXISpecObject, none.Out()), E_UNEXPECTED);
  ExpectChecks({"NULL handler"});
  EXPECT_EQ(Describe(), before);
}

TEST_F(ExternalDetail, LightWeightModeOwnsTheFormatsThatLeadToALayout) {
  const VYXFormat foreign("VYX2DLDrwCont");
  Details::ActivateLightWeightMode();
  Details::ActivateLightWeightMode();
  const VYXIDrawing_var layout = session_->NewLayout();
  const Feature copy = CopyFor(layout, inner_);
  EXPECT_EQ(copy->GetFeatContainer(), VYXGetContainerOf(layout));
  EXPECT_EQ(CopyFor(view_, copy)->GetFeatContainer(), container_);

  Details::DeActivateLightWeightMode();
  Details::DeActivateLightWeightMode();
  ExpectChecks({"Light Weight Mode", "Light Weight Mode"});
  EXPECT_EQ(VYXFormat::GetRegisteredFormat("VYXDrw2DLCont"), nullptr);
  EXPECT_EQ(VYXFormat::GetRegisteredFormat("VYX2DLDrwCont"), &foreign);
}

TEST_F(ExternalDetail, SwitchesAskForLightWeightModeAndAVisibleSheet) {
  if (!InOwnProcess({"VYX_2DCS2_LA=", "VYX_2DCS3_LA="})) return;
  const Feature sheet = CopyFor(view_, inner_)->GetFather();
  EXPECT_EQ(VYXIAlias_var(sheet)->GetAlias(), "private_Sheet");
  EXPECT_EQ(drawing_->GetSheetList().Locate(sheet), 2);

  ReopenWithView();
  EXPECT_EQ(CopyFor(view_, outer_)->GetFather(), drawing_->GetSheetList()[2]);

  Details::DeActivateLightWeightMode();
  EXPECT_FALSE(CopyFor(view_, outer_)->GetFather()) << "The switch counts only once.";
}

namespace {

class Unsynchronizable final : public VYXIDrwForLocalRef {
  VYX_CLASS(Unsynchronizable, VYXIDrwForLocalRef)
 public:
  HRESULT Synchronize(VYXBaseUnknown*, VYXBaseUnknown* copy) override {
    order.push_back(copy->IsA());
    return E_FAIL;
  }
  static inline Texts order;
};
VYX_CODE_EXTENSION(Unsynchronizable, "DrwText", "2DLine", "DftSubSketch");

class DittoInNewestSketch final : public VYXIDrwEltInView {
  VYX_CLASS(DittoInNewestSketch, VYXIDrwEltInView)
 public:
  /// Pretends that the ditto lies in the newest sketch, which it can then not be pointed to.
  VYXISpecObject_var GetView() const override {
    const Objects details = VYXGetContainerOf(this)->GetMembers(IID_VYXISketch);
    return details[details.Size()];
  }
};
VYX_CODE_EXTENSION(DittoInNewestSketch, "DrwDetail");

}  // namespace

TEST_F(ExternalDetail, ElementThatCannotBeSynchronisedLeavesOnlyTheCopy) {
  const Feature text = Text(inner_, "T");
  Line(VYXI2DWFFactory_var(inner_)->CreateSubSketch());
  const VYXAttrKey blockChildren = inner_->AddAttribute("bloc_children", VYXAttrKind::List, VYXAttrKind::Link);
  inner_->SetSpecObject(blockChildren, inner_);
  const std::string source = VYXDocumentServices::Describe(source_);

  const ScopedBinding<VYXIDrwForLocalRef, Unsynchronizable> binding;
  const Feature copy = CopyFor(view_, inner_);
  EXPECT_EQ(Unsynchronizable::order, (Texts{"2DLine", "DftSubSketch", "DrwText"}));
  EXPECT_EQ(Drawn(copy), Texts{});
  EXPECT_EQ(copy->GetListSize(blockChildren), 0);
  EXPECT_EQ(VYXDocumentServices::Describe(source_), source);
}

TEST_F(ExternalDetail, IsExposedOnTheLastDetailSheet) {
  const VYXI2DDitto_var ditto = Place(view_, outer_);
  const Feature external = DetailOf(ditto);
  const Feature text = Below(ditto, IID_VYXIDrwText)[1];
  VYXIDrwText_var(text)->SetString("edited");
  EXPECT_EQ(Expose(external), E_UNEXPECTED);
  EXPECT_EQ(Expose(AddDetail()), E_UNEXPECTED);
  ExpectChecks({"BOOL IS FALSE", "BOOL IS FALSE"});

  const VYXISheet_var last = AddDetailSheet();
  const std::string source = VYXDocumentServices::Describe(source_);
  Notifications notifications(ditto);
  Undoably([&] { EXPECT_EQ(Expose(external, sheet_), S_OK); });
  const Feature exposed = DetailOf(ditto);
  EXPECT_TRUE(external->IsNull());
  EXPECT_EQ(exposed->GetFather(), last);
  EXPECT_EQ(Dittos::IsDittoExposable(ditto), S_FALSE);
  EXPECT_EQ(Drawn(exposed), kOuterContent);
  EXPECT_TRUE(Below(exposed, IID_VYXI2DDitto).IsEmpty());
  EXPECT_EQ(Drawn(ditto), Texts{"edited(1 0)"});
  EXPECT_EQ(text->GetReference()->GetFather(), exposed);
  EXPECT_THAT(notifications.Take(), testing::Contains("VYXModifyFillAndUnLock"));
  EXPECT_EQ(VYXISktEventsHolder_var(ditto)->IsHolding(), S_FALSE);
  EXPECT_EQ(VYXDocumentServices::Describe(source_), source);
}

TEST_F(ExternalDetail, ThatIsNestedInAnotherIsExposedForItToo) {
  const VYXI2DDitto_var ditto = Place(view_, outer_);
  const Feature nested = Below(DetailOf(ditto), IID_VYXI2DDitto)[1];
  const VYXISheet_var sheet = AddDetailSheet();
  AddDetailSheet();
  EXPECT_EQ(Expose(DetailOf(nested), sheet), S_OK);
  EXPECT_EQ(DetailOf(nested)->GetFather(), sheet);
  EXPECT_EQ(Dittos::Explode(ditto, 1), S_OK);
  EXPECT_EQ(Drawn(view_), kOuterContent);
}

TEST_F(ExternalDetail, StaysAndIsShownAgainWhenItCannotBeExposed) {
  const VYXI2DDitto_var ditto = Place(view_, outer_);
  const Feature external = DetailOf(ditto);
  const VYXI2DDitto_var nested(Below(external, IID_VYXI2DDitto)[1]);
  AddDetailSheet();
  const auto expectFailure = [&] {
    Notifications notifications(ditto);
    EXPECT_EQ(Expose(external), E_UNEXPECTED);
    ExpectCheckAmongOthers("BOOL IS FALSE");
    EXPECT_EQ(DetailOf(ditto), external);
    EXPECT_EQ(notifications.Take().back(), "VYXModifyFillAndUnLock");
    EXPECT_EQ(VYXISktEventsHolder_var(ditto)->IsHolding(), S_FALSE);
  };
  {
    const ScopedBinding<VYXIDrwEltInView, DittoInNewestSketch> cannotBeRepointed;
    expectFailure();
  }
  Dittos::SetPosition(nested, 0, 0, 0, /*scale=*/0);
  expectFailure();
}

TEST_F(ExternalDetail, GoesWithItsLastDittoOnRequest) {
  const VYXI2DDitto_var first = Place(view_, inner_), second = Place(view_, inner_);
  const Feature external = DetailOf(first), local = LineDetail();
  VYXIUnknownListImpl dittos;
  Details::GetTrueDittoList(inner_, &dittos);
  EXPECT_EQ(dittos.Items(), Objects{Below(outer_, IID_VYXI2DDitto)[1]});

  Dittos::ReplaceDetail(first, local, 1, 1, 1, 1);
  EXPECT_FALSE(external->IsNull());
  Dittos::ReplaceDetail(second, local, 1, 1, 1, 1);
  EXPECT_TRUE(external->IsNull());
  EXPECT_EQ(Dittos::ReplaceDetail(first, outer_, 1, 1, 1, 1), S_OK);
  EXPECT_EQ(DetailOf(first), CopyFor(view_, outer_));
}

TEST_F(ExternalDetail, IsIsolatedFromItsOriginal) {
  Objects isolated;
  EXPECT_EQ(Mirrors::IsolateAllMirrorContsInDocument(view_, &isolated), S_FALSE);
  EXPECT_EQ(Dittos::IsolateFromExternalReference(LineDetail()), E_FAIL);
  const VYXI2DDitto_var ditto = Place(view_, outer_);
  const Feature unused = CopyFor(view_, DetailOf(ditto));
  EXPECT_EQ(DetailOf(ditto)->GetReference(), outer_);

  Undoably([&] { EXPECT_EQ(Mirrors::IsolateAllMirrorContsInDocument(view_, &isolated), S_OK); });
  EXPECT_EQ(isolated, (Objects{DetailOf(ditto), CopyFor(view_, inner_)}));
  EXPECT_TRUE(unused->IsNull());
  EXPECT_EQ(GetNumberOfInstances(outer_), 0);
  Dittos::Explode(ditto, 1);
  EXPECT_EQ(Drawn(view_), kOuterContent);
}

TEST_F(ExternalDetail, AnyInstanceWithoutFatherBecomesExternalWhenItIsIsolated) {
  const Feature instance = outer_->Instantiate(container_);
  EXPECT_EQ(Dittos::IsolateFromExternalReference(instance), S_OK);
  EXPECT_EQ(GetNumberOfInstances(outer_), 0);
  EXPECT_EQ(Dittos::IsDittoExposable(Place(view_, instance)), S_OK);
  EXPECT_THAT(Drawn(instance), testing::Contains("T(1 0)"));
}

namespace {

/// A detail that lists no descendant, not even itself.
class ListsNothing final : public VYXIDescendants {
  VYX_CLASS(ListsNothing, VYXIDescendants)
 public:
  void GetDirectChildren(const IID&, VYXListValVYXISpecObject_var&) const override {}
  void GetAllChildren(const IID&, VYXListValVYXISpecObject_var&) const override {}
  void GetSelfAndAllChildren(const IID&, VYXListValVYXISpecObject_var&) const override {}
};
VYX_CODE_EXTENSION(ListsNothing, "DrwDetail");

}  // namespace

TEST_F(ExternalDetail, IsolationTouchesNothingThatIsNoExternalDetail) {
  const Feature detail = LineDetail();
  const VYXI2DDitto_var ditto = Place(view_, detail);
  Feature fatherless;
  VYXXebSUHandler("DrwText", kVYXDraftCatalog).Instantiate(fatherless, container_);
  const std::string before = Describe();
  for (const Feature& object : {Feature(drawing_), fatherless, detail}) {
    EXPECT_EQ(Dittos::IsolateFromExternalReference(object), E_FAIL);
  }
  {
    const ScopedRefusal<VYXIStandard> refusal("DrwDetail");
    EXPECT_EQ(Dittos::IsolateFromExternalReference(detail), E_FAIL);
  }
  EXPECT_EQ(Describe(), before);
  VYXIUnknownListImpl dittos;
  Details::GetTrueDittoList(detail, &dittos);
  EXPECT_EQ(dittos.Items(), Objects{ditto});

  const Feature instance = outer_->Instantiate(container_);
  const struct {
    std::function<std::shared_ptr<void>()> breakDescendants;
    std::vector<std::string> checks;
  } cases[] = {
      {[] { return std::make_shared<ScopedRefusal<VYXIDescendants>>("DrwDetail"); }, {"NULL handler", "BOOL IS FALSE"}},
      {[] { return std::make_shared<ScopedBinding<VYXIDescendants, ListsNothing>>(); },
       {"BOOL IS FALSE", "BOOL IS FALSE"}},
  };
  for (const auto& [breakDescendants, checks] : cases) {
    {
      const std::shared_ptr<void> broken = breakDescendants();
      EXPECT_EQ(Dittos::IsolateFromExternalReference(instance), E_UNEXPECTED);
    }
    ExpectChecks(checks);
    EXPECT_TRUE(VYXIStandard_var(instance)->IsStandard());
    EXPECT_EQ(GetNumberOfInstances(outer_), 1);
  }
}

TEST_F(ExternalDetail, CopyThatCannotBeRemovedStays) {
  const Feature unused = CopyFor(view_, inner_);
  const ScopedRefusal<LifeCycleObject> refusal("DrwDetail");
  EXPECT_EQ(VYXJovPrivMirrorContToolbox::CleanOrphanLocalRefs(view_), S_FALSE);
  EXPECT_EQ(Mirrors::IsolateAllMirrorContsInDocument(view_, nullptr), S_FALSE);
  ExpectChecks({"NULL handler", "NULL handler"});
  EXPECT_FALSE(unused->IsNull());
}

namespace {

/// A line that counts its start-up among its components, which no re-plug can free.
class LineOverItsStartUp final : public VYXIDescendants {
  VYX_CLASS(LineOverItsStartUp, VYXIDescendants)
 public:
  void GetDirectChildren(const IID&, VYXListValVYXISpecObject_var& children) const override {
    const VYXISpecObject_var line(this), startUp = line->GetStartUp();
    if (startUp != line) children.Append(startUp);
  }
  void GetAllChildren(const IID& iid, VYXListValVYXISpecObject_var& children) const override {
    GetDirectChildren(iid, children);
  }
  void GetSelfAndAllChildren(const IID& iid, VYXListValVYXISpecObject_var& children) const override {
    GetDirectChildren(iid, children);
  }
};
VYX_CODE_EXTENSION(LineOverItsStartUp, "2DLine");

}  // namespace

TEST_F(ExternalDetail, CountsCopiesThatStillDependOnTheirDetailAsExploded) {
  const VYXI2DDitto_var kept = Place(view_, outer_), exploded = Place(view_, outer_);
  const Feature external = DetailOf(kept);
  AddDetailSheet();
  const ScopedBinding<VYXIDescendants, LineOverItsStartUp> binding;
  EXPECT_EQ(Dittos::Explode(exploded, 1), S_OK);
  const auto left = Below(view_, IID_VYXI2DDitto);
  ASSERT_EQ(left.Size(), 2) << "The nested ditto stays beside the copies that still depend on its detail.";
  VYXDftModelToolbox::DeleteSpec(left[2]);
  EXPECT_EQ(Expose(external), S_OK);
  EXPECT_EQ(Drawn(DetailOf(kept)), kOuterContent);
  EXPECT_EQ(Dittos::Explode(kept, 1), S_OK);
  ExpectChecks({"Impossible to plug", "Impossible to plug", "Impossible to plug", "Impossible to plug"});
  EXPECT_TRUE(Below(view_, IID_VYXI2DDitto).IsEmpty());
  EXPECT_EQ(Drawn(view_).size(), 2 * kOuterContent.size());
}

TEST_F(ExternalDetail, MirrorContainerHasItsStructureOnce) {
  VYXIContainer_var references;
  EXPECT_EQ(Mirrors::RetrieveAssociatedLocalRefCont(view_, IID_VYXIContainer, references.Out()), S_FALSE);
  EXPECT_EQ(Mirrors::GetAssociatedLocalRefCont(view_, IID_VYXIContainer, references.Out()), S_OK);
  EXPECT_EQ(VYXIUserId_var(references)->GetUserId(), "VYXFeatLocalRef");

  const VYXIContainer_var mirror =
      VYXIFactoryOfContainers_var(references)->CreateContainer("VYXDrwMirrorCont", "VYXFeatCont");
  for (const HRESULT expected : {S_FALSE, S_OK, E_FAIL}) {
    EXPECT_EQ(Mirrors::CheckInternalStructure(mirror), expected);
    EXPECT_EQ(Mirrors::CreateInternalStructure(mirror), S_OK);
  }
  EXPECT_EQ(Mirrors::CreateInternalStructure(container_), E_FAIL);
  ExpectChecks({"Corrupted VYXDrwMirrorCont", "is not a VYXDrw"});
}

TEST_F(ExternalDetail, MirrorContainerLeadsBackToItsUser) {
  const auto userOf = [](const VYXIContainer_var& user, bool removed = false) {
    VYXIFactoryOfContainers_var references;
    Mirrors::GetAssociatedLocalRefCont(user, IID_VYXIFactoryOfContainers, references.Out());
    const VYXIContainer_var mirror = references->CreateContainer("VYXDrwMirrorCont", "VYXFeatCont");
    if (removed) LifeCycleObject_var(user)->remove();
    VYXIContainer_var found;
    Mirrors::GetAssociatedDrwCont(mirror, IID_VYXIContainer, found.Out());
    return found;
  };
  const auto create = [](VYXDocument* document, const char* identifier) {
    VYXIContainer_var container;
    VYXCreateApplicativeContainer(container.Out(), document, "VYXFeatCont", IID_VYXIContainer, "", identifier);
    return container;
  };
  const VYXIContainer_var odd = create(document_, "LocalRef_in_LocalRef_name");
  EXPECT_EQ(userOf(container_), container_);
  EXPECT_EQ(userOf(odd), odd);
  EXPECT_EQ(userOf(odd, true), container_);

  const VYXDocument_var part = VYXDocumentServices::New("VYXPart");
  const VYXIContainer_var layout = create(part, "VYX2DLCont");
  EXPECT_FALSE(userOf(create(part, "first"), true));
  VYXPLMStore::AttachDocument(VYXPLMStore::AddRepresentation("Shape"), part);
  EXPECT_EQ(userOf(layout), layout);
  EXPECT_FALSE(userOf(create(part, "second"), true));
  ExpectChecks({"bad old container structure", "Invalid Doc Structure"});
  VYXJovPrivMirrorContToolbox::SetCheckRepMode(2);
  EXPECT_EQ(userOf(create(part, "third"), true), layout) << "Any value but 0 is on.";
  VYXJovPrivMirrorContToolbox::SetCheckRepMode(0);
}

TEST_F(ExternalDetail, HearsOfItsOriginalOnceTheSessionListens) {
  Notifications notifications(Place(view_, inner_));
  VYXSpecSmartSynchroAllInstances(inner_);
  EXPECT_EQ(notifications.Take(), Texts{});

  const VYXIDftSessionForLinkListener_var listening(VYXSession::GetPtrSession());
  for (int request = 0; request < 2; ++request) EXPECT_EQ(listening->StartListeningForLocalRef(view_), S_OK);
  VYXSpecSmartSynchroAllInstances(inner_);
  EXPECT_EQ(notifications.Take(), Texts{"VYXModify"});

  // A registration that was refused, here for want of a session, is tried again.
  session_.reset();
  for (int request = 0; request < 2; ++request) EXPECT_EQ(listening->StartListeningForLocalRef(view_), E_UNEXPECTED);
  ExpectChecks({"BOOL IS FALSE", "BOOL IS FALSE"});
}
