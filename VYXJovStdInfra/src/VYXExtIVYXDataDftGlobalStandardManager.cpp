/*
 * Answers S_OK to each of its standard requests without reading an argument, so a caller cannot
 * tell from the answer that nothing was imported or reset. The one class is attached to "VYXData"
 * and tied to three interfaces, the manager itself and two for observing changes of standard.
 */
#include <VYXIDftGlobalStandardManager.h>

#include "VYXDftStdModifObservable.h"

/// A data document keeps no drafting standard: it accepts every request and does nothing.
class VYXExtIVYXDataDftGlobalStandardManager final : public VYXDftStdModifObservable {
  VYX_CLASS(VYXExtIVYXDataDftGlobalStandardManager, VYXDftStdModifObservable)
 public:
  HRESULT CheckDftStandardCanBeImported(VYXIDftStdProvider*, DFTImportType) { return S_OK; }
  HRESULT ImportDftStandard(VYXIDftStdProvider*, DFTImportType) { return S_OK; }
  HRESULT InitializeDftContStandard(VYXBaseUnknown*) { return S_OK; }
  HRESULT ResetDftContStandard(VYXBaseUnknown*, VYXIDftStdProvider*) { return S_OK; }
};

VYX_DATA_EXTENSION(VYXExtIVYXDataDftGlobalStandardManager, "VYXData");
VYX_BIND_TIE(VYXIDftGlobalStandardManager, VYXExtIVYXDataDftGlobalStandardManager);
VYX_BIND_TIE(VYXIDftStdModifObservable, VYXExtIVYXDataDftGlobalStandardManager);
VYX_BIND_TIE(VYXIWyvStdModifObservable, VYXExtIVYXDataDftGlobalStandardManager);
