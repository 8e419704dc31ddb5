#pragma once

#include <VYXIDrawing.h>
#include <VYXJovObservable.h>
#include <VYXSpecObjectExt.h>

class VYXIDrwRelation;

/// Base of the data extension that makes a feature a sheet.
///
/// A sheet keeps its views and their make-ups in two parallel lists: the main view, the background view, then the
/// others. Bind VYXISpecBehavior to the derived class directly and VYXISheet through its forwarder, for which the
/// derived class adds GetFramePoints and ValidateViewOrder. The operations of that interface are described there.
class VYX_TAVREL_EXPORT VYXSheetAdapter : public VYXSpecObjectExt {
 public:
  /// The main view stays. Any other goes with its make-up, once the views that follow it are released and, if it is
  /// current, the last other view but the background view has become so.
  void Remove(const VYXBaseUnknown_var& child, int onClose) override;
  void RemoveOnClose(const VYXBaseUnknown_var& child) { Remove(child, 1); }
  int Update() override { return 0; }

  /// A detail sheet says that it is one, unless UseNewNameManagement takes over.
  VYXUnicodeString GetDisplayName() override;
  virtual VYXIDrawing_var GetDrawing();
  int IsCurrent();
  HRESULT IsDetail(bool* detail);
  VYXUnicodeString GetComment();
  void SetComment(const VYXUnicodeString& comment);
  VYXISheetFrame_var GetSheetFrame() { return frame_; }
  void SetSheetFrame(VYXISheetFrame_var frame) { frame_ = std::move(frame); }

  double GetScale();
  /// Locked views, the background view and, unless VYX_SSIMN_LA is set, the main view keep their scales.
  void SetScale(const double& scale);
  void DuplicatePropertiesFrom(VYXISheet_var source);

  VYXListValVYXISpecObject_var GetViewList();
  VYXIView_var GetMainView();
  VYXIView_var GetBackgroundView();
  VYXIView_var GetCurrentView();
  HRESULT GetMainViewMakeUp(VYXIDftViewMakeUp** makeUp);
  HRESULT GetBackgroundViewMakeUp(VYXIDftViewMakeUp** makeUp);
  HRESULT GetCurrentViewMakeUp(VYXIDftViewMakeUp** makeUp);

  /// A background view goes to the second place, any other view to the end. When connecting the view fails, it stays
  /// on the sheet all the same.
  HRESULT AddView(const VYXIDftViewMakeUp* makeUp, bool flag);
  void AddView(VYXIView_var view, const double position[2]);
  HRESULT SetCurrentView(const VYXIDftViewMakeUp* makeUp);
  void SetCurrentView(VYXIView_var view);
  /// The listeners are told even if nothing moved.
  HRESULT ReorderViews(const VYXListValVYXISpecObject_var& order);
  void SetPickMode(const int& mode);

  HRESULT AddViewsListener(VYXBaseUnknown* listener);
  HRESULT RemoveViewsListener(VYXBaseUnknown* listener) { return listeners_.RemoveListener(listener); }

  // Withdrawn: each fails a check. The first answers 1.
  virtual int IsUpdated();
  virtual void UpdateStatus(const int& status);

 protected:
  VYXSheetAdapter() = default;

  /// Hands out a new make-up, for a view that is added without one.
  virtual HRESULT CreateMakeUpForView(const IID& iid, void** makeUp) = 0;
  /// Connects an added view under its make-up and that under the sheet, subscribes the make-up and shows it.
  virtual HRESULT DoConnectionsForUpdate(const VYXIView_var& view, const VYXBaseUnknown_var& makeUp);
  /// Makes the sheet's update depend on an added view.
  virtual HRESULT DoViewUpdateConnection(VYXIView* view) = 0;
  /// The position in the view list of a view that is to become current.
  virtual HRESULT ComputeCurrentViewIndex(VYXIView* view, int& index) = 0;
  /// May overrule the answer of IsCurrent. The drawing's current sheet may be null.
  virtual HRESULT BypassIsCurrent(VYXISheet_var currentSheet, int& isCurrent) = 0;
  /// Non-zero leaves the display name as the alias has it.
  virtual HRESULT UseNewNameManagement(int& useNew) = 0;

  /// A success lets a view that has no make-up be removed.
  virtual HRESULT AcceptViewWithoutMakeUp() = 0;
  /// Offers the link that ties another view to the one being removed. A failure drops the link, a success keeps it,
  /// and S_OK also has that view shown anew.
  virtual HRESULT DoHandleLinkToRemovedView(VYXIDftViewMakeUp* makeUp, VYXIDrwRelation* link) = 0;
  /// A result above 0, the default, lets the removal of a component go on. Any other says that the derived class has
  /// removed it, or keeps it.
  virtual HRESULT DoHandleSpecificRemove(VYXISpecObject* object, int onClose);
  /// Removes what the derived class attached to a view that goes.
  virtual HRESULT DoRemoveViewElements(VYXIView* view, int onClose) = 0;

  /// Whether the sheet has a father. One that has none is taken to be going away itself.
  bool IsNotBeingRemoved() const { return GetFather() != nullptr; }

 private:
  VYXListValVYXISpecObject_var GetViewMUList();
  HRESULT GetMakeUpAt(int position, VYXIDftViewMakeUp** makeUp);

  HRESULT CheckViewCanBeAddedForAddView(const VYXIDftViewMakeUp_var& makeUp, bool& canBeAdded);
  HRESULT Admit(const VYXIDftViewMakeUp_var& makeUp);
  HRESULT Insert(const VYXIDftViewMakeUp_var& makeUp);

  bool WithinAcceptedScaleRange(const double& scale);
  void RescaleView(const VYXBaseUnknown_var& view, double factor);

  HRESULT PreprocessRemove(const VYXBaseUnknown_var& child, int onClose);
  HRESULT RemoveViewRelations(VYXIView* view, int onClose);
  void ReleaseFollower(const VYXIDftViewMakeUp_var& makeUp, VYXIView* removed, int onClose);
  HRESULT UpdateSheetForViewRemoval(VYXIView* view);
  void ManageRemove(const VYXBaseUnknown_var& child, int onClose);
  int PositionOf(const VYXIView_var& view) const;
  void CloseGapAt(int position);

  VYXJovObservable listeners_{"DRW_SHEET_VIEWS"};
  VYXISheetFrame_var frame_;
};
