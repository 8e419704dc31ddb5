#include <VYXIDrwCreateDraftingStructure.h>

/// Marks the types of PLM representation whose document may hold a drawing container.
class VYXEDrwContCreation final : public VYXIWyvDrwContCreation {
  VYX_CLASS(VYXEDrwContCreation, VYXIWyvDrwContCreation)
};

VYX_CODE_EXTENSION(VYXEDrwContCreation, "VRQMemRWQRepReference", "VRQMemLumoraRepReference",
                   "VRQMemMechanicalInterfaceTemplate");
VYX_BIND_BOA(VYXIWyvDrwContCreation, VYXEDrwContCreation);
