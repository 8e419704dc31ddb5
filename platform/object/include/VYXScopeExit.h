#pragma once

#include <utility>

/// Runs a function when its scope ends, however it ends.
template <class Function>
class [[nodiscard]] VYXScopeExit {
 public:
  explicit VYXScopeExit(Function function) : function_(std::move(function)) {}
  VYXScopeExit(const VYXScopeExit&) = delete;
  VYXScopeExit& operator=(const VYXScopeExit&) = delete;
  ~VYXScopeExit() { function_(); }

 private:
  Function function_;
};

/// Gives a variable another value until the scope ends.
template <class T>
class [[nodiscard]] VYXScopedValue {
 public:
  VYXScopedValue(T& variable, std::type_identity_t<T> value)
      : variable_(variable), former_(std::exchange(variable, std::move(value))) {}
  VYXScopedValue(const VYXScopedValue&) = delete;
  VYXScopedValue& operator=(const VYXScopedValue&) = delete;
  ~VYXScopedValue() { variable_ = std::move(former_); }

 private:
  T& variable_;
  T former_;
};
