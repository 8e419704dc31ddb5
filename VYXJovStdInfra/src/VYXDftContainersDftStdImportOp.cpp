/*
 * Runs the import operations of several libraries around a change of standard, for one container
 * or for a list of them. The inner class asks its container for three factories and keeps what
 * they create; the outer class holds one such object per container. Both send their two steps
 * through the same helper, which goes on after a failure and reports it in the result.
 */
#include "VYXDftContainersDftStdImportOp.h"

namespace {

VYXTrace trace("DI_STDMEDIATOR", "DFT-Standard mediator");

constexpr const char* kPreprocessFailed = "Preprocess failed";
constexpr const char* kPostprocessFailed = "Postprocess failed";

template <class Factory>
std::unique_ptr<VYXDftStdImportOp> CreateOperation(VYXIContainer* container, DFTImportType type, bool clean) {
  const VYXHandle<Factory> factory(container);
  VYX_REQUIRE_THAT(factory, "DFTContainer doesnt implement a required itf", nullptr);
  return factory->CreateImportOp(type, clean);
}

HRESULT RunAll(auto&& operations, auto step, const char* message) {
  HRESULT result = S_OK;
  for (const auto& operation : operations) {
    // A null entry counts as a failure too: with the operations a, null and c, both a and c still
    // run and the result is E_FAIL.
    if (!VYX_CHECK_THAT(operation && SUCCEEDED(std::invoke(step, *operation)), message)) result = E_FAIL;
  }
  return result;
}

}  // namespace

VYXDftContDftStdImportOp::VYXDftContDftStdImportOp(VYXIContainer* container, DFTImportType type, bool clean) {
  // After a null container the three entries stay null, so both steps later return E_FAIL.
  if (!VYX_CHECK_POINTER(container)) return;
  operations_ = {CreateOperation<VYXIDftLegacyStdImportOpFactory>(container, type, clean),
                 CreateOperation<VYXIAnnZumlStdImportOpFactory>(container, type, clean),
                 CreateOperation<VYXIDftInfraStdImportOpFactory>(container, type, clean)};
}

HRESULT VYXDftContDftStdImportOp::Preprocess() {
  return RunAll(operations_, &VYXDftStdImportOp::Preprocess, kPreprocessFailed);
}

HRESULT VYXDftContDftStdImportOp::Postprocess() {
  return RunAll(operations_ | std::views::reverse, &VYXDftStdImportOp::Postprocess, kPostprocessFailed);
}

VYXDftContainersDftStdImportOp::VYXDftContainersDftStdImportOp(const VYXListValVYXBaseUnknown_var& containers,
                                                               DFTImportType type, bool clean) {
  VYX_CHECK(!containers.IsEmpty());
  for (const VYXIContainer_var container : containers) {
    // A null container still takes its place in the list as a null entry, so each step fails
    // visibly instead of passing over it.
    operations_.push_back(
        VYX_CHECK_POINTER(container) ? std::make_unique<VYXDftContDftStdImportOp>(container, type, clean) : nullptr);
  }
}

HRESULT VYXDftContainersDftStdImportOp::Preprocess() {
  return RunAll(operations_, &VYXDftContDftStdImportOp::Preprocess, kPreprocessFailed);
}

HRESULT VYXDftContainersDftStdImportOp::Postprocess() {
  return RunAll(operations_, &VYXDftContDftStdImportOp::Postprocess, kPostprocessFailed);
}
