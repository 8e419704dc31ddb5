#pragma once

#include <VYXDictionary.h>
#include <VYXISpecObject.h>

VYX_DECLARE_HANDLE(VYXIDftViewMakeUp);
VYX_DECLARE_HANDLE(VYXIDrawing);
VYX_DECLARE_HANDLE(VYXIView);

VYX_DECLARE_INTERFACE(VYXISheetFrame);

/// Marks what an editor shows a sheet in.
class VYXISheetFrame : public VYXBaseUnknown {
  VYX_INTERFACE(VYXISheetFrame)
};

VYX_DECLARE_INTERFACE(VYXISheet);

/// A design sheet, or a detail sheet, whose views are the definitions of 2D components.
///
/// A view leaves its sheet through the feature modeler: `VYXISpecObject::Remove` or `LifeCycleObject::remove`.
class VYXISheet : public VYXBaseUnknown {
  VYX_INTERFACE(VYXISheet)
 public:
  virtual VYXUnicodeString GetDisplayName() = 0;
  /// Null for a sheet that is in no drawing.
  virtual VYXIDrawing_var GetDrawing() = 0;
  /// 1 when it is its drawing's current sheet, otherwise 0.
  virtual int IsCurrent() = 0;
  virtual HRESULT IsDetail(bool* detail) = 0;
  virtual VYXUnicodeString GetComment() = 0;
  virtual void SetComment(const VYXUnicodeString& comment) = 0;
  virtual double GetScale() = 0;
  /// Rescales the views in proportion. A scale outside the container's tolerances changes nothing.
  virtual void SetScale(const double& scale) = 0;
  /// Takes over the source's format, orientation, format display, scale and projection method.
  virtual void DuplicatePropertiesFrom(VYXISheet_var source) = 0;
  /// The corners of the paper, in millimetres; false for a sheet without format.
  virtual bool GetFramePoints(double& xMin, double& yMin, double& xMax, double& yMax) = 0;
  /// The sheet keeps its frame for this session only.
  virtual VYXISheetFrame_var GetSheetFrame() = 0;
  virtual void SetSheetFrame(VYXISheetFrame_var frame) = 0;

  /// The main view, the background view, then the others.
  virtual VYXListValVYXISpecObject_var GetViewList() = 0;
  virtual VYXIView_var GetMainView() = 0;
  virtual VYXIView_var GetBackgroundView() = 0;
  virtual VYXIView_var GetCurrentView() = 0;
  /// Each hands out a reference for the caller.
  virtual HRESULT GetMainViewMakeUp(VYXIDftViewMakeUp** makeUp) = 0;
  virtual HRESULT GetBackgroundViewMakeUp(VYXIDftViewMakeUp** makeUp) = 0;
  virtual HRESULT GetCurrentViewMakeUp(VYXIDftViewMakeUp** makeUp) = 0;

  /// Adds a make-up with its view; the flag is not used. E_INVALIDARG when the make-up is on a sheet already, or when
  /// a detail sheet is offered a view that is no definition.
  virtual HRESULT AddView(const VYXIDftViewMakeUp* makeUp, bool flag) = 0;
  /// Adds a view at that position, with a new make-up if it has none. The view has a father afterwards unless refused.
  virtual void AddView(VYXIView_var view, const double position[2]) = 0;
  virtual HRESULT SetCurrentView(const VYXIDftViewMakeUp* makeUp) = 0;
  virtual void SetCurrentView(VYXIView_var view) = 0;
  /// S_OK for a permutation of the views that keeps the main and background views in place.
  virtual HRESULT ValidateViewOrder(const VYXListValVYXISpecObject_var& order) = 0;
  virtual HRESULT ReorderViews(const VYXListValVYXISpecObject_var& order) = 0;
  /// Which views can be picked: 0 only the background view, 1 all the others, 2 none.
  virtual void SetPickMode(const int& mode) = 0;

  /// The listener answers VYXISheetViewsObserver.
  virtual HRESULT AddViewsListener(VYXBaseUnknown* listener) = 0;
  virtual HRESULT RemoveViewsListener(VYXBaseUnknown* listener) = 0;
};

template <class C>
struct TIE_VYXISheet final : VYXTie<VYXISheet, C> {
  VYXUnicodeString GetDisplayName() override { return this->Tied().GetDisplayName(); }
  VYXIDrawing_var GetDrawing() override { return this->Tied().GetDrawing(); }
  int IsCurrent() override { return this->Tied().IsCurrent(); }
  HRESULT IsDetail(bool* detail) override { return this->Tied().IsDetail(detail); }
  VYXUnicodeString GetComment() override { return this->Tied().GetComment(); }
  void SetComment(const VYXUnicodeString& comment) override { this->Tied().SetComment(comment); }
  double GetScale() override { return this->Tied().GetScale(); }
  void SetScale(const double& scale) override { this->Tied().SetScale(scale); }
  void DuplicatePropertiesFrom(VYXISheet_var source) override { this->Tied().DuplicatePropertiesFrom(source); }
  bool GetFramePoints(double& xMin, double& yMin, double& xMax, double& yMax) override {
    return this->Tied().GetFramePoints(xMin, yMin, xMax, yMax);
  }
  VYXISheetFrame_var GetSheetFrame() override { return this->Tied().GetSheetFrame(); }
  void SetSheetFrame(VYXISheetFrame_var frame) override { this->Tied().SetSheetFrame(frame); }
  VYXListValVYXISpecObject_var GetViewList() override { return this->Tied().GetViewList(); }
  VYXIView_var GetMainView() override { return this->Tied().GetMainView(); }
  VYXIView_var GetBackgroundView() override { return this->Tied().GetBackgroundView(); }
  VYXIView_var GetCurrentView() override { return this->Tied().GetCurrentView(); }
  HRESULT GetMainViewMakeUp(VYXIDftViewMakeUp** makeUp) override { return this->Tied().GetMainViewMakeUp(makeUp); }
  HRESULT GetBackgroundViewMakeUp(VYXIDftViewMakeUp** makeUp) override {
    return this->Tied().GetBackgroundViewMakeUp(makeUp);
  }
  HRESULT GetCurrentViewMakeUp(VYXIDftViewMakeUp** makeUp) override {
    return this->Tied().GetCurrentViewMakeUp(makeUp);
  }
  HRESULT AddView(const VYXIDftViewMakeUp* makeUp, bool flag) override { return this->Tied().AddView(makeUp, flag); }
  void AddView(VYXIView_var view, const double position[2]) override { this->Tied().AddView(view, position); }
  HRESULT SetCurrentView(const VYXIDftViewMakeUp* makeUp) override { return this->Tied().SetCurrentView(makeUp); }
  void SetCurrentView(VYXIView_var view) override { this->Tied().SetCurrentView(view); }
  HRESULT ValidateViewOrder(const VYXListValVYXISpecObject_var& order) override {
    return this->Tied().ValidateViewOrder(order);
  }
  HRESULT ReorderViews(const VYXListValVYXISpecObject_var& order) override { return this->Tied().ReorderViews(order); }
  void SetPickMode(const int& mode) override { this->Tied().SetPickMode(mode); }
  HRESULT AddViewsListener(VYXBaseUnknown* listener) override { return this->Tied().AddViewsListener(listener); }
  HRESULT RemoveViewsListener(VYXBaseUnknown* listener) override { return this->Tied().RemoveViewsListener(listener); }
};

VYX_DECLARE_INTERFACE(VYXISheetViewsObserver);

/// Follows the views of a sheet. `onClose` is 1 while the document is being closed.
class VYXISheetViewsObserver : public VYXBaseUnknown {
  VYX_INTERFACE(VYXISheetViewsObserver)
 public:
  virtual HRESULT OnViewAdded(VYXBaseUnknown* sheet, VYXBaseUnknown* view) = 0;
  virtual HRESULT OnBeforeViewDeleted(VYXBaseUnknown* sheet, VYXBaseUnknown* view, int onClose) = 0;
  /// Also told, with a null view, of any other component that leaves the sheet.
  virtual HRESULT OnViewDeleted(VYXBaseUnknown* sheet, VYXBaseUnknown* view, int onClose) = 0;
  /// The former view may be null.
  virtual HRESULT OnCurrentViewChanged(VYXBaseUnknown* sheet, VYXBaseUnknown* view, VYXBaseUnknown* formerView) = 0;
  virtual HRESULT OnViewsReordered(const VYXListValVYXISpecObject_var& formerOrder) = 0;
};
