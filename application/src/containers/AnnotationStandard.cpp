// The standard of the older generation of annotations, and the table of the fonts that a drawing uses.

#include <VYXIAnnotationStandard.h>
#include <VYXIPatternMappingTable.h>
#include <VYXKeySetDraftCatalog.h>
#include <VYXXebSUHandler.h>

namespace application {

namespace {

const VYXAttrKey kStandardName = VYXISpecAttrKey::Intern("StandardName", VYXAttrKind::String);
const VYXAttrKey kMappingTable = VYXISpecAttrKey::Intern("MappingTable", VYXAttrKind::Link);
/// Their names, each followed by a semicolon.
const VYXAttrKey kFonts = VYXISpecAttrKey::Intern("Fonts", VYXAttrKind::String);

// MappingTable has no default value here, so a new standard has the name ISO but no link to a
// table until AttachMappingTable sets one.
const VYXStartUpRegistration kStartUps[] = {
    {{kVYXDraftCatalog, "AnnotationStandard", nullptr, {{kStandardName, VYXUnicodeString("ISO")}, {kMappingTable}}}},
    {{kVYXDraftCatalog, "DrwMappingTable", nullptr, {{kFonts}}}},
};

/// The fonts that come with the application; the first is the default one.
constexpr std::string_view kInstalledFonts[] = {"Monospace", "Sans", "Serif"};

}  // namespace

class AnnotationStandard final : public VYXIAnnotationStandard {
  VYX_CLASS(AnnotationStandard, VYXIAnnotationStandard)
 public:
  VYXUnicodeString GetName() const override { return Self()->GetString(kStandardName); }
  void SetName(const VYXUnicodeString& name) override { Self()->SetString(kStandardName, name); }

  // The table is looked for in the ascendant of the container that holds this standard, not in
  // that container itself. ResolveFonts and RegisterDefaultFont both go through this link, so it
  // has to be set before they can reach a table.
  void AttachMappingTable() override {
    const VYXIAscendant_var annotations(Self()->GetFeatContainer());
    Self()->SetSpecObject(kMappingTable,
                          VYXSpecGetFirstObject(annotations->GetAscendant(), IID_VYXIPatternMappingTable));
  }
  // Rebuilds the list from scratch. With "Sans;Foo;" the split gives "Sans", "Foo" and an empty
  // word after the last semicolon: "Sans" is installed, the empty word is skipped, and only "Foo"
  // is kept as missing. Without a table the list ends up empty.
  void ResolveFonts() override {
    missingFonts_.RemoveAll();
    const VYXISpecObject_var table = Self()->GetSpecObject(kMappingTable);
    const std::string fonts = table ? table->GetString(kFonts).Utf8() : "";
    for (const auto word : std::views::split(fonts, ';')) {
      const std::string font(word.begin(), word.end());
      if (!font.empty() && std::ranges::count(kInstalledFonts, font) == 0) missingFonts_.Append(font);
    }
  }
  // Appends the name with its closing semicolon, which keeps the format that ResolveFonts splits:
  // "Serif;" becomes "Serif;Monospace;". Without a linked table nothing is stored.
  void RegisterDefaultFont() override {
    if (const VYXISpecObject_var table = Self()->GetSpecObject(kMappingTable)) {
      table->SetString(kFonts, table->GetString(kFonts) + VYXUnicodeString(kInstalledFonts[0]) + ";");
    }
  }

  // Reports what the last ResolveFonts found and does not read the table again. The substitute is
  // filled in even when no font is missing and the result is 0.
  int ListMissingFonts(VYXListValVYXUnicodeString& fonts, VYXUnicodeString& substitute) const {
    fonts = missingFonts_;
    substitute = VYXUnicodeString(kInstalledFonts[0]);
    return fonts.Size();
  }

 private:
  VYXISpecObject_var Self() const { return this; }

  VYXListValVYXUnicodeString missingFonts_;
};

VYX_DATA_EXTENSION(AnnotationStandard, "AnnotationStandard");
VYX_BIND_BOA(VYXIAnnotationStandard, AnnotationStandard);
VYX_BIND_TIE(VYXIDrwMappingTable, AnnotationStandard);

class MappingTable final : public VYXIPatternMappingTable {
  VYX_CLASS(MappingTable, VYXIPatternMappingTable)
 public:
  // The users are the standards whose link points at this table. The count is written in both
  // cases, and S_FALSE means that it is 0, not that the call failed.
  HRESULT IsInUse(int& users) override {
    users = VYXISpecObject_var(this)->ListPointingObjects(IID_VYXIAnnotationStandard).Size();
    return users > 0 ? S_OK : S_FALSE;
  }
};

VYX_CODE_EXTENSION(MappingTable, "DrwMappingTable");
VYX_BIND_BOA(VYXIPatternMappingTable, MappingTable);

}  // namespace application
