#pragma once

// Ways to make the application misbehave, or to switch the library, for the length of a test.

#include <gtest/gtest.h>

#include <cstdlib>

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

/// Runs the test again in a new process, fixture included, up to this call, and then the body there.
template <class Body>
void RunInNewProcess(Body body) {
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  EXPECT_EXIT((body(), std::_Exit(testing::Test::HasFailure())), testing::ExitedWithCode(0), "");
}

/// The same with an environment variable that is set from the start of that process.
template <class Body>
void RunWithSwitch(const char* variable, Body body) {
  setenv(variable, "1", 1);
  RunInNewProcess(body);
  unsetenv(variable);
}
