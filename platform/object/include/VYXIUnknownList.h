#pragma once

#include <VYXList.h>

VYX_DECLARE_INTERFACE(VYXIUnknownList);

/// A list of components that is itself a component. Its indices count from 0.
class VYXIUnknownList : public VYXBaseUnknown {
  VYX_INTERFACE(VYXIUnknownList)
 public:
  virtual HRESULT Count(unsigned* count) const = 0;
  /// Hands out the item with a reference for the caller.
  virtual HRESULT Item(unsigned index, IUnknown** item) const = 0;
  /// Inserts the item at that index, which is at most the count.
  virtual HRESULT Add(unsigned index, IUnknown* item) = 0;
  /// All the items, in order.
  virtual const VYXListValVYXBaseUnknown_var& Items() const = 0;

  HRESULT Append(IUnknown* item) { return Add(Items().Size(), item); }
};

class VYX_EXPORT VYXIUnknownListImpl final : public VYXIUnknownList {
 public:
  explicit VYXIUnknownListImpl(VYXListValVYXBaseUnknown_var items = {}) : items_(std::move(items)) {}

  HRESULT Count(unsigned* count) const override;
  HRESULT Item(unsigned index, IUnknown** item) const override;
  HRESULT Add(unsigned index, IUnknown* item) override;
  const VYXListValVYXBaseUnknown_var& Items() const override { return items_; }

 private:
  VYXListValVYXBaseUnknown_var items_;
};
