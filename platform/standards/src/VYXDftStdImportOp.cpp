#include <VYXDftStdImportOp.h>
#include <VYXIDftStandardManager.h>

VYXDftStdImportOp::~VYXDftStdImportOp() = default;

VYXBaseUnknown_var VYXDftStdImportOp::GetDrwStandard() const {
  VYXIDftStandard_var standard;
  if (const VYXIDftStandardManager_var manager{container_}) manager->GetStandard(standard.Out());
  return standard;
}
