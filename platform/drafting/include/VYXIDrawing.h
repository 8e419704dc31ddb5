#pragma once

#include <VYXISheet.h>

VYX_DECLARE_INTERFACE(VYXIDrawing);

/// The root of a drawing or of a 2D layout.
class VYXIDrawing : public VYXBaseUnknown {
  VYX_INTERFACE(VYXIDrawing)
 public:
  /// The visible sheets, in order.
  virtual VYXListValVYXISpecObject_var GetSheetList() const = 0;
  /// S_OK for a permutation of the sheets that has the design sheets first, E_FAIL for any other list.
  virtual HRESULT ValidateSheetOrder(const VYXListValVYXISpecObject_var& order) = 0;
  virtual HRESULT ReorderSheets(const VYXListValVYXISpecObject_var& order) = 0;
  /// Null when there is none.
  virtual VYXISheet_var GetCurrentSheet() const = 0;
  virtual void SetCurrentSheet(VYXISheet_var sheet) = 0;
  /// The last visible sheet normally stays. A sheet that went answers IsNull().
  virtual void RemoveSheet(VYXISheet_var sheet) = 0;

  virtual VYXUnicodeString GetComment() const = 0;
  virtual void SetComment(const VYXUnicodeString& comment) = 0;
  virtual VYXUnicodeString GetResponsible() const = 0;
  virtual void SetResponsible(const VYXUnicodeString& responsible) = 0;

  /// Makes a feature that is neither a sheet nor a format a component of the drawing.
  virtual void Append(const VYXISpecObject_var& child) = 0;
  virtual void RemoveChild(const VYXISpecObject_var& child) = 0;
  /// Each appends the features that answer the named interface. The second walks the tree from the drawing itself down.
  virtual void GetDirectChildren(const char* interfaceName, VYXListValVYXISpecObject_var& children) = 0;
  virtual void GetAllChildren(const char* interfaceName, VYXListValVYXISpecObject_var& children) = 0;
};

template <class C>
struct TIE_VYXIDrawing final : VYXTie<VYXIDrawing, C> {
  VYXListValVYXISpecObject_var GetSheetList() const override { return this->Tied().GetSheetList(); }
  HRESULT ValidateSheetOrder(const VYXListValVYXISpecObject_var& order) override {
    return this->Tied().ValidateSheetOrder(order);
  }
  HRESULT ReorderSheets(const VYXListValVYXISpecObject_var& order) override {
    return this->Tied().ReorderSheets(order);
  }
  VYXISheet_var GetCurrentSheet() const override { return this->Tied().GetCurrentSheet(); }
  void SetCurrentSheet(VYXISheet_var sheet) override { this->Tied().SetCurrentSheet(sheet); }
  void RemoveSheet(VYXISheet_var sheet) override { this->Tied().RemoveSheet(sheet); }
  VYXUnicodeString GetComment() const override { return this->Tied().GetComment(); }
  void SetComment(const VYXUnicodeString& comment) override { this->Tied().SetComment(comment); }
  VYXUnicodeString GetResponsible() const override { return this->Tied().GetResponsible(); }
  void SetResponsible(const VYXUnicodeString& responsible) override { this->Tied().SetResponsible(responsible); }
  void Append(const VYXISpecObject_var& child) override { this->Tied().Append(child); }
  void RemoveChild(const VYXISpecObject_var& child) override { this->Tied().RemoveChild(child); }
  void GetDirectChildren(const char* interfaceName, VYXListValVYXISpecObject_var& children) override {
    this->Tied().GetDirectChildren(interfaceName, children);
  }
  void GetAllChildren(const char* interfaceName, VYXListValVYXISpecObject_var& children) override {
    this->Tied().GetAllChildren(interfaceName, children);
  }
};
