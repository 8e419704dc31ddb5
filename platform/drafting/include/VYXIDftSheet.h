/*
 * Declares the operations by which other code reads and changes a sheet: its scale, projection
 * method, print area and views. Results come back through output parameters, and the HRESULT tells
 * whether the call succeeded. The template at the end connects the interface to an implementing
 * class by handing every call, with its arguments and result unchanged, to the tied object.
 */
#pragma once

#include <VYXDictionary.h>
#include <VYXIUnknownList.h>

// Only handles are declared for these three, since pointers are all that is needed here. The
// drawing's header includes this one, so including it in return would make a cycle.
VYX_DECLARE_HANDLE(VYXIDftDrawing);
VYX_DECLARE_HANDLE(VYXIDftView);
VYX_DECLARE_HANDLE(VYXIDftViewMakeUp);

/// The numbers are stored in drawings.
enum class VYXDftProjectionMethod { FirstAngle = 0, ThirdAngle = 1 };

VYX_DECLARE_INTERFACE(VYXIDftSheet);

/// The published face of a sheet. Whatever is handed out comes with a reference for the caller.
class VYXIDftSheet : public VYXBaseUnknown {
  VYX_INTERFACE(VYXIDftSheet)
 public:
  virtual HRESULT GetDrawing(VYXIDftDrawing** drawing) = 0;
  virtual HRESULT IsCurrent(bool* current) = 0;
  virtual HRESULT IsDetail(bool* detail) = 0;
  virtual HRESULT GetScale(double* scale) = 0;
  virtual HRESULT SetScale(double scale) = 0;
  virtual HRESULT GetProjectionMethod(VYXDftProjectionMethod* method) = 0;
  virtual HRESULT SetProjectionMethod(VYXDftProjectionMethod method) = 0;
  // Gives two corners, whereas SetPrintArea takes a width and a height: a frame from x 10 to x 210
  // is 200 wide.
  virtual HRESULT GetFramePoints(double& xMin, double& yMin, double& xMax, double& yMax) = 0;
  /// The area is four numbers: x, y, width and height.
  virtual HRESULT SetPrintArea(const double* area) = 0;
  virtual HRESULT SetPrintAreaActivationState(bool active) = 0;

  // The static type of the first argument selects the overload, as a view and a make-up are
  // unrelated interfaces.
  virtual HRESULT AddView(const VYXIDftView* view, const double* position) = 0;
  virtual HRESULT AddView(const VYXIDftViewMakeUp* makeUp, bool flag) = 0;
  virtual HRESULT GetMainView(VYXIDftView** view) = 0;
  virtual HRESULT GetBackgroundView(VYXIDftView** view) = 0;
  virtual HRESULT GetDefaultActiveView(VYXIDftView** view) = 0;
  virtual HRESULT SetDefaultActiveView(const VYXIDftView* view) = 0;
  /// Without the main and background views.
  virtual HRESULT GetViews(VYXIUnknownList** views) const = 0;
  /// An order holds all the views, starting with the main and background views.
  virtual HRESULT ValidateViewOrder(VYXIUnknownList* order) = 0;
  // The result of GetViews is not a complete order: with three views besides the main and
  // background ones it lists three, while an order needs five.
  virtual HRESULT ReorderViews(VYXIUnknownList* order) = 0;
};

// C need not derive from the interface, but it must offer a matching method for each call below. A
// new pure virtual method in the interface needs a forwarder here too, or this final struct stays
// abstract and cannot be instantiated.
template <class C>
struct TIE_VYXIDftSheet final : VYXTie<VYXIDftSheet, C> {
  HRESULT GetDrawing(VYXIDftDrawing** drawing) override { return this->Tied().GetDrawing(drawing); }
  HRESULT IsCurrent(bool* current) override { return this->Tied().IsCurrent(current); }
  HRESULT IsDetail(bool* detail) override { return this->Tied().IsDetail(detail); }
  HRESULT GetScale(double* scale) override { return this->Tied().GetScale(scale); }
  HRESULT SetScale(double scale) override { return this->Tied().SetScale(scale); }
  HRESULT GetProjectionMethod(VYXDftProjectionMethod* method) override {
    return this->Tied().GetProjectionMethod(method);
  }
  HRESULT SetProjectionMethod(VYXDftProjectionMethod method) override {
    return this->Tied().SetProjectionMethod(method);
  }
  HRESULT GetFramePoints(double& xMin, double& yMin, double& xMax, double& yMax) override {
    return this->Tied().GetFramePoints(xMin, yMin, xMax, yMax);
  }
  HRESULT SetPrintArea(const double* area) override { return this->Tied().SetPrintArea(area); }
  HRESULT SetPrintAreaActivationState(bool active) override { return this->Tied().SetPrintAreaActivationState(active); }
  HRESULT AddView(const VYXIDftView* view, const double* position) override {
    return this->Tied().AddView(view, position);
  }
  HRESULT AddView(const VYXIDftViewMakeUp* makeUp, bool flag) override { return this->Tied().AddView(makeUp, flag); }
  HRESULT GetMainView(VYXIDftView** view) override { return this->Tied().GetMainView(view); }
  HRESULT GetBackgroundView(VYXIDftView** view) override { return this->Tied().GetBackgroundView(view); }
  HRESULT GetDefaultActiveView(VYXIDftView** view) override { return this->Tied().GetDefaultActiveView(view); }
  HRESULT SetDefaultActiveView(const VYXIDftView* view) override { return this->Tied().SetDefaultActiveView(view); }
  HRESULT GetViews(VYXIUnknownList** views) const override { return this->Tied().GetViews(views); }
  HRESULT ValidateViewOrder(VYXIUnknownList* order) override { return this->Tied().ValidateViewOrder(order); }
  HRESULT ReorderViews(VYXIUnknownList* order) override { return this->Tied().ReorderViews(order); }
};
