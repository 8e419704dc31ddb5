#pragma once

#include <VYXDictionary.h>
#include <VYXList.h>

VYX_DECLARE_INTERFACE(VYXIWyvSheetsContainer);

/// The visible sheets of a drawing.
class VYXIWyvSheetsContainer : public VYXBaseUnknown {
  VYX_INTERFACE(VYXIWyvSheetsContainer)
 public:
  /// Appends them, in order.
  virtual HRESULT GetSheets(VYXListValVYXBaseUnknown_var& sheets) = 0;
  /// The position, from 1. S_FALSE, leaving `index` alone, for a sheet that is not among them.
  virtual HRESULT GetSheetIndex(const VYXBaseUnknown_var& sheet, unsigned& index) = 0;
  virtual HRESULT GetNumberOfSheets(unsigned& count) = 0;
};

VYX_DECLARE_INTERFACE(VYXIWyvSheetsContainerObserver);

/// Follows the sheets of a drawing.
class VYXIWyvSheetsContainerObserver : public VYXBaseUnknown {
  VYX_INTERFACE(VYXIWyvSheetsContainerObserver)
 public:
  virtual HRESULT OnSheetAdded(const VYXIWyvSheetsContainer_var& container, const VYXBaseUnknown_var& sheet) = 0;
  virtual HRESULT OnSheetChanged(const VYXIWyvSheetsContainer_var& container, const VYXBaseUnknown_var& sheet) = 0;
  virtual HRESULT OnSheetsChanged(const VYXIWyvSheetsContainer_var& container) = 0;
  virtual HRESULT OnSheetsReordered(const VYXIWyvSheetsContainer_var& container) = 0;
};

VYX_DECLARE_INTERFACE(VYXIWyvSheetsContainerObservable);

/// Registers the observers of a drawing's sheets, for this session.
class VYXIWyvSheetsContainerObservable : public VYXBaseUnknown {
  VYX_INTERFACE(VYXIWyvSheetsContainerObservable)
 public:
  virtual HRESULT AddObserver(const VYXBaseUnknown_var& observer) = 0;
  virtual HRESULT RemoveObserver(const VYXBaseUnknown_var& observer) = 0;
};

template <class C>
struct TIE_VYXIWyvSheetsContainerObservable final : VYXTie<VYXIWyvSheetsContainerObservable, C> {
  HRESULT AddObserver(const VYXBaseUnknown_var& observer) override { return this->Tied().AddObserver(observer); }
  HRESULT RemoveObserver(const VYXBaseUnknown_var& observer) override { return this->Tied().RemoveObserver(observer); }
};

VYX_DECLARE_INTERFACE(VYXIWyvSheetsContainerModification);

/// Tells those observers of a change. What they answer is not passed back.
class VYXIWyvSheetsContainerModification : public VYXBaseUnknown {
  VYX_INTERFACE(VYXIWyvSheetsContainerModification)
 public:
  virtual HRESULT NotifySheetAdded(const VYXBaseUnknown_var& sheet) = 0;
  virtual HRESULT NotifySheetChanged(const VYXBaseUnknown_var& sheet) = 0;
  virtual HRESULT NotifySheetsChanged() = 0;
  virtual HRESULT NotifySheetsReordered() = 0;
};

template <class C>
struct TIE_VYXIWyvSheetsContainerModification final : VYXTie<VYXIWyvSheetsContainerModification, C> {
  HRESULT NotifySheetAdded(const VYXBaseUnknown_var& sheet) override { return this->Tied().NotifySheetAdded(sheet); }
  HRESULT NotifySheetChanged(const VYXBaseUnknown_var& sheet) override {
    return this->Tied().NotifySheetChanged(sheet);
  }
  HRESULT NotifySheetsChanged() override { return this->Tied().NotifySheetsChanged(); }
  HRESULT NotifySheetsReordered() override { return this->Tied().NotifySheetsReordered(); }
};
