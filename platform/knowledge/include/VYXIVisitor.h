#pragma once

#include <VYXHandle.h>

VYX_DECLARE_INTERFACE(VYXIVisitor);

/// Is shown objects one by one.
class VYXIVisitor : public VYXBaseUnknown {
  VYX_INTERFACE(VYXIVisitor)
 public:
  virtual HRESULT Visit(VYXBaseUnknown* object) = 0;
  /// S_OK when a walk is to go on below that object.
  virtual HRESULT VisitPublisherForRecursion(VYXBaseUnknown* publisher) = 0;
  /// Whether the visitor also wants the objects that a walk normally hides.
  virtual bool SpecialDataNeeded() const = 0;
};

/// Base of visitors that go everywhere and want nothing hidden.
class VYXVisitorAdapter : public VYXIVisitor {
 public:
  HRESULT VisitPublisherForRecursion(VYXBaseUnknown*) override { return S_OK; }
  bool SpecialDataNeeded() const override { return false; }
};
