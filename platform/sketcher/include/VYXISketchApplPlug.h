#pragma once

#include <VYXList.h>

VYX_DECLARE_INTERFACE(VYXISketchApplPlug);

/// Lets an application follow what happens in the sketches of a type: bind it to that type.
class VYXISketchApplPlug : public VYXBaseUnknown {
  VYX_INTERFACE(VYXISketchApplPlug)
 public:
  /// The bits that stand for the callbacks.
  enum Callback : unsigned { kAfterCreation = 1, kBeforeDeletion = 2, kAfterDeletion = 4 };

  /// S_OK when the plug wants one of the callbacks in the mask. The sketcher asks before each call.
  virtual HRESULT UsedCB(unsigned mask) = 0;
  virtual HRESULT AfterCreation(VYXListValVYXBaseUnknown_var& elements) = 0;
  /// `byEvaluation` is non-zero when the sketcher deletes the elements of its own accord.
  virtual HRESULT BeforeDeletion(VYXListValVYXBaseUnknown_var& elements, int byEvaluation) = 0;
  virtual HRESULT AfterDeletion() = 0;
};

/// Base of plugs: it wants no callback, and each does nothing.
class VYXESketchApplPlugAdapter : public VYXISketchApplPlug {
 public:
  HRESULT UsedCB(unsigned) override { return E_FAIL; }
  HRESULT AfterCreation(VYXListValVYXBaseUnknown_var&) override { return S_OK; }
  HRESULT BeforeDeletion(VYXListValVYXBaseUnknown_var&, int) override { return S_OK; }
  HRESULT AfterDeletion() override { return S_OK; }
};
