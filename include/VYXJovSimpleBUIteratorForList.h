/*
 * Lets code that expects a VYXJovBUIterator walk a plain list, with one cursor that all four
 * operations share.
 */
#pragma once

#include <VYXJovBUIterator.h>
#include <VYXList.h>

/// Walks its own copy of a list.
class VYX_TAVREL_EXPORT VYXJovSimpleBUIteratorForList : public VYXJovBUIterator {
  VYX_CLASS(VYXJovSimpleBUIteratorForList, VYXJovBUIterator)
 public:
  explicit VYXJovSimpleBUIteratorForList(VYXListValVYXBaseUnknown_var list) : list_(std::move(list)) {}

  void Reset() override;
  void Next() override;
  bool IsOver() const override;
  VYXBaseUnknown_var GetCurrent() const override;

 private:
  VYXListValVYXBaseUnknown_var list_;
  // Counts from 1, so a new iterator needs no Reset first.
  int position_ = 1;
};
