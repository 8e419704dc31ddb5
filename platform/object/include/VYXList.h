#pragma once

#include <VYXHandle.h>

#include <algorithm>
#include <initializer_list>
#include <vector>

/// Throws the platform's error for a position outside a list.
[[noreturn]] VYX_EXPORT void VYXThrowOutOfRange(int position, int size);

/// A list whose positions count from 1. A position outside it throws.
template <class T>
class VYXList {
 public:
  using value_type = T;
  using const_iterator = typename std::vector<T>::const_iterator;

  VYXList() = default;
  VYXList(std::initializer_list<T> items) : items_(items) {}
  /// Converts item by item; a handle that does not answer the other interface becomes an empty one.
  template <class U>
  explicit VYXList(const VYXList<U>& other) : items_(other.begin(), other.end()) {}

  int Size() const { return static_cast<int>(items_.size()); }
  bool IsEmpty() const { return items_.empty(); }
  T& operator[](int position) { return items_[Offset(position, Size())]; }
  const T& operator[](int position) const { return items_[Offset(position, Size())]; }

  /// The position of the first equal item, or 0.
  template <class U>
  int Locate(const U& item) const {
    const auto found = std::find(items_.begin(), items_.end(), item);
    return found == items_.end() ? 0 : static_cast<int>(found - items_.begin()) + 1;
  }
  template <class U>
  bool Contains(const U& item) const {
    return Locate(item) != 0;
  }

  void Reserve(int size) { items_.reserve(size); }
  void Append(T item) { items_.push_back(std::move(item)); }
  template <class U>
  void AppendAll(const VYXList<U>& other) {
    items_.insert(items_.end(), other.begin(), other.end());
  }
  /// Inserts so that the item has that position, which may be one past the end.
  void InsertAt(int position, T item) { items_.insert(items_.begin() + Offset(position, Size() + 1), std::move(item)); }
  void RemovePosition(int position) { items_.erase(items_.begin() + Offset(position, Size())); }
  /// Removes the first equal item; answers whether there was one.
  template <class U>
  bool RemoveValue(const U& item) {
    const int position = Locate(item);
    if (position != 0) RemovePosition(position);
    return position != 0;
  }
  void RemoveAll() { items_.clear(); }

  auto begin() { return items_.begin(); }
  auto end() { return items_.end(); }
  auto begin() const { return items_.begin(); }
  auto end() const { return items_.end(); }

  bool operator==(const VYXList& other) const { return items_ == other.items_; }

 private:
  static int Offset(int position, int last) {
    if (position < 1 || position > last) VYXThrowOutOfRange(position, last);
    return position - 1;
  }

  std::vector<T> items_;
};

using VYXListValVYXBaseUnknown_var = VYXList<VYXBaseUnknown_var>;
using VYXListPtrVYXBaseUnknown = VYXList<VYXBaseUnknown*>;
using VYXRawCollint = VYXList<int>;
