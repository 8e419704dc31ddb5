/*
 * Registers a feature type with two integer states and a pending flag, and gives it three
 * extensions, so that a view can pass for one made by an application. Attach builds such a feature
 * in the view's own container, fills its attributes and hangs it on the view. The extensions hold
 * no state of their own: they answer from those attributes whenever they are asked.
 */
#include "Generator.h"

namespace {

const VYXStartUpRegistration kStartUp(
    {"Test.feat", "TestGenerator", nullptr, {{Generator::kGeometry}, {Generator::kModel}, {Generator::kPending}}});

class GeneratorMark final : public VYXIDftGenView {
  VYX_CLASS(GeneratorMark, VYXIDftGenView)
};

class GeneratorStates final : public VYXIDftExtractableViewInfo {
  VYX_CLASS(GeneratorStates, VYXIDftExtractableViewInfo)
  HRESULT GetExtractionStates(const VYXIDftGenContext_var&, State& geometry, State& model) const override {
    geometry = State{Feature(GetImpl())->GetInteger(Generator::kGeometry)};
    model = State{Feature(GetImpl())->GetInteger(Generator::kModel)};
    return S_OK;
  }
};

class GeneratorBehavior final : public VYXSpecObjectExt {
  VYX_CLASS(GeneratorBehavior, VYXSpecObjectExt)
  int Update() override { return Feature(this)->SetBoolean(Generator::kPending, false); }
  // Attach with pending true gives an outdated generator, which stays so until Update clears the
  // flag.
  bool IsUpToDate() const override { return !Feature(GetImpl())->GetBoolean(Generator::kPending); }
};

VYX_CODE_EXTENSION(GeneratorMark, "TestGenerator");
VYX_CODE_EXTENSION(GeneratorStates, "TestGenerator");
VYX_CODE_EXTENSION(GeneratorBehavior, "TestGenerator");

const ScopedBinding<VYXIDftGenView, GeneratorMark> kMark;
const ScopedBinding<VYXIDftExtractableViewInfo, GeneratorStates> kStates;
const ScopedBinding<VYXISpecBehavior, GeneratorBehavior> kBehavior;

}  // namespace

void Generator::Attach(const VYXIDftView_var& view, State geometry, State model, bool pending) {
  VYXISpecObject_var generator;
  // A failed ASSERT leaves only Attach; the calling test runs on.
  ASSERT_EQ(VYXXebSUHandler(kIdentifier).Instantiate(generator, VYXGetContainerOf(view)), S_OK);
  generator->SetInteger(kGeometry, static_cast<int>(geometry));
  generator->SetInteger(kModel, static_cast<int>(model));
  generator->SetBoolean(kPending, pending);
  ASSERT_EQ(view->AddApplicativeExtension(generator), S_OK);
}
