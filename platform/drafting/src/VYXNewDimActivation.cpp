#include <VYXIAnnotationStandard.h>

namespace {

bool withoutOlderAnnotations = false;

}  // namespace

bool VYXNewDimActivation::NoZumlContCreation() { return withoutOlderAnnotations; }

void VYXNewDimActivation::SetNoZumlContCreation(bool on) { withoutOlderAnnotations = on; }
