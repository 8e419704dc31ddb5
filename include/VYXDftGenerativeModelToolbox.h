#pragma once

#include <VYXHandle.h>

class VYXIDftViewMakeUp;
class VYXIDrwRelation;
class VYXIHuxRelation;
class VYXIView;

/// Cuts and repairs the position links of generated views, so that neither they nor the views that hang on them move.
///
/// The Compute operations answer E_INVALIDARG for a null argument and E_FAIL for a view that they refuse. They mark the
/// view's make-up with the positioning algorithm 1 in its attribute "DrwAlgoPos". With the environment variable
/// "DRW_OLD_POSITIONING", every value written there is 0, the old algorithm.
class VYX_TAVREL_EXPORT VYXDftGenerativeModelToolbox {
 public:
  /// Deactivates the relation. A purely interactive view is refused, unless it is an isolated generated one.
  static HRESULT ComputeDeAlignment(VYXIView* view, VYXIHuxRelation* relation);
  /// The same, but removes the relation; E_FAIL, with all else done, for one that has no father.
  static HRESULT ComputeDeleteAndAlignment(VYXIView* view, VYXIDrwRelation* relation);
  /// Moves a generated view that the old algorithm took out of alignment to the new one.
  static HRESULT ComputeRepairing(VYXIView* view);

  /// S_FALSE and -1 for a make-up that was never marked.
  static HRESULT GetDrwAlgoPosOnMakeUp(VYXIDftViewMakeUp* makeUp, int& algorithm);
  static HRESULT SetDrwAlgoPosOnMakeUp(VYXIDftViewMakeUp* makeUp, int algorithm);
};
