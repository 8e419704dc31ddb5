#pragma once

#include <VYXPLMOccurrence.h>

/// Opens a drawing in its favourite context: the product, and the path in it, that its representation is tied to. What
/// it finds or opens stays in the session for as long as this object lives.
class VYX_TAVREL_EXPORT VYXDftFavoriteContextServices {
 public:
  static constexpr HRESULT kAccessRefused = -10051;
  static constexpr HRESULT kNoDocument = -10053;

  virtual ~VYXDftFavoriteContextServices();

  /// S_OK or S_FALSE.
  HRESULT HasFavoriteContext(const VYXIAdpPLMIdentificator_var& representation);
  /// What the document's VYXIDftFavoriteContextAccess finds.
  HRESULT CheckFavoriteContext(const VYXIAdpPLMIdentificator_var& representation, unsigned& code);
  /// The document's answer, kAccessRefused or kNoDocument.
  HRESULT OpenInFavoriteContext(const VYXIAdpPLMIdentificator_var& representation);
  /// The same into the caller's bag; here a missing document is E_UNEXPECTED.
  HRESULT LoadInFavoriteContext(VYXQemLifeCycleRootsBag& bag, const VYXIAdpPLMIdentificator_var& representation);

  /// S_OK when the path ends on an instance of the representation, otherwise S_FALSE.
  HRESULT IsPathValid(const VYXIPLMComponent_var& representation, const PLMIQemVirtualObjectDescriptor_var& path);
  /// S_OK when the product holds the representation, in the session or in the database; otherwise S_FALSE.
  HRESULT IsRootProductValid(const VYXIPLMComponent_var& representation, const VYXIPLMComponent_var& rootProduct);
  /// S_OK when the parent holds the child; both are components or both identificators. For each way down, `path`
  /// receives the parent and then the instances. `unique` turns false when anything on the way up has several
  /// instances.
  HRESULT CheckPLMParent(const VYXBaseUnknown_var& parent, const VYXBaseUnknown_var& child,
                         VYXListValVYXBaseUnknown_var& path, bool& unique);

 private:
  VYXQemLifeCycleRootsBag bag_;
};
