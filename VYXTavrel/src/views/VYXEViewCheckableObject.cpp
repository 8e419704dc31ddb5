/*
 * Makes views, details and sections checkable and their display history observable, adding nothing
 * to the adapter it derives from.
 */
#include <VYXDftCheckableObjectAdapter.h>

class VYXEViewCheckableObject final : public VYXDftCheckableObjectAdapter {
  VYX_CLASS(VYXEViewCheckableObject, VYXDftCheckableObjectAdapter)
};

VYX_DATA_EXTENSION(VYXEViewCheckableObject, "View", "View2DL", "DrwDetail", "Section2DL");
VYX_BIND_BOA(VYXIDftCheckableObject, VYXEViewCheckableObject);
VYX_BIND_TIE(VYXIDftDisplayHistoryObservable, VYXEViewCheckableObject);
