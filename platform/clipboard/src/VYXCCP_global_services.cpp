#include <VYXICutAndPastable.h>

static VYXCCPType currentType = VYXCCPType::None;

VYXCCPType VYXCCP_global_services::GetCCPType() { return currentType; }

void VYXCCP_global_services::SetCCPType(VYXCCPType type) { currentType = type; }
