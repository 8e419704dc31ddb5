#pragma once

#include <VYXBaseUnknown.h>

#include <concepts>
#include <cstddef>
#include <utility>

/// The component's interface with a reference added, or null; what QueryInterface does, for any pointer.
VYX_EXPORT VYXBaseUnknown* VYXQuery(const IUnknown* object, const IID& iid);

/// Throws the platform's error for the use of an empty handle.
[[noreturn]] VYX_EXPORT void VYXThrowNullHandle();

/// Owns one reference on an interface of a component.
///
/// Building a handle from a pointer or a handle of another type asks the component for the interface, and gives an
/// empty handle when it does not answer. A `VYXBaseUnknown_var` holds the implementation object. Handles are equal
/// when they designate the same component. Dereferencing an empty handle throws.
template <class T>
class VYXHandle {
 public:
  /// Stands for the address of a handle's pointer in a call that hands out a reference.
  class OutArgument {
   public:
    explicit OutArgument(void** address) : address_(address) {}
    operator void**() const { return address_; }
    template <class U>
    operator U**() const {
      static_assert(std::is_base_of_v<U, T>, "the call hands out another interface than the handle holds");
      return reinterpret_cast<U**>(address_);
    }

   private:
    void** address_;
  };

  VYXHandle() = default;
  VYXHandle(std::nullptr_t) {}
  template <std::derived_from<IUnknown> U>
  VYXHandle(U* object) : pointer_(Acquire(const_cast<std::remove_const_t<U>*>(object))) {}
  template <class U>
  VYXHandle(const VYXHandle<U>& other) : pointer_(Acquire(other.Get())) {}
  VYXHandle(const VYXHandle& other) : pointer_(other.pointer_) {
    if (pointer_ != nullptr) Root()->AddRef();
  }
  VYXHandle(VYXHandle&& other) noexcept : pointer_(std::exchange(other.pointer_, nullptr)) {}
  ~VYXHandle() {
    if (pointer_ != nullptr) Root()->Release();
  }

  VYXHandle& operator=(VYXHandle other) noexcept {
    std::swap(pointer_, other.pointer_);
    return *this;
  }

  /// Takes over a reference that the caller owns.
  static VYXHandle Adopt(T* object) {
    VYXHandle handle;
    handle.pointer_ = object;
    return handle;
  }

  /// Gives the reference up to the caller, typically for an out pointer.
  [[nodiscard]] T* Detach() { return static_cast<T*>(std::exchange(pointer_, nullptr)); }

  /// Empties the handle and lets it adopt what a call hands out: `FindMakeup(view, makeUp.Out())`.
  OutArgument Out() {
    *this = nullptr;
    return OutArgument(&pointer_);
  }

  T* Get() const { return static_cast<T*>(pointer_); }
  operator T*() const { return Get(); }
  T* operator->() const {
    if (pointer_ == nullptr) VYXThrowNullHandle();
    return Get();
  }
  T& operator*() const { return *operator->(); }

  bool operator==(std::nullptr_t) const { return pointer_ == nullptr; }
  template <class U>
  bool operator==(const VYXHandle<U>& other) const {
    return VYXComCmp(Root(), other.Root());
  }
  template <std::derived_from<IUnknown> U>
  bool operator==(U* other) const {
    return VYXComCmp(Root(), other);
  }

 private:
  template <class>
  friend class VYXHandle;

  template <class U>
  static void* Acquire(U* object) {
    if (object == nullptr) return nullptr;
    if constexpr (std::is_same_v<T, VYXBaseUnknown>) {
      VYXBaseUnknown* impl = static_cast<VYXBaseUnknown*>(object)->GetImpl();
      impl->AddRef();
      return impl;
    } else if constexpr (std::is_base_of_v<T, U>) {
      object->AddRef();
      return static_cast<T*>(object);
    } else {
      return VYXQuery(object, T::ClassId());
    }
  }

  VYXBaseUnknown* Root() const { return static_cast<VYXBaseUnknown*>(pointer_); }

  /// Untyped, so that T may be incomplete and a callee may fill it through any base's pointer type.
  void* pointer_ = nullptr;
};

using VYXBaseUnknown_var = VYXHandle<VYXBaseUnknown>;

/// Creates a component that the returned handle owns.
template <class T, class... Arguments>
VYXHandle<T> VYXMake(Arguments&&... arguments) {
  return VYXHandle<T>::Adopt(new T(std::forward<Arguments>(arguments)...));
}

/// Whether the object, which may be null, answers the interface. Creates no extension.
VYX_EXPORT bool VYXAnswers(const IUnknown* object, const IID& iid);

/// Whether the object, which may be null, is of that late type or class, or of one derived from it.
inline bool VYXIsOfType(const IUnknown* object, std::string_view type) {
  return object != nullptr && static_cast<const VYXBaseUnknown*>(object)->GetImpl()->IsAKindOf(type);
}

/// QueryInterface into an out pointer of any type. A null object gives E_FAIL.
template <class Result>
HRESULT VYXQueryInto(const IUnknown* object, const IID& iid, Result** result) {
  if (result == nullptr) return E_INVALIDARG;
  *result = static_cast<Result*>(VYXQuery(object, iid));
  if (*result != nullptr) return S_OK;
  return object == nullptr ? E_FAIL : E_NOINTERFACE;
}
