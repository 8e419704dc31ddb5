/*
 * Checks the component model and its support code through their public calls: interface lookup,
 * component lifetime, listeners, callbacks, text, message catalogs, logging, tracing and
 * environment switches. The first half defines two small interfaces and registers two counter
 * classes under the names "Base" and "Fresh". The object tests then build components from those
 * names and reach the counters through smart pointers, so the numbers returned reveal which
 * implementation object answered. The later tests compare exact strings, and the last one reads
 * the environment from several threads in a process of its own.
 */
#include <VYXError.h>
#include <VYXEvents.h>
#include <VYXJovObservable.h>
#include <VYXJovPreconditions.h>
#include <VYXMsgCatalog.h>
#include <VYXObject.h>
#include <VYXSystem.h>

#include <atomic>
#include <thread>

#include "Files.h"
#include "OwnProcess.h"
#include "SessionTest.h"

VYX_DECLARE_INTERFACE(ICounter);
class ICounter : public VYXBaseUnknown {
  VYX_INTERFACE(ICounter)
 public:
  virtual int Next() = 0;
};

VYX_DECLARE_INTERFACE(IPeek);
class IPeek : public VYXBaseUnknown {
  VYX_INTERFACE(IPeek)
 public:
  virtual int Peek() const = 0;
};

// Lets a class offer IPeek without deriving from it, by forwarding to the Peek() of the tied
// object. The this-> is required because Tied() comes from a base that depends on C.
template <class C>
struct TIE_IPeek final : VYXTie<IPeek, C> {
  int Peek() const override { return this->Tied().Peek(); }
};

namespace {

// Raised and lowered by KeptCounter's constructor and destructor, so zero means that no extension
// outlived its component.
int livingCounters = 0;

}  // namespace

// Derives from ICounter only, so its Peek() is no override and is reached as IPeek through the
// tie. The count lives in the instance: a value that carries on between calls proves the same
// instance was used.
class KeptCounter : public ICounter {
  VYX_CLASS(KeptCounter, ICounter)
 public:
  KeptCounter() { ++livingCounters; }
  ~KeptCounter() override { --livingCounters; }
  int Next() override { return ++count_; }
  int Peek() const { return count_; }

 private:
  int count_ = 0;
};

VYX_DATA_EXTENSION(KeptCounter, "Base");
VYX_BIND_BOA(ICounter, KeptCounter);
VYX_BIND_TIE_IF(IPeek, KeptCounter, VYXJovDummyPrecond);

// Inherits all its behaviour; only the registrations below set it apart from its base.
class FreshCounter final : public KeptCounter {
  VYX_CLASS(FreshCounter, KeptCounter)
};

VYX_CODE_EXTENSION(FreshCounter, "Fresh");
VYX_BIND_BOA(ICounter, FreshCounter);
VYX_BIND_TIE_IF(IPeek, FreshCounter, VYXJovBlockingPrecond);

namespace {

using ObjectModel = SessionTest;

// Next() through one interface makes the count 1 and Peek() through the other sees that 1, so both
// reach a single KeptCounter.
TEST_F(ObjectModel, ADataExtensionIsKeptAndSharedByItsInterfacesAndGoesWithTheComponent) {
  VYXBaseUnknown_var object = VYXMake<VYXObject>("Derived", "Base");
  const VYXBaseUnknown_WR weak(object);
  ICounter_var(object)->Next();
  IPeek_var peek(ICounter_var{object});
  EXPECT_EQ(peek->Peek(), 1);
  EXPECT_EQ(peek, object);

  // From here peek holds the only strong reference. The count goes on to 2 rather than restarting
  // at 1, and once peek is cleared the weak reference yields null.
  object = nullptr;
  EXPECT_EQ(ICounter_var(weak.Get())->Next(), 2) << "any interface keeps the component alive";
  peek = nullptr;
  EXPECT_EQ(weak.Get(), nullptr);
  EXPECT_EQ(livingCounters, 0);
}

TEST_F(ObjectModel, TheNearestBindingWhosePreconditionHoldsWins) {
  const auto object = VYXMake<VYXObject>("Fresh", "Base");
  ICounter_var(object)->Next();
  // Each conversion to ICounter_var gets a new FreshCounter starting at 0, so the second Next()
  // gives 1 again, where a kept extension would give 2.
  EXPECT_EQ(ICounter_var(object)->Next(), 1) << "a code extension serves one request";
  EXPECT_TRUE(IPeek_var(object)) << "the blocked binding gives way to the base's";
  EXPECT_FALSE(IPeek_var(VYXMake<VYXObject>("Fresh")));
  EXPECT_FALSE(IPeek_var(VYXMake<VYXObject>("IPeek"))) << "a late type is not the interface of its name";
}

TEST_F(ObjectModel, ComponentsAreCreatedByName) {
  ICounter_var counter;
  EXPECT_EQ(VYXInstantiateComponent("Base", IID_ICounter, counter.Out()), S_OK);
  EXPECT_EQ(counter->Next(), 1);
  // The variable still held the working counter from the creation above, so the throw on the next
  // line shows that a failed creation leaves it null.
  EXPECT_EQ(VYXInstantiateComponent("Unknown", IID_ICounter, counter.Out()), E_NOINTERFACE);
  EXPECT_THROW(counter->Next(), VYXError::ThrowSmartPtr);
  EXPECT_THROW(VYXRawCollint({7})[0], VYXError::ThrowSmartPtr);
}

// Each listener removes itself while the list is being walked, yet the second one must still be
// called. The first has no ICounter and yields E_FAIL, which must not stop the pass. The second
// pass finds an empty list, returns S_OK and leaves the count at 1.
TEST_F(ObjectModel, AnObservableListCallsEveryListenerOfTheStartAndThenReportsAFailure) {
  struct Leaving final : VYXJovInvokeOperation {
    HRESULT Invoke(VYXBaseUnknown* listener) override {
      list.RemoveListener(listener);
      return ICounter_var(listener) ? ICounter_var(listener)->Next() : E_FAIL;
    }
    VYXJovObservable list;
  } operation;
  const auto counter = VYXMake<VYXObject>("Base");
  operation.list.AddListener(VYXMake<VYXObject>("NoCounter"));
  EXPECT_EQ(operation.list.AddListener(counter), S_OK);
  // The same component reached through another interface counts as a duplicate, so it is not added
  // twice.
  EXPECT_EQ(operation.list.AddListener(IPeek_var(counter)), S_FALSE);

  EXPECT_EQ(operation.list.InvokeClients(operation), E_FAIL);
  EXPECT_EQ(operation.list.InvokeClients(operation), S_OK);
  EXPECT_EQ(IPeek_var(counter)->Peek(), 1);
}

// The first "Event" runs both callbacks and gives "ab". Before the second, one subscriber has been
// destroyed and the other callback has removed itself from within its own call, so nothing is
// appended.
TEST_F(ObjectModel, ACallbackEndsWithItsSubscriberOrItsSubscription) {
  const auto publisher = VYXMake<VYXObject>("Publisher");
  auto shortLived = VYXMake<VYXEventSubscriber>();
  std::string calls;
  AddCallback(shortLived, publisher, "Event", [&](VYXNotification*, VYXCallback) { calls += 'a'; });
  AddCallback(publisher, publisher, "Event", [&](VYXNotification*, VYXCallback self) {
    calls += 'b';
    RemoveCallback(publisher, publisher, self);
  });
  VYXDispatchEvent(publisher, "Other", nullptr);
  VYXDispatchEvent(publisher, "Event", nullptr);
  shortLived = nullptr;
  VYXDispatchEvent(publisher, "Event", nullptr);
  EXPECT_EQ(calls, "ab");
}

using Text = SessionTest;

TEST_F(Text, CountsCharactersAndReplacesInOnePass) {
  VYXUnicodeString text = "Größe 𝛑 ß";
  EXPECT_EQ(text.GetLengthInChar(), 9);
  // Positions count characters from 0, not bytes: G, r, ö, ß, e and the space take 0 to 5.
  EXPECT_EQ(text.SearchSubString("𝛑"), 6);
  EXPECT_EQ(text.SubString(2, 3), "öße");
  EXPECT_EQ(VYXUnicodeString(text.Wide().c_str()), text);
  // Inserted text is not searched again, or this replacement would never end. An empty pattern
  // changes nothing.
  text.ReplaceAll("ß", "ßß");
  text.ReplaceAll("", "x");
  EXPECT_EQ(text, "Größße 𝛑 ßß");
  EXPECT_EQ(VYXUnicodeString("a\xE2\x82").GetLengthInChar(), 3) << "a cut sequence is not read past its end";
  EXPECT_EQ(VYXUnicodeString(" +1.5e2 ").ToReal(), 150);
  EXPECT_EQ(VYXUnicodeString("1,5").ToReal(), std::nullopt);
}

TEST_F(Text, IsFormattedByTheTypeOfEachArgument) {
  // The argument's type decides the output, so %s accepts a wide string and an int. Directives
  // inside an argument, such as "%s%n", are copied as plain text.
  EXPECT_EQ(VYXFormatText("%#x %s %s %s", reinterpret_cast<void*>(0x123456789AB), L"wïde", "%s%n", 7),
            "0x123456789ab wïde %s%n 7");
  // Precision counts characters: %.2s keeps "äö", where two bytes would keep only "ä".
  EXPECT_EQ(VYXFormatText("[%4d|%.2s|%g|%g|%d%%|%s]", 12, "äöü", 0.5, 1e6, "text"), "[  12|äö|0.5|1e+06|text%|]");
}

TEST_F(Text, IsMadePrintableForALogLine) {
  constexpr std::size_t kWhole = std::string_view::npos;
  // The explicit size of 10 keeps the bytes after the embedded zero. The literal before "1m" is
  // split because the hex escape would otherwise take in the 1. The length limit counts
  // characters, and dots appear only when something was cut off.
  const struct {
    std::string text;
    std::size_t length;
    const char* shown;
  } cases[] = {
      {"Größe 𝛑 \\0", kWhole, "Größe 𝛑 \\0"},
      {std::string("a\0b\n\t\x1b[2J\x7f", 10), kWhole, "a\\x00b\\x0a\\x09\\x1b[2J\\x7f"},
      {"\xC2\x9B"
       "1m \xC2\xA0",
       kWhole, "\\xc2\\x9b1m \xC2\xA0"},                           // C1 controls, but not what follows them
      {"a\xC3(", kWhole, "a\\xc3("},                               // a sequence cut short
      {"\xC0\xAF \xED\xA0\x80 \xF4\x90\x80\x80 \xE2\x82", kWhole,  // overlong, surrogate, beyond U+10FFFF, cut
       "\\xc0\\xaf \\xed\\xa0\\x80 \\xf4\\x90\\x80\\x80 \\xe2\\x82"},
      {"ééé\nx", 3, "ééé..."},
      {"ééé", 3, "ééé"},
  };
  for (const auto& [text, length, shown] : cases) EXPECT_EQ(VYXPrintable(text, length), shown) << shown;
}

TEST_F(Text, MessagesComeFromListedCatalogsOnly) {
  WriteFile(TemporaryPath("Own.messages"), "# A comment = none\nGreeting = \" /p2, /p1!\\n\"\n");
  VYXMsgCatalog::SetFolder(TemporaryPath(""));
  // Here /p1 stands for "/p2" and /p2 for "Hello". The inserted "/p2" stays as it is, so
  // parameters are not expanded a second time. The quotes in the catalog preserve the leading
  // space.
  EXPECT_EQ(VYXMsgCatalog::BuildMessage("Own", "Greeting", {"/p2", "Hello"}), " Hello, /p2!\n");
  EXPECT_EQ(VYXMsgCatalog::BuildMessage("Own", "Missing", {}, "default"), "default");
  // A name with a path in it is refused, although Own.messages exists in that folder.
  EXPECT_FALSE(VYXMsgCatalog().LoadMsgCatalog("./Own"));
}

using Diagnostics = SessionTest;

TEST_F(Diagnostics, AFailedCheckGoesToTheLogOfTheStage) {
  // The 50-character text is cut to 40 and the line number is padded to four places.
  EXPECT_FALSE(VYXReportFailedCheck("KIND", std::string(50, 'm').c_str(), "File.cpp", 7));
  EXPECT_THAT(log_.TakeErrors(), testing::ElementsAre(">> ASSERTION FAILED KIND: " + std::string(40, 'm') +
                                                      " [File: File.cpp:   7].<<\n"));
  // The stage is a static setting, so it is switched back before the test ends. While it is on,
  // the failed check arrives among the abends instead of the errors.
  VYXSetDevelopmentStage(true);
  VYX_CHECK_INT(-3);
  VYXSetDevelopmentStage(false);
  EXPECT_THAT(log_.TakeAbends(), testing::ElementsAre(testing::HasSubstr("ON INT VALUE (VAL=-3): BAD Integer Value")));
}

TEST_F(Diagnostics, ATraceThatIsOffEvaluatesNothing) {
  VYXTrace trace("TEST_TRACE", "");
  int evaluated = 0;
  const auto run = [&] {
    VYX_TRACE_SCOPE(trace, "Scope", "%d\n", ++evaluated);
    // The macro itself supplies the leading %s, which becomes the indentation inside the scope.
    VYX_TRACE_LINE(trace, "%sline %d\n", ++evaluated);
  };
  run();
  VYXTrace::SetActive("TEST_TRACE", true);
  run();
  // The numbers 1 and 2 prove that the first run left the counter at 0; had it evaluated its
  // arguments, they would be 3 and 4.
  EXPECT_EQ(log_.TakeTraces(), "--> Scope 1\n  line 2\n<-- Scope\n");
}

TEST(Environment, SwitchesAreReadOnAnyThreadAndEachValueStaysValid) {
  constexpr int kSwitches = 2000;
  const auto name = [](int i) { return "VYX_TEST_SWITCH_" + std::to_string(i); };
  std::vector<std::string> environment;
  for (int i = 0; i < kSwitches; ++i) environment.push_back(name(i) + "=" + std::to_string(i));
  // Only the process for which this returns true goes on to the checks.
  if (!InOwnProcess(environment)) return;

  // The threads read every switch for the first time together, in the same order.
  constexpr int kThreads = 8;
  std::vector<std::vector<const char*>> values(kThreads, std::vector<const char*>(kSwitches));
  std::atomic<int> waiting = kThreads;
  {
    // The enclosing block matters: leaving it joins the threads, so all values are written before
    // they are compared.
    std::vector<std::jthread> threads;
    for (int t = 0; t < kThreads; ++t) {
      // Binding read when the thread is created gives each one its own row, independent of later
      // changes to t, so the writes need no lock.
      threads.emplace_back([&, &read = values[t]] {
        // Works as a starting gate: each thread counts itself in, then yields until the last has
        // arrived.
        for (--waiting; waiting > 0;) std::this_thread::yield();
        for (int i = 0; i < kSwitches; ++i) read[i] = VYXGetEnv(name(i).c_str());
      });
    }
  }
  for (int t = 0; t < kThreads; ++t) {
    // The pointers are compared only after all reads are over, so one obtained early must have
    // survived every later lookup.
    for (int i = 0; i < kSwitches; ++i) ASSERT_STREQ(values[t][i], std::to_string(i).c_str()) << name(i);
  }
}

}  // namespace
