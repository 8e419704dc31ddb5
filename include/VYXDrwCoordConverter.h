#pragma once

#include <VYX3x3Matrix.h>
#include <VYXIView.h>
#include <VYXMathPlane.h>
#include <VYXMathTransformation.h>
#include <VYXMathTransformation2D.h>

/// Converts between the sheet, a view on it and the model space of that view's sketch. It is a snapshot: it does not
/// follow the view. A conversion that could not be computed leaves points and vectors as they are.
class VYX_TAVREL_EXPORT VYXDrwCoordConverter {
 public:
  VYXDrwCoordConverter() = default;
  /// A null view gives the default converter.
  explicit VYXDrwCoordConverter(VYXIView_var view);
  VYXDrwCoordConverter(const VYXDrwCoordConverter& other);
  VYXDrwCoordConverter& operator=(const VYXDrwCoordConverter& other);
  virtual ~VYXDrwCoordConverter();

  /// Takes a new snapshot, of that view.
  void ModifyBaseView(VYXIView_var view);

  /// With a reference for the caller; null for the default converter.
  VYX3x3Matrix* GetViewToSheetMatrix() const;

  VYXMathPoint2D ViewToSheet(const VYXMathPoint2D& point) const;
  VYXMathVector2D ViewToSheet(const VYXMathVector2D& vector) const;
  VYXMathPoint2D SheetToView(const VYXMathPoint2D& point) const;
  VYXMathVector2D SheetToView(const VYXMathVector2D& vector) const;
  VYXMathPoint2D SpaceToView(const VYXMathPoint& point) const;
  VYXMathVector2D SpaceToView(const VYXMathVector& vector) const;
  VYXMathPoint ViewToSpace(const VYXMathPoint2D& point) const;
  VYXMathVector ViewToSpace(const VYXMathVector2D& vector) const;

  // The same for a point given by its coordinates. Each answers a new array, which the caller frees with delete[]. It
  // holds zeros for a null point, and between sheet and view also when the conversion could not be computed.
  [[nodiscard]] double* ViewToSheet(const double* point) const;
  [[nodiscard]] double* SheetToView(const double* point) const;
  [[nodiscard]] double* SpaceToView(const double* point) const;
  [[nodiscard]] double* ViewToSpace(const double* point) const;

 private:
  void CapturePlacement(const VYXIView_var& view);
  void CaptureFrame(const VYXIView_var& view);

  std::optional<VYXMathTransformation2D> viewToSheet_;
  VYXHandle<VYX3x3Matrix> matrix_;
  std::optional<VYXMathTransformation2D> sheetToView_;
  VYXMathTransformation spaceToView_;
  VYXMathTransformation viewToSpace_;
  VYXMathPlane plane_;
};
