#include <VYXIDftReframeAreaDefinition.h>

/// A section sub-view has no reframe area: nobody should ask it for one, and whoever does is logged.
class VYXESubViewReframeAreaDefinition final : public VYXIDftReframeAreaDefinition {
  VYX_CLASS(VYXESubViewReframeAreaDefinition, VYXIDftReframeAreaDefinition)
 public:
  VYXESubViewReframeAreaDefinition() { Refuse(); }
  ~VYXESubViewReframeAreaDefinition() override { Refuse(); }

  HRESULT SetReframeArea(const VYXMathPoint2D&, double, double) override { return Refuse(); }
  HRESULT GetReframeArea(VYXMathPoint2D&, double*, double*) override { return Refuse(); }
  HRESULT UnsetReframeArea() override { return Refuse(); }

 private:
  static HRESULT Refuse() {
    VYX_FAIL("The precondition is missing?!");
    return E_NOTIMPL;
  }
};

VYX_CODE_EXTENSION(VYXESubViewReframeAreaDefinition, "SectionSubView2DL");
VYX_BIND_BOA(VYXIDftReframeAreaDefinition, VYXESubViewReframeAreaDefinition);
