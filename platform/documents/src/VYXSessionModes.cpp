#include <VYXSessionModes.h>

namespace {

bool warmStart = false;
bool writingBack = false;

}  // namespace

bool VYXQemAutoSaveManager::VYXWarmStartRunning() { return warmStart; }
void VYXQemAutoSaveManager::SetWarmStartRunning(bool running) { warmStart = running; }

bool VYXDataAdministration::IsWritingBack() { return writingBack; }
void VYXDataAdministration::SetWritingBack(bool on) { writingBack = on; }
