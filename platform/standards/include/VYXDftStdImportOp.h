#pragma once

#include <VYXIContainer.h>
#include <VYXIDftStdProvider.h>

#include <memory>

/// What one library does to a drafting container around the import of a standard.
class VYX_EXPORT VYXDftStdImportOp {
 public:
  explicit VYXDftStdImportOp(VYXIContainer* container) : container_(container) {}
  VYXDftStdImportOp(const VYXDftStdImportOp&) = delete;
  VYXDftStdImportOp& operator=(const VYXDftStdImportOp&) = delete;
  virtual ~VYXDftStdImportOp();

  /// Takes down what depends on the old standard.
  virtual HRESULT Preprocess() = 0;
  /// Builds it again from the new one. It does not run when the import is taken back.
  virtual HRESULT Postprocess() = 0;

 protected:
  VYXIContainer_var GetDftContainer() const { return container_; }
  /// The container's standard feature, or null.
  VYXBaseUnknown_var GetDrwStandard() const;

 private:
  VYXIContainer_var container_;
};

VYX_DECLARE_INTERFACE(VYXIDftStdImportOpFactory);

/// What the three factories that a drafting container must answer have in common.
class VYXIDftStdImportOpFactory : public VYXBaseUnknown {
  VYX_INTERFACE(VYXIDftStdImportOpFactory)
 public:
  /// `clean` is set when the standard is forced in, unchecked. Null when no operation can be made.
  virtual std::unique_ptr<VYXDftStdImportOp> CreateImportOp(DFTImportType type, bool clean) = 0;
};

VYX_DECLARE_INTERFACE(VYXIDftLegacyStdImportOpFactory);

/// For the data of earlier releases.
class VYXIDftLegacyStdImportOpFactory : public VYXIDftStdImportOpFactory {
  VYX_DERIVED_INTERFACE(VYXIDftLegacyStdImportOpFactory, VYXIDftStdImportOpFactory)
};

VYX_DECLARE_INTERFACE(VYXIAnnZumlStdImportOpFactory);

/// For the older generation of annotations.
class VYXIAnnZumlStdImportOpFactory : public VYXIDftStdImportOpFactory {
  VYX_DERIVED_INTERFACE(VYXIAnnZumlStdImportOpFactory, VYXIDftStdImportOpFactory)
};

VYX_DECLARE_INTERFACE(VYXIDftInfraStdImportOpFactory);

/// For the paper formats and the view names.
class VYXIDftInfraStdImportOpFactory : public VYXIDftStdImportOpFactory {
  VYX_DERIVED_INTERFACE(VYXIDftInfraStdImportOpFactory, VYXIDftStdImportOpFactory)
};
