#pragma once

#include <VYXIDrawing.h>
#include <VYXSpecObjectExt.h>

/// Base of the extension that makes a feature a drawing root. All its state lies in the feature's attributes.
///
/// Bind VYXISpecBehavior to the derived class directly, and VYXIDrawing and VYXIAlias through their forwarders. The
/// operations of those interfaces are described there.
class VYX_TAVREL_EXPORT VYXDrawingAdapter : public VYXSpecObjectExt {
 public:
  /// A visible sheet may go while another one stays; one that is marked for removal counts as gone.
  int CanRemove(const VYXBaseUnknown_var& child) override;
  /// Before the current sheet goes, the next one becomes current, or else the previous one. A hidden sheet, and
  /// whatever goes while the document closes, is not subject to the rules.
  void Remove(const VYXBaseUnknown_var& child, int onClose) override;
  void SetAlias(const VYXUnicodeString& alias) override { DoSetAlias(alias); }
  VYXUnicodeString GetAlias() override { return DoGetAlias(); }

  virtual VYXListValVYXISpecObject_var GetSheetList() const;
  HRESULT ValidateSheetOrder(const VYXListValVYXISpecObject_var& order);
  /// Tells the observers of the sheets and the page manager, unless nothing moved.
  virtual HRESULT ReorderSheets(const VYXListValVYXISpecObject_var& order);
  virtual VYXISheet_var GetCurrentSheet() const;
  virtual void SetCurrentSheet(VYXISheet_var sheet);
  virtual void RemoveSheet(VYXISheet_var sheet);
  virtual void RemoveOnClose(const VYXBaseUnknown_var& child) { Remove(child, 1); }

  virtual VYXUnicodeString GetComment() const;
  virtual VYXUnicodeString GetResponsible() const;
  virtual void SetComment(const VYXUnicodeString& comment);
  virtual void SetResponsible(const VYXUnicodeString& responsible);

  virtual void Append(const VYXISpecObject_var& child);
  virtual void RemoveChild(const VYXISpecObject_var& child);
  virtual void GetDirectChildren(const char* interfaceName, VYXListValVYXISpecObject_var& children);
  /// Never enters a format, nor a child that IsIterable refuses.
  virtual void GetAllChildren(const char* interfaceName, VYXListValVYXISpecObject_var& children);

  // Each of these fails a check and gives an empty result: the first two are withdrawn, and a drawing's children have
  // no positions.
  virtual VYXUnicodeString GetFirstFreeViewIdent() const;
  virtual bool ExistingViewName(VYXIView_var view, VYXUnicodeString name) const;
  virtual void Prepend(const VYXISpecObject_var& child);
  virtual void AddChild(const VYXISpecObject_var& child, int position);
  virtual int GetPosition(const VYXISpecObject_var& child);
  virtual void ChangePosition(const VYXISpecObject_var& child, int position);
  virtual VYXISpecObject_var GetChildAtPosition(int position);
  virtual int GetNumberOfChildren();

 protected:
  VYXDrawingAdapter() = default;

  /// Called once the sheet is current, even if it was already. A failure is reported, but the sheet stays current.
  virtual HRESULT DoSetCurrentSheet(const VYXISheet_var& sheet) = 0;
  /// 1 lets GetAllChildren look at the child and below it.
  virtual int IsIterable(VYXISpecObject_var child) = 0;
  /// Called just before a visible sheet is removed, and for a hidden one too while the document closes.
  virtual void DoDispatchSheetDelete(VYXISheet* sheet, int onClose) = 0;
  /// Called when a sheet is gone and the current-sheet index is right again.
  virtual void DoAfterCurrentSheetUpdate() = 0;
  /// True leaves the current-sheet index alone until the sheet is gone.
  virtual bool BypassCurrentSheetIndexUpdate() = 0;
  virtual VYXUnicodeString DoGetAlias() = 0;
  virtual void DoSetAlias(const VYXUnicodeString& alias) = 0;
  /// Non-zero lets the drawing lose its last sheet.
  virtual int CanBeRemoved() { return 0; }

  /// Writes the current-sheet index and nothing else. S_FALSE when the sheet was current, E_FAIL when it is not listed.
  HRESULT SetAsCurrentSheetForDrawing(const VYXISheet_var& sheet);

 private:
  int GetIndexFromSheet(VYXISheet* sheet) const;
  HRESULT SetCurrentSheetImpl(const VYXISheet_var& sheet);
  void SpecObjectIteration(const VYXISpecObject_var& feature, const IID& iid, VYXListValVYXISpecObject_var& found);
  HRESULT CheckDrawingChildCanBeRemoved(const VYXBaseUnknown_var& child, int& canRemove, bool multiRemoval);
  HRESULT CanRemoveSheet(VYXISheet* sheet, int& canRemove, bool multiRemoval);
  void RemoveVisibleSheet(const VYXISheet_var& sheet);
  HRESULT SetNewCurrentSheetForRemoval(const VYXISheet_var& sheet, VYXISheet_var& newCurrent);
  void DispatchAndRemove(const VYXBaseUnknown_var& child, int onClose);
};
