/*
 * Takes the position link of a drawing view out of force, or deletes it, while the view and those
 * that hang on it stay where they are on the sheet. Their positions are noted before the link is
 * touched, then written back and announced. The view's make-up is also marked for the new
 * positioning algorithm, in an integer attribute that decides whether an inactive link still
 * counts as positioning. ComputeRepairing does the marking and putting back alone, for a view that
 * is still on the old algorithm.
 */
#include <VYXDftGenerativeModelToolbox.h>
#include <VYXIDrwRelation.h>
#include <VYXIHuxRelation.h>
#include <VYXKeySetDraftCatalog.h>
#include <VYXKzoVisuEventsToolbox.h>
#include <VYXMathPoint2D.h>
#include <VYXSystem.h>

#include "ModuleGlobals.h"
#include "views/MakeUps.h"

namespace {

using Toolbox = VYXDftGenerativeModelToolbox;

constexpr const char* kAlgorithm = "DrwAlgoPos";
constexpr int kNoAlgorithm = -1;
constexpr int kOldAlgorithm = 0;
constexpr int kNewAlgorithm = 1;

bool HasOldAlgorithm(const VYXIDftViewMakeUp_var& makeUp) {
  int algorithm = kNoAlgorithm;
  // A make-up that cannot be read leaves kNoAlgorithm in place, so a null or unmarked one does not
  // count as old.
  Toolbox::GetDrwAlgoPosOnMakeUp(makeUp, algorithm);
  return algorithm == kOldAlgorithm;
}

bool IsIsolated(const VYXISpecAttrAccess_var& view) {
  return view && view->GetBoolean(view->GetAttrKey("GenViewIsolated"));
}

/// A make-up with the position that it had.
class Pinned {
 public:
  explicit Pinned(VYXIDftViewMakeUp_var makeUp) : makeUp_(std::move(makeUp)) {
    // The parameter has been moved from by now, so the position is read through the member.
    makeUp_->GetPosition(position_.x, position_.y);
  }

  const VYXIDftViewMakeUp_var& MakeUp() const { return makeUp_; }
  void PutBack() const { makeUp_->SetPosition(position_.x, position_.y); }
  void Announce() const {
    VYXKzoVisuEventsToolbox::DispatchModifyPositionMatrix(makeUp_, nullptr,
                                                          VYXModifyPositionMatrix::MPModificationKind::Placement);
  }

 private:
  VYXIDftViewMakeUp_var makeUp_;
  VYXMathPoint2D position_;
};

/// Whether a link positions the make-up from that view. One that has lost its reference counts for any view, and under
/// the old algorithm an inactive one counts too.
bool HangsOn(const VYXIDftViewMakeUp_var& makeUp, const VYXIView_var& view) {
  VYXIDftViewMakeUp_var reference;
  VYXBaseUnknown_var link;
  makeUp->GetPositionLink(reference, link);
  if (!VYXAnswers(link, IID_VYXIDrwRelation)) return false;
  if (const VYXIView_var referenceView = ViewOf(reference); referenceView && referenceView != view) return false;
  const VYXIHuxRelation_var relation(link);
  return (relation && relation->IsActive()) || HasOldAlgorithm(makeUp);
}

/// Appends, depth first, the make-ups that hang on a view directly or through others.
void CollectLinkedMakeUps(const VYXListValVYXISpecObject_var& sheetMakeUps, const VYXIView_var& view,
                          const VYXIDftViewMakeUp_var& skipped, std::vector<Pinned>& linked) {
  for (const VYXIDftViewMakeUp_var makeUp : sheetMakeUps) {
    if (!makeUp || makeUp == skipped || !HangsOn(makeUp, view)) continue;
    // Stops the recursion on a ring of links. A make-up is recorded before the descent, so coming
    // round to it again finds it here.
    if (std::ranges::any_of(linked, [&](const Pinned& known) { return known.MakeUp() == makeUp; })) continue;
    linked.emplace_back(makeUp);
    if (const VYXIView_var next = ViewOf(makeUp)) CollectLinkedMakeUps(sheetMakeUps, next, makeUp, linked);
  }
}

/// Runs `cut`, then puts the view and those that hang on it back where they were. Answers what `cut` did.
HRESULT CutInPlace(const VYXIView_var& view, const std::function<HRESULT()>& cut) {
  if (view->IsPureInteractive() && !IsIsolated(view)) return E_FAIL;
  const VYXIDftViewMakeUp_var makeUp = MakeUpOf(view);
  const VYXISpecObject_var feature(view);
  const VYXISpecObject_var sheet = feature ? feature->GetFather() : nullptr;
  if (!makeUp || !sheet) return E_FAIL;

  const Pinned own(makeUp);
  std::vector<Pinned> linked;
  CollectLinkedMakeUps(sheet->GetSpecObjects(VYXKeySetDraftCatalog::GetKeySheetViewMU()), view, makeUp, linked);

  // Everything noted above must be the state before the cut. The positions go back whatever it
  // answers, so a failed cut also ends with the old positions.
  const HRESULT result = cut();
  own.PutBack();
  // Only the view itself changes algorithm; its followers keep theirs.
  Toolbox::SetDrwAlgoPosOnMakeUp(makeUp, kNewAlgorithm);
  own.Announce();
  for (const Pinned& follower : linked) {
    follower.PutBack();
    follower.Announce();
  }
  return result;
}

}  // namespace

HRESULT VYXDftGenerativeModelToolbox::ComputeDeAlignment(VYXIView* view, VYXIHuxRelation* relation) {
  if (view == nullptr || relation == nullptr) return E_INVALIDARG;
  return CutInPlace(view, [&] {
    relation->SetActive(VYXHux::False);
    return S_OK;
  });
}

HRESULT VYXDftGenerativeModelToolbox::ComputeDeleteAndAlignment(VYXIView* view, VYXIDrwRelation* relation) {
  if (view == nullptr || relation == nullptr) return E_INVALIDARG;
  return CutInPlace(view, [&] {
    // Disconnecting comes before the removal from the father. A relation without a father gives
    // E_FAIL, but is disconnected all the same.
    relation->Disconnect();
    const VYXISpecObject_var feature(relation);
    const VYXISpecObject_var father = feature ? feature->GetFather() : nullptr;
    if (father) father->Remove(feature);
    return father ? S_OK : E_FAIL;
  });
}

HRESULT VYXDftGenerativeModelToolbox::ComputeRepairing(VYXIView* view) {
  if (view == nullptr) return E_INVALIDARG;
  const VYXIDftViewMakeUp_var makeUp = MakeUpOf(view);
  // A null make-up ends here too, since HasOldAlgorithm answers false for it; the lines below rely
  // on that.
  if (view->IsPureInteractive() || !HasOldAlgorithm(makeUp)) return E_FAIL;

  VYXIDftViewMakeUp_var reference;
  VYXBaseUnknown_var link;
  makeUp->GetPositionLink(reference, link);
  const VYXIHuxRelation_var relation(link);
  // Only an inactive relation that still has its reference qualifies, and it stays inactive.
  if (!reference || !relation || relation->IsActive()) return E_FAIL;

  const Pinned own(makeUp);
  SetDrwAlgoPosOnMakeUp(makeUp, kNewAlgorithm);
  own.PutBack();
  own.Announce();
  return S_OK;
}

HRESULT VYXDftGenerativeModelToolbox::GetDrwAlgoPosOnMakeUp(VYXIDftViewMakeUp* makeUp, int& algorithm) {
  const VYXISpecAttrAccess_var attributes(makeUp);
  if (!attributes) return E_FAIL;
  const VYXAttrKey key = attributes->GetAttrKey(kAlgorithm);
  // Without the attribute the answer is S_FALSE and -1, which is neither 0 for old nor 1 for new.
  // On the E_FAIL above, the caller's value is left as it was.
  algorithm = key != nullptr ? attributes->GetInteger(key) : kNoAlgorithm;
  return key != nullptr ? S_OK : S_FALSE;
}

HRESULT VYXDftGenerativeModelToolbox::SetDrwAlgoPosOnMakeUp(VYXIDftViewMakeUp* makeUp, int algorithm) {
  const VYXISpecObject_var feature(makeUp);
  if (!feature) return E_FAIL;
  // Read once per process, so later changes to the environment go unnoticed. If it was set then, a
  // request for 1 is stored as 0 and the make-up still counts as old afterwards.
  static const bool oldPositioning = VYXGetEnv("DRW_OLD_POSITIONING") != nullptr;
  const VYXAttrKey key = feature->EnsureAttribute(kAlgorithm, VYXAttrKind::Integer);
  if (key == nullptr) return E_FAIL;
  // S_OK whatever the write answers, which callers rely on.
  ReportUnwritten(feature->SetInteger(key, oldPositioning ? kOldAlgorithm : algorithm), *feature, kAlgorithm, __FILE__,
                  __LINE__);
  return S_OK;
}
