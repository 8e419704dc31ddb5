/*
 * Tells the observers of a view when sketch elements have been created or are about to be deleted.
 * New elements are first added to this owner, so observers hear of them after they have joined.
 */
#include <VYXEViewSketchAppPlugAdapter.h>
#include <VYXIDftAggregatedObject.h>

namespace {

class VYXViewSktEltsInvokeOperation final : public VYXJovInvokeOperation {
 public:
  enum class Mode { Created, Deleted, DeletedByEvaluation };

  VYXViewSktEltsInvokeOperation(Mode mode, const VYXListValVYXBaseUnknown_var& elements)
      : mode_(mode), elements_(elements) {}

  HRESULT Invoke(VYXBaseUnknown* listener) override {
    const VYXIDftSktEltsObserver_var observer(listener);
    VYX_REQUIRE_HANDLE(observer);
    if (mode_ == Mode::Created) {
      observer->OnElementsCreated(elements_);
    } else {
      // The flag tells a deletion by evaluation from an ordinary one.
      observer->OnBeforeElementsDeleted(elements_, mode_ == Mode::DeletedByEvaluation);
    }
    return S_OK;
  }

 private:
  Mode mode_;
  // A reference, not a copy: the operation must not outlive the list, which holds for the
  // temporaries passed to InvokeClients below.
  const VYXListValVYXBaseUnknown_var& elements_;
};

using enum VYXViewSktEltsInvokeOperation::Mode;

}  // namespace

HRESULT VYXEViewSketchAppPlugAdapter::UsedCB(unsigned mask) {
  // One of the three events in the mask is enough.
  return (mask & (kAfterCreation | kBeforeDeletion | kAfterDeletion)) != 0 ? S_OK : E_FAIL;
}

HRESULT VYXEViewSketchAppPlugAdapter::AfterCreation(VYXListValVYXBaseUnknown_var& elements) {
  // By position, because the list may grow while an element joins its family.
  for (int i = 1; i <= elements.Size(); ++i) {
    // Elements that cannot be aggregated are passed over, and a failed joining is reported without
    // stopping the others.
    if (const VYXIDftAggregatedObject_var member(elements[i]); member) VYX_CHECK_OK(member->AddToOwner(this));
  }
  observers_.InvokeClients(VYXViewSktEltsInvokeOperation(Created, elements));
  return S_OK;
}

HRESULT VYXEViewSketchAppPlugAdapter::BeforeDeletion(VYXListValVYXBaseUnknown_var& elements, int byEvaluation) {
  observers_.InvokeClients(VYXViewSktEltsInvokeOperation(byEvaluation != 0 ? DeletedByEvaluation : Deleted, elements));
  return S_OK;
}
