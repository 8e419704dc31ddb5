/*
 * Stands in for the usual paste update of "DrwResultVisu" features and reports success although no
 * copy remains.
 */
#include <ObjectCCP_SPEC.h>
#include <VYXDftModelToolbox.h>

/// A result visualisation is not carried over: its copy deletes itself.
class VYXEDrwResultCCP final : public ObjectCCP_SPEC {
  VYX_CLASS(VYXEDrwResultCCP, ObjectCCP_SPEC)
 public:
  int Update(VYXBaseUnknown_Associations& associations, const VYXFormat*, VYXListValVYXBaseUnknown_var*) override {
    // Looked up before the deletion, because the copy itself is the key to its original.
    const VYXBaseUnknown_var original = associations.WasAssociatedTo(this);
    VYXDftModelToolbox::DeleteSpec(this);
    // Maps the original to null, so that the association no longer leads to the deleted copy.
    associations.AddAssociation(original, nullptr);
    return 1;
  }
};

VYX_CODE_EXTENSION(VYXEDrwResultCCP, "DrwResultVisu");
VYX_BIND_TIE(VYXICutAndPastable, VYXEDrwResultCCP);
