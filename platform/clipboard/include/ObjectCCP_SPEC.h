#pragma once

#include <VYXICutAndPastable.h>

/// How a feature is cut, copied and pasted, unless its type binds a class derived from this one. The operations on
/// lists are those of the feature's container.
class VYX_EXPORT ObjectCCP_SPEC : public VYXICutAndPastable {
  VYX_CLASS(ObjectCCP_SPEC, VYXICutAndPastable)
 public:
  VYXList<const VYXFormat*> ListExtractFormats() override;
  /// Appends the feature.
  int BoundaryExtract(VYXListValVYXBaseUnknown_var& boundary, const VYXListValVYXBaseUnknown_var* objects,
                      const VYXFormat* format) override;
  VYXListValVYXBaseUnknown_var Extract(const VYXListValVYXBaseUnknown_var& boundary, const VYXFormat* format) override;
  VYXListValVYXBaseUnknown_var Paste(const VYXListValVYXBaseUnknown_var& boundary,
                                     VYXListValVYXBaseUnknown_var* targets, const VYXFormat* format) override;
  int Remove(const VYXListValVYXBaseUnknown_var& boundary, const VYXFormat* format) override;

  /// The copy is an instance of the same reference, with the same name and values.
  VYXBaseUnknown_var Create(VYXBaseUnknown_Associations& associations, const VYXIContainer_var& container,
                            const VYXFormat* format) override;
  /// Frees the copy from a reference in another document: it takes over the values that it read through.
  int Update(VYXBaseUnknown_Associations& associations, const VYXFormat* format,
             VYXListValVYXBaseUnknown_var* targets) override;
};
