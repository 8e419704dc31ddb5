#pragma once

#include <VYXDftStdImportOp.h>

#include <array>

// In both classes a step that fails is logged and makes the result E_FAIL, but stops none of the others.

/// The import operations of all libraries for one container.
class VYXDftContDftStdImportOp {
 public:
  VYXDftContDftStdImportOp(VYXIContainer* container, DFTImportType type, bool clean);

  HRESULT Preprocess();
  /// In the reverse order.
  HRESULT Postprocess();

 private:
  /// Legacy, older annotations, infrastructure; null where the container gave none.
  std::array<std::unique_ptr<VYXDftStdImportOp>, 3> operations_;
};

/// Those of several containers, which take their turns in the same order before and after the import.
class VYXDftContainersDftStdImportOp {
 public:
  VYXDftContainersDftStdImportOp(const VYXListValVYXBaseUnknown_var& containers, DFTImportType type, bool clean);

  HRESULT Preprocess();
  HRESULT Postprocess();

 private:
  std::vector<std::unique_ptr<VYXDftContDftStdImportOp>> operations_;
};
