#pragma once

#include <VYXUnicodeString.h>

VYX_DECLARE_INTERFACE(VYXIStringList);

/// A list of texts that is itself a component.
class VYXIStringList : public VYXBaseUnknown {
  VYX_INTERFACE(VYXIStringList)
 public:
  virtual const VYXListValVYXUnicodeString& Items() const = 0;
};

class VYXIStringListImpl final : public VYXIStringList {
 public:
  explicit VYXIStringListImpl(VYXListValVYXUnicodeString items) : items_(std::move(items)) {}

  const VYXListValVYXUnicodeString& Items() const override { return items_; }

 private:
  VYXListValVYXUnicodeString items_;
};
