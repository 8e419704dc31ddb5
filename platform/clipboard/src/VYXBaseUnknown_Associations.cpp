#include <VYXICutAndPastable.h>

void VYXBaseUnknown_Associations::AddAssociation(const VYXBaseUnknown_var& original, const VYXBaseUnknown_var& copy) {
  if (!original) return;
  VYXBaseUnknown_var& associated = copies_[original];
  if (associated) originals_.erase(associated);
  associated = copy;
  if (copy) {
    originals_[copy] = original;
  } else {
    copies_.erase(original);
  }
}

VYXBaseUnknown_var VYXBaseUnknown_Associations::FindAssociation(const IUnknown* original) const {
  const auto found = copies_.find(VYXBaseUnknown_var(original));
  return found != copies_.end() ? found->second : nullptr;
}

VYXBaseUnknown_var VYXBaseUnknown_Associations::WasAssociatedTo(const VYXBaseUnknown_var& copy) const {
  const auto found = originals_.find(copy);
  return found != originals_.end() ? found->second : nullptr;
}
