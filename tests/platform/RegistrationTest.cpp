// What the library hands to the object model when it loads, and what others look up in it by name.

#include <VYXSystem.h>
#include <gmock/gmock.h>

#include <set>

#include "Patterns.h"

namespace {

using enum VYXDictionaryEntry::Kind;

// Filters a local vector, so erasing the other kinds leaves the registered table as it was for
// later calls.
std::vector<VYXDictionaryEntry> Entries(VYXDictionaryEntry::Kind kind) {
  std::vector<VYXDictionaryEntry> entries = VYXDictionary::GetTable("VYXTavrel");
  std::erase_if(entries, [kind](const VYXDictionaryEntry& entry) { return entry.kind != kind; });
  return entries;
}

void* Exported(const std::string& function) { return VYXGetFunctionAddress("VYXTavrel", function.c_str()); }

TEST(Registration, EachDeclaredInterfaceHasAnIdentifierOfItsOwn) {
  std::set<std::string> identifiers;
  for (const VYXDictionaryEntry& entry : Entries(Interface)) {
    // The pattern spells the hexadecimal digits in upper case, in groups of 8, 4, 4, 4 and 12.
    EXPECT_THAT(entry.interfaceId->Guid(), MatchesPattern("[0-9A-F]{8}(-[0-9A-F]{4}){3}-[0-9A-F]{12}")) << entry.name;
    // The second member of insert's result is false for an identifier already in the set, so a
    // duplicate is reported with the name of the entry that repeats it.
    EXPECT_TRUE(identifiers.insert(entry.interfaceId->Guid()).second) << entry.name;
    EXPECT_STREQ(entry.metaClass().IsA(), entry.name);
  }
  EXPECT_EQ(identifiers.size(), 39U);
}

TEST(Registration, EachBindingHasAnExportedCreatorNamedAfterItsInterfaceAndClass) {
  const struct {
    VYXDictionaryEntry::Kind kind;
    std::string prefix;
    std::size_t count;
  } cases[] = {{TieBinding, "CreateTIE", 54}, {BoaBinding, "CreateBOA", 62}};
  for (const auto& [kind, prefix, count] : cases) {
    EXPECT_EQ(Entries(kind).size(), count) << prefix;
    for (const VYXDictionaryEntry& entry : Entries(kind)) {
      // The three parts are joined without a separator: a TIE entry for interface VYXIFoo on class
      // Bar is looked up as CreateTIEVYXIFooBar.
      const std::string name = prefix + entry.interfaceId->Name() + entry.metaClass().IsA();
      EXPECT_EQ(Exported(name), reinterpret_cast<void*>(entry.create)) << name;
    }
  }
}

TEST(Registration, ClassesAreCreatedByNameThroughExportedFactories) {
  EXPECT_EQ(Entries(Factory).size(), 2U);
  for (const std::string name : {"VYXJovStandardToolboxObject", "VYXKzoActivateTIEAddIn"}) {
    // The equality below would also hold if both lookups gave null, so this line has to rule that
    // out first.
    EXPECT_NE(VYXDictionary::FindFactory(name), nullptr) << name;
    EXPECT_EQ(VYXDictionary::FindFactory(name), Exported("fctCreate" + name));
  }
}

TEST(Registration, PreconditionsAndDiagnosticsAreFoundByTheirPlainNames) {
  // The lookup takes these names as spelled, with no prefix added, and the endings differ: Precond
  // in some, PreCond or Cond in others.
  for (const char* name : {"VYXIDftDrawingContainerPrecond", "VYXJovDummyPrecond", "VYXJovBlockingPrecond",
                           "VYXDrwFormatCustomFormatPrecond", "VYXDrwDetailPreCond", "VYXDrwDittoPreCond",
                           "VYX2DDetailElemCond", "VYXKzoTIEAddInChangeMode", "VYXKzoTIEAddInFlushSymb"}) {
    EXPECT_NE(Exported(name), nullptr) << name;
  }
}

}  // namespace
