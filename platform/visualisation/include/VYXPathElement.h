#pragma once

#include <VYXList.h>

/// The objects under which one is shown, from the root down to that leaf.
class VYX_EXPORT VYXPathElement final : public VYXBaseUnknown {
  VYX_CLASS(VYXPathElement, VYXBaseUnknown)
 public:
  VYXPathElement() = default;
  explicit VYXPathElement(IUnknown* leaf) { AddChildElement(leaf); }

  /// Adds above the root, or below the leaf. A null object is not added.
  void AddFatherElement(IUnknown* object);
  void AddChildElement(IUnknown* object);

  int GetSize() const { return elements_.Size(); }
  /// The root first.
  const VYXListValVYXBaseUnknown_var& GetElements() const { return elements_; }
  /// Null for an empty path.
  VYXBaseUnknown_var GetLeaf() const { return elements_.IsEmpty() ? nullptr : elements_[GetSize()]; }
  /// The element nearest to the leaf that answers the interface, or null.
  VYXBaseUnknown_var FindElement(const IID& iid) const;

 private:
  VYXListValVYXBaseUnknown_var elements_;
};

VYX_DECLARE_INTERFACE(VYXIVisuHierarchy);

/// Answered by an object that is shown under another than its father.
class VYXIVisuHierarchy : public VYXBaseUnknown {
  VYX_INTERFACE(VYXIVisuHierarchy)
 public:
  virtual HRESULT GetVisuParent(VYXBaseUnknown_var& parent) const = 0;
};

VYX_DECLARE_INTERFACE(VYXIPathAccess);

/// Answered by an object that knows its own path.
class VYXIPathAccess : public VYXBaseUnknown {
  VYX_INTERFACE(VYXIPathAccess)
 public:
  virtual VYXPathElement GetPath() const = 0;
};
