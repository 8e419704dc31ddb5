#pragma once

#include <VYXMetaClass.h>
#include <VYXResult.h>

#include <cstdint>
#include <type_traits>

/// The least that any object offers. Every IUnknown is a VYXBaseUnknown.
class VYX_EXPORT IUnknown {
 public:
  /// Hands out the interface with a reference for the caller, or null with E_NOINTERFACE.
  virtual HRESULT QueryInterface(const IID& iid, void** result) = 0;
  virtual unsigned AddRef() = 0;
  virtual unsigned Release() = 0;

 protected:
  ~IUnknown() = default;
};

class VYX_EXPORT IDispatch : public IUnknown {
 protected:
  ~IDispatch() = default;
};

enum class ComponentState : std::uint8_t {
  Alive = 0,
  Deleted = 1,  ///< Gone from the model, but an undo can bring it back.
  Destroyed = 2,
};

/// Reserved for the circumstances of a change of state; the platform passes none.
class VYXSysChangeComponentStateContext;

inline constinit const IID CLSID_VYXBaseUnknown{"VYXBaseUnknown"};
inline constinit const IID IID_IUnknown{"VYXBaseUnknown"};

/// The root of every component, extension and interface.
///
/// A component is one implementation object with the extensions that the dictionary binds to its type. Each of them
/// answers every interface of the component, and a reference on any of them keeps the whole alive. An object starts
/// with one reference, its creator's, so it may also live on the stack. A class has one base that derives from this
/// one, and names it first.
class VYX_EXPORT VYXBaseUnknown : public IDispatch {
 public:
  VYXBaseUnknown() = default;
  /// A copy is a component of its own: it shares no reference, extension or identity with the original.
  VYXBaseUnknown(const VYXBaseUnknown&) : IDispatch() {}
  VYXBaseUnknown& operator=(const VYXBaseUnknown&) { return *this; }
  virtual ~VYXBaseUnknown();

  HRESULT QueryInterface(const IID& iid, void** result) final;
  unsigned AddRef() final {
    if (references_++ == 0) ++impl_->references_;  // An extension that is in use holds its implementation.
    return references_;
  }
  unsigned Release() final { return --references_ != 0 ? references_ : ReleaseLast(); }

  /// The implementation object, which is the component's identity. No reference is added.
  VYXBaseUnknown* GetImpl() const { return impl_; }
  bool IsEqual(const IUnknown* other) const {
    return other != nullptr && static_cast<const VYXBaseUnknown*>(other)->impl_ == impl_;
  }
  /// Whether the component was deleted. It stays safe to hold and to call.
  bool IsNull() const { return impl_->state_ != ComponentState::Alive; }

  static const VYXMetaClass& MetaObject();
  static const char* ClassName() { return CLSID_VYXBaseUnknown.Name(); }
  static const IID& ClassId() { return CLSID_VYXBaseUnknown; }
  /// The class of this very object: ask `GetImpl()` for a feature's or container's late type.
  virtual const VYXMetaClass& GetMetaObject() const;
  const char* IsA() const { return GetMetaObject().IsA(); }
  bool IsAKindOf(std::string_view name) const { return GetMetaObject().IsAKindOf(name); }

  /// Tells a kept extension that its component is about to be deleted or destroyed, or has been brought back.
  virtual HRESULT ChangeComponentState(ComponentState from, ComponentState to,
                                       const VYXSysChangeComponentStateContext* context);

 protected:
  /// Moves an implementation object to another state. Destruction drops its extensions, which breaks their cycles.
  void EnterComponentState(ComponentState state);

 private:
  friend class VYXBaseUnknown_WR;
  friend class VYXDictionary;

  /// Outlives its target for as long as weak references point at it.
  struct WeakCell {
    VYXBaseUnknown* target;
    unsigned holders;
  };

  unsigned ReleaseLast();
  void DropExtensions();

  unsigned references_ = 1;
  ComponentState state_ = ComponentState::Alive;
  VYXBaseUnknown* impl_ = this;
  VYXBaseUnknown* nextExtension_ = nullptr;  ///< The chain of kept extensions, from the implementation on.
  const VYXMetaClass* keptAs_ = nullptr;     ///< Of an extension in that chain: the class that it stands for.
  WeakCell* weakCell_ = nullptr;
};

/// Whether two pointers, which may be null, designate the same component.
inline bool VYXComCmp(const IUnknown* a, const IUnknown* b) {
  return a == nullptr ? b == nullptr : static_cast<const VYXBaseUnknown*>(a)->IsEqual(b);
}

template <class T>
class VYXHandle;

/// Declares a class and its handle type `Name_var`. May be repeated.
#define VYX_DECLARE_HANDLE(Name) \
  class Name;                    \
  using Name##_var = VYXHandle<Name>

/// Goes before the definition of an interface: declares `Name_var` and `IID_Name`, with its fixed identifier if any.
#define VYX_DECLARE_INTERFACE(Name, ...) \
  VYX_DECLARE_HANDLE(Name);              \
  inline constinit const IID IID_##Name { #Name __VA_OPT__(, ) __VA_ARGS__ }

/// Opens the body of an interface that derives from another one.
#define VYX_DERIVED_INTERFACE(Name, Base)                                                                        \
 public:                                                                                                         \
  static const VYXMetaClass& MetaObject() {                                                                      \
    static const VYXMetaClass& meta = VYXMetaClass::Intern(#Name, VYXClassKind::Interface, &Base::MetaObject()); \
    return meta;                                                                                                 \
  }                                                                                                              \
  static const char* ClassName() { return #Name; }                                                               \
  static const IID& ClassId() { return IID_##Name; }                                                             \
  const VYXMetaClass& GetMetaObject() const override { return MetaObject(); }                                    \
                                                                                                                 \
 private:

/// Opens the body of an interface.
#define VYX_INTERFACE(Name) VYX_DERIVED_INTERFACE(Name, VYXBaseUnknown)

/// Opens the body of a class that has a meta-class of its own. One of VYX_IMPLEMENTATION, VYX_DATA_EXTENSION,
/// VYX_CACHE_EXTENSION and VYX_CODE_EXTENSION defines it.
#define VYX_CLASS(Name, Base)                                                 \
 public:                                                                      \
  using BaseClass = Base;                                                     \
  static const VYXMetaClass& MetaObject();                                    \
  static const char* ClassName() { return #Name; }                            \
  static const IID& ClassId() { return MetaObject().GetClassId(); }           \
  const VYXMetaClass& GetMetaObject() const override { return MetaObject(); } \
                                                                              \
 private:

#define VYX_DEFINE_META_CLASS(Name, kind, ...)                                                    \
  const VYXMetaClass& Name::MetaObject() {                                                        \
    static const VYXMetaClass& meta =                                                             \
        VYXMetaClass::Intern(#Name, VYXClassKind::kind, &BaseClass::MetaObject(), {__VA_ARGS__}); \
    return meta;                                                                                  \
  }                                                                                               \
  static_assert(std::is_base_of_v<Name::BaseClass, Name>)

#define VYX_IMPLEMENTATION(Name) VYX_DEFINE_META_CLASS(Name, Implementation, )
/// The further arguments name the late types that the class extends.
#define VYX_DATA_EXTENSION(Name, ...) VYX_DEFINE_META_CLASS(Name, DataExtension, __VA_ARGS__)
#define VYX_CACHE_EXTENSION(Name, ...) VYX_DEFINE_META_CLASS(Name, CacheExtension, __VA_ARGS__)
#define VYX_CODE_EXTENSION(Name, ...) VYX_DEFINE_META_CLASS(Name, CodeExtension, __VA_ARGS__)
