#pragma once

// Ways to make the application misbehave for the length of a test.

#include <VYXDictionary.h>

/// Binds an interface to a test's own extension class through a forwarder, while it lives.
template <template <class> class Tie, class Extension>
struct ScopedTie : VYXFillDictionary {
  ScopedTie()
      : VYXFillDictionary({VYXDictionaryEntry::Kind::TieBinding, "", "", &Tie<Extension>::ClassId(),
                           Extension::MetaObject, Tie<Extension>::template Create<Tie<Extension>>}) {}
};

/// Makes the objects of a late type refuse an interface, while it lives.
template <class Interface>
class ScopedRefusal : VYXFillDictionary {
 public:
  explicit ScopedRefusal(const char* lateType) : VYXFillDictionary(EntryFor(lateType)) {}

 private:
  static VYXDictionaryEntry EntryFor(const char* lateType) {
    static const VYXMetaClass* refusal;
    refusal = &VYXMetaClass::Intern(std::string("RefusalOn") + lateType, VYXClassKind::CodeExtension,
                                    &VYXBaseUnknown::MetaObject(), {lateType});
    return {VYXDictionaryEntry::Kind::BoaBinding,
            "",
            "",
            &Interface::ClassId(),
            []() -> const VYXMetaClass& { return *refusal; },
            [](VYXBaseUnknown*) -> VYXBaseUnknown* { return nullptr; }};
  }
};
