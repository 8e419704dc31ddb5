#pragma once

#include <VYXHandle.h>

/// A weak reference: it designates a component without keeping it alive.
class VYX_EXPORT VYXBaseUnknown_WR {
 public:
  VYXBaseUnknown_WR() = default;
  explicit VYXBaseUnknown_WR(const IUnknown* object);
  VYXBaseUnknown_WR(const VYXBaseUnknown_WR& other);
  VYXBaseUnknown_WR(VYXBaseUnknown_WR&& other) noexcept : cell_(std::exchange(other.cell_, nullptr)) {}
  ~VYXBaseUnknown_WR();

  VYXBaseUnknown_WR& operator=(VYXBaseUnknown_WR other) noexcept {
    std::swap(cell_, other.cell_);
    return *this;
  }
  /// Designates another component, or none.
  void Reset(const IUnknown* object = nullptr) { *this = VYXBaseUnknown_WR(object); }

  /// The component, unless it is gone or deleted.
  VYXBaseUnknown_var Get() const {
    const VYXBaseUnknown_var component = GetComponent();
    return component && !component->IsNull() ? component : nullptr;
  }
  /// The component as long as it is in memory, even when it is deleted.
  VYXBaseUnknown_var GetComponent() const { return cell_ != nullptr ? cell_->target : nullptr; }

 private:
  VYXBaseUnknown::WeakCell* cell_ = nullptr;
};
