#pragma once

#include <VYXHandle.h>

#include <vector>

/// Decides whether a binding applies to an object: non-zero when it does.
using VYXPrecondition = int (*)(IUnknown* object);

/// A binding that names the placeholder "VYXJovDummyPrecond" is unconditional, whatever that function answers.
constexpr VYXPrecondition VYXEffectivePrecondition(std::string_view name, VYXPrecondition precondition) {
  return name == "VYXJovDummyPrecond" ? nullptr : precondition;
}

/// One line of a library's registration table.
struct VYXDictionaryEntry {
  enum class Kind { Interface, TieBinding, BoaBinding, Factory };

  Kind kind;
  const char* module;                                    ///< The library that the entry comes from.
  const char* name;                                      ///< Of the interface, the exported creator or the class.
  const IID* interfaceId = nullptr;                      ///< What is declared or bound.
  const VYXMetaClass& (*metaClass)() = nullptr;          ///< Of the declared interface or of the bound class.
  VYXBaseUnknown* (*create)(VYXBaseUnknown*) = nullptr;  ///< Gives the interface of an object, with a reference.
  VYXPrecondition precondition = nullptr;
  void* factory = nullptr;  ///< Of a class created by name; its signature is the class's own.
};

/// Keeps an entry in the dictionary for as long as it lives: from a library's load to its unload.
class VYX_EXPORT VYXFillDictionary {
 public:
  explicit VYXFillDictionary(const VYXDictionaryEntry& entry);
  VYXFillDictionary(const VYXFillDictionary&) = delete;
  VYXFillDictionary& operator=(const VYXFillDictionary&) = delete;
  ~VYXFillDictionary();

 private:
  VYXDictionaryEntry entry_;
};

/// Knows which class implements which interface for which type.
///
/// A binding on a type holds for the types derived from it. The nearest type's binding wins, and among those of one
/// type the last registered whose precondition holds.
class VYX_EXPORT VYXDictionary {
 public:
  enum class Answer { Never, Always, Depends };

  /// Whether the objects of a type answer an interface; it depends on the object where a precondition decides.
  static Answer TypeAnswers(const VYXMetaClass& type, const IID& iid);
  /// The entries that a library has handed over, in order.
  static std::vector<VYXDictionaryEntry> GetTable(std::string_view module);
  /// The factory of a class that is created by name, or null.
  static void* FindFactory(std::string_view className);

  /// The object of class C that serves the component, with a reference: the component itself, or its extension.
  template <class C>
  static C* Serve(VYXBaseUnknown* component) {
    VYXBaseUnknown* (*construct)() = nullptr;
    if constexpr (requires { new C; }) construct = []() -> VYXBaseUnknown* { return new C; };
    return static_cast<C*>(Serve(*component->GetImpl(), C::MetaObject(), construct));
  }
  /// The extension of class C that the component keeps, or null. Creates none and adds no reference.
  template <class C>
  static C* FindKept(const VYXBaseUnknown* component) {
    VYXBaseUnknown* extension = component->GetImpl()->nextExtension_;
    while (extension != nullptr && extension->keptAs_ != &C::MetaObject()) extension = extension->nextExtension_;
    return static_cast<C*>(extension);
  }
  /// Makes a new object, such as a forwarder, part of a component.
  static VYXBaseUnknown* Attach(VYXBaseUnknown* part, VYXBaseUnknown& impl) {
    part->impl_ = &impl;
    impl.AddRef();
    return part;
  }

 private:
  friend class VYXFillDictionary;
  friend struct VYXQueryAccess;  ///< For VYXQuery and VYXAnswers, which cannot be friends of a class that is imported.

  static VYXBaseUnknown* Serve(VYXBaseUnknown& impl, const VYXMetaClass& servant, VYXBaseUnknown* (*construct)());
  static const VYXMetaClass::Resolution& Resolve(const VYXMetaClass& type, const IID& iid);
  static const VYXMetaClass::Resolution& ResolveFirstTime(const VYXMetaClass& type, const IID& iid);
  static void Forget(const IID* iid);
};

/// Base of the forwarder through which a class that does not derive from an interface answers it. The forwarder
/// of `VYXIName` is the template `TIE_VYXIName`, written once beside the interface: each operation calls `Tied()`.
template <class Interface, class C>
class VYXTie : public Interface {
 public:
  template <class Forwarder>
  static VYXBaseUnknown* Create(VYXBaseUnknown* component) {
    auto tied = VYXHandle<C>::Adopt(VYXDictionary::Serve<C>(component));
    if (!tied) return nullptr;
    VYXTie* tie = new Forwarder;
    tie->tied_ = std::move(tied);
    return VYXDictionary::Attach(tie, *component->GetImpl());
  }

 protected:
  C& Tied() const { return *tied_.Get(); }

 private:
  VYXHandle<C> tied_;
};

#ifndef VYX_MODULE_NAME
/// The name under which a library's entries are registered; its build defines it.
#define VYX_MODULE_NAME ""
#endif

/// The entry that binds class C, which derives from the interface, to it.
template <class Interface, class C>
VYXDictionaryEntry VYXBoaBinding(VYXPrecondition precondition = nullptr) {
  static_assert(std::is_base_of_v<Interface, C>, "a class that does not derive from its interface needs a TIE");
  const auto create = [](VYXBaseUnknown* component) -> VYXBaseUnknown* { return VYXDictionary::Serve<C>(component); };
  return {VYXDictionaryEntry::Kind::BoaBinding, "", "", &Interface::ClassId(), C::MetaObject, create, precondition};
}

#define VYX_DEFINE_BINDING(kind, Creator, Interface, Class, creation, precondition)                           \
  VYX_EXPORT_BY_NAME VYXBaseUnknown* Creator(VYXBaseUnknown* component) { return creation; }                  \
  static const VYXFillDictionary entryOf##Creator({VYXDictionaryEntry::Kind::kind, VYX_MODULE_NAME, #Creator, \
                                                   &IID_##Interface, Class::MetaObject, Creator,              \
                                                   VYXEffectivePrecondition(#precondition, precondition)})

/// Binds an interface to a class that derives from it, for the objects that pass the precondition.
#define VYX_BIND_BOA_IF(Interface, Class, precondition)                         \
  VYX_DEFINE_BINDING(BoaBinding, CreateBOA##Interface##Class, Interface, Class, \
                     static_cast<Interface*>(VYXDictionary::Serve<Class>(component)), precondition)

/// Binds an interface to a class through the interface's forwarder, for the objects that pass the precondition.
#define VYX_BIND_TIE_IF(Interface, Class, precondition)                         \
  VYX_DEFINE_BINDING(TieBinding, CreateTIE##Interface##Class, Interface, Class, \
                     (VYXTie<Interface, Class>::Create<TIE_##Interface<Class>>(component)), precondition)

#define VYX_BIND_BOA(Interface, Class) VYX_BIND_BOA_IF(Interface, Class, nullptr)
#define VYX_BIND_TIE(Interface, Class) VYX_BIND_TIE_IF(Interface, Class, nullptr)

/// Enters an interface that the library declares in its registration table.
#define VYX_REGISTER_INTERFACE(Name)                  \
  static const VYXFillDictionary declarationOf##Name( \
      {VYXDictionaryEntry::Kind::Interface, VYX_MODULE_NAME, #Name, &IID_##Name, Name::MetaObject})

/// Enters a class that is created by name, through the exported function `fctCreate<Name>`.
#define VYX_REGISTER_FACTORY(Name)                                                                                    \
  static const VYXFillDictionary factoryOf##Name({VYXDictionaryEntry::Kind::Factory, VYX_MODULE_NAME, #Name, nullptr, \
                                                  nullptr, nullptr, nullptr,                                          \
                                                  reinterpret_cast<void*>(fctCreate##Name)})
