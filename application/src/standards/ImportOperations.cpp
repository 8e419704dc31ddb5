// The two import operations that every drafting container must offer beside the library's own.

#include <VYXDftStdImportOp.h>
#include <VYXIAnnotationStandard.h>
#include <VYXIDftStandard.h>
#include <VYXIDrwAccessContainer.h>

namespace application {

/// This application has no data of earlier releases, so there is nothing to take down or to build again.
class LegacyImport final : public VYXDftStdImportOp {
 public:
  using VYXDftStdImportOp::VYXDftStdImportOp;

  HRESULT Preprocess() override { return S_OK; }
  HRESULT Postprocess() override { return S_OK; }
};

/// The older generation of annotations knows only the parent standards: it follows the new standard's.
class AnnotationImport final : public VYXDftStdImportOp {
 public:
  using VYXDftStdImportOp::VYXDftStdImportOp;

  HRESULT Preprocess() override { return S_OK; }

  HRESULT Postprocess() override {
    const VYXIDrwAccessContainer_var access(GetDftContainer());
    VYXIAnnotationStandard_var older;
    if (!access || FAILED(access->GetStandard(IID_VYXIAnnotationStandard, older.Out()))) return S_OK;

    const VYXIDftStandard_var standard(GetDrwStandard());
    VYX_REQUIRE_HANDLE(standard);
    VYXWideText parent;
    VYX_REQUIRE_OK(standard->GetParentName(parent.Out()));
    older->SetName(parent.Text());
    return S_OK;
  }
};

class LegacyImportFactory final : public VYXIDftLegacyStdImportOpFactory {
  VYX_CLASS(LegacyImportFactory, VYXIDftLegacyStdImportOpFactory)
 public:
  std::unique_ptr<VYXDftStdImportOp> CreateImportOp(DFTImportType, bool) override {
    return std::make_unique<LegacyImport>(VYXIContainer_var(this));
  }
};

VYX_CODE_EXTENSION(LegacyImportFactory, "VYXDrwCont", "VYX2DLCont");
VYX_BIND_BOA(VYXIDftLegacyStdImportOpFactory, LegacyImportFactory);

class AnnotationImportFactory final : public VYXIAnnZumlStdImportOpFactory {
  VYX_CLASS(AnnotationImportFactory, VYXIAnnZumlStdImportOpFactory)
 public:
  std::unique_ptr<VYXDftStdImportOp> CreateImportOp(DFTImportType, bool) override {
    return std::make_unique<AnnotationImport>(VYXIContainer_var(this));
  }
};

VYX_CODE_EXTENSION(AnnotationImportFactory, "VYXDrwCont", "VYX2DLCont");
VYX_BIND_BOA(VYXIAnnZumlStdImportOpFactory, AnnotationImportFactory);

}  // namespace application
