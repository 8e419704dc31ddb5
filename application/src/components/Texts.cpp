// How the texts of a detail take part in its copies and in the explode of its dittos.

#include <VYXDictionary.h>
#include <VYXIDftExplode.h>
#include <VYXIDrwForLocalRef.h>
#include <VYXIDrwText.h>
#include <VYXMathTransformation2D.h>
#include <VYXWyvVisuEventsToolbox.h>

namespace application {

/// Only its anchor follows the ditto's placement, so that a text stays legible.
class AppTextMover final : public VYXIDftEquivMatrixForExplode {
  VYX_CLASS(AppTextMover, VYXIDftEquivMatrixForExplode)
 public:
  void BeginMove() override {}
  void ApplyMatrix(const VYXMathTransformation2D& transformation) override {
    const VYXIDrwText_var text(this);
    text->SetPosition(transformation * text->GetPosition());
  }
  void EndMove() override { VYXWyvVisuEventsToolbox::DispatchModify(this, CLSID_VYXBaseUnknown); }
};

VYX_CODE_EXTENSION(AppTextMover, "DrwTextBase");
VYX_BIND_BOA(VYXIDftEquivMatrixForExplode, AppTextMover);

class AppAnnotationMark final : public VYXIDrwAnnotation {
  VYX_CLASS(AppAnnotationMark, VYXIDrwAnnotation)
};

VYX_CODE_EXTENSION(AppAnnotationMark, "DrwAnnotation");
VYX_BIND_BOA(VYXIDrwAnnotation, AppAnnotationMark);

}  // namespace application
