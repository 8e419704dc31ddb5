// An upgrade library that leaves a mark in each container that it is given.

#include <VYXIContainer.h>
#include <VYXIHuxParmFactory.h>

VYX_EXPORT_BY_NAME HRESULT UpgradeApplicativeDftData(VYXIContainer* container) {
  return VYXIHuxParmFactory_var(container)->CreateString("Upgraded", "yes") ? S_OK : E_FAIL;
}

VYX_EXPORT_BY_NAME HRESULT UpgradeLocalRefDftData(VYXIContainer*, int* mirrorContainersInOrder) {
  *mirrorContainersInOrder = 1;
  return S_OK;
}
