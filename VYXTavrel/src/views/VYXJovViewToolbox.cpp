/*
 * Reads, writes and converts the names of views, and holds helpers that build on them.
 * ConvertIdent and ConvertToIdent translate between letters and numbers, and GetFirstFreeViewIdent
 * uses both to find the smallest number not taken in a drawing. NameParts gathers the features
 * behind a name for methods that read or set it. The name feature also stores a prefix reference
 * and a translation flag: the text to look for when the prefix changes, and whether an alias may
 * show it in another language.
 */
#include <VYXIDftSheetViews.h>
#include <VYXIDftViewPositioning.h>
#include <VYXIDrawing.h>
#include <VYXIDrawingServices.h>
#include <VYXIDrwText.h>
#include <VYXIJovViewPositioningLink.h>
#include <VYXIView.h>
#include <VYXKeySetDraftCatalog.h>
#include <VYXMsgCatalog.h>
#include <VYXRecord.h>

#include <set>

#include "ModuleGlobals.h"
#include "views/ViewNames.h"

// Defined here as well, so that the library exports them on every system: a caller may bind them to a reference.
constexpr int VYXJovViewToolbox::kOldNaming;
constexpr int VYXJovViewToolbox::kStandardNaming;

namespace {

using enum VYXDrwViewType;

constexpr int kLetters = 26;
// Six letters reach at most "ZZZZZZ", 321272406, which fits in 32 bits; a seventh letter could go
// past that range.
constexpr int kMaxIdentLength = 6;
/// Standards name their views from this version on.
constexpr int kFirstNamingStandard = 120;

// The keys of one type in the two sources of prefixes, which can differ: Isometric is "IsomView"
// in the message catalog and "Isometric" in the standard.
struct NameKeys {
  VYXDrwViewType type;
  const char* catalog;
  const char* standard;
};

constexpr NameKeys kNameKeys[] = {
    {Front, "FrontView", "Front"},
    {Left, "LeftView", "Left"},
    {Right, "RightView", "Right"},
    {Top, "TopView", "Top"},
    {Bottom, "BottomView", "Bottom"},
    {Rear, "RearView", "Rear"},
    {Auxiliary, "AuxiliaryView", "Auxiliary"},
    {Isometric, "IsomView", "Isometric"},
    {Section, "SectionView", "Section"},
    {SectionCut, "SectionCutView", "SectionCut"},
    {Detail, "DetailView", "Detail"},
    {Unfolded, "UnfoldedView", "Unfolded"},
    {Axonometric, "AxonometricView", "Axonometric"},
};

// A type without an entry, such as Background, gets null keys. FindPrefix refuses these;
// l_UpdateViewName deals with the fixed names before it gets there.
NameKeys KeysOf(VYXDrwViewType type) {
  const NameKeys* keys = std::ranges::find(kNameKeys, type, &NameKeys::type);
  return keys != std::end(kNameKeys) ? *keys : NameKeys{type, nullptr, nullptr};
}

// Idents such as "A1", "b" or an empty one do not count, so they reserve no number.
bool IsCountedIdent(const std::string& ident) {
  return !ident.empty() && ident.size() <= kMaxIdentLength &&
         std::ranges::all_of(ident, [](char c) { return c >= 'A' && c <= 'Z'; });
}

// Adds to the numbers from earlier sheets. A sheet whose views cannot be listed adds nothing, and
// equal idents share one entry.
void CollectIdents(const VYXISheet_var& sheet, std::set<unsigned>& numbers) {
  const VYXIDftSheetViews_var sheetViews(sheet);
  VYX_REQUIRE_HANDLE(sheetViews, void());
  VYXListValVYXBaseUnknown_var views;
  VYX_REQUIRE_OK(sheetViews->GetViews(views), void());
  for (const VYXIViewNameOwner_var owner : views) {
    if (!owner) continue;
    const VYXIViewName_var name = owner->GetViewName();
    const VYXIHuxParm_var parameter(name ? name->GetPart("Ident") : nullptr);
    if (!VYX_CHECK_HANDLE(parameter)) continue;
    const VYXUnicodeString ident = VYXJovFormulaToolbox::GetStringInParam(parameter);
    if (IsCountedIdent(ident.Utf8())) numbers.insert(VYXJovViewToolbox::ConvertIdent(ident));
  }
}

/// The name feature of an object, or null.
VYXIViewName_var NameOf(VYXBaseUnknown* object) {
  const VYXIViewNameOwner_var owner(object);
  return owner ? owner->GetViewName() : nullptr;
}

/// The features that make a name.
struct NameParts {
  VYXIViewName_var name;
  VYXIHuxParm_var prefix, ident, suffix;
  VYXIHuxRelation_var formula;

  explicit NameParts(VYXIViewName_var viewName) : name(std::move(viewName)) {
    if (!name) return;
    prefix = name->GetPart("Prefix");
    ident = name->GetPart("Ident");
    suffix = name->GetPart("Suffix");
    formula = name->GetPart("Formula");
  }

  bool AreComplete() const { return prefix && ident && suffix && formula; }
  // Call this after AreComplete has returned true, since the handles are used unchecked. The list
  // passed to SetFormula fixes a1, a2 and a3 as prefix, ident and suffix.
  HRESULT Write(const VYXUnicodeString& newPrefix, const VYXUnicodeString& newIdent, const VYXUnicodeString& newSuffix,
                const VYXUnicodeString& body) const {
    VYX_REQUIRE_OK(prefix->Valuate(newPrefix));
    VYX_REQUIRE_OK(ident->Valuate(newIdent));
    VYX_REQUIRE_OK(suffix->Valuate(newSuffix));
    return VYXJovFormulaToolbox::SetFormula(formula, {prefix, ident, suffix}, body);
  }
};

HRESULT AppendScale(VYXIDrwText& text, const VYXISpecObject& target, const VYXIDftViewPositioning& namedView,
                    const char* catalog, bool belowName) {
  const VYXIDrawingServices_var services(target.GetFeatContainer());
  VYX_REQUIRE_HANDLE(services);
  VYXUnicodeString label;
  // JIS gets no label, so the scale link goes in at position 1. Otherwise the label comes first,
  // on a new line if a name is to be put above it.
  if (services->GetStandardName() != "JIS") {
    label = (belowName ? "\n" : "") + VYXMsgCatalog::BuildMessage(catalog, "Prefix");
  }
  text.SetString(label);
  const VYXISpecObject_var scale(namedView.GetScaleParameter());
  VYX_REQUIRE_HANDLE(scale);
  text.InsertParameterLink(scale, label.GetLengthInChar() + 1);
  return S_OK;
}

}  // namespace

// Counts in base 26 with digits from 1 to 26 and no zero: "A" is 1, "Z" is 26, "AA" is 27 and "AB"
// is 1 * 26 + 2 = 28. An empty ident gives 0, which is also what a failed check returns.
unsigned VYXJovViewToolbox::ConvertIdent(const VYXUnicodeString& ident) {
  VYX_REQUIRE(ident.GetLengthInChar() <= kMaxIdentLength, 0);
  unsigned number = 0;
  for (const VYXUnicodeChar letter : ident.Characters()) {
    const unsigned digit = letter - U'A' + 1;
    VYX_REQUIRE(digit != 0, 0);
    number = number * kLetters + digit;
  }
  return number;
}

VYXUnicodeString VYXJovViewToolbox::ConvertToIdent(unsigned number) {
  VYX_REQUIRE(number != 0 && number <= ViewIdentBound, {});
  std::string letters;
  // Taking off 1 first maps 1 to 26 onto A to Z. For 28, 27 % 26 = 1 gives B and 27 / 26 = 1 is
  // left, which gives A. The last letter comes out first, so "BA" has to be reversed to "AB".
  for (; number != 0; number = (number - 1) / kLetters) letters += static_cast<char>('A' + (number - 1) % kLetters);
  std::ranges::reverse(letters);
  return letters;
}

HRESULT VYXJovViewToolbox::GetFirstFreeViewIdent(VYXBaseUnknown* object, VYXUnicodeString& ident) {
  const VYXIDrawing_var drawing(object);
  VYX_REQUIRE_HANDLE(drawing);
  std::set<unsigned> used;
  for (const VYXISheet_var sheet : drawing->GetSheetList()) {
    if (!VYX_CHECK_HANDLE(sheet)) continue;
    bool isDetail = false;
    VYX_REQUIRE_OK(sheet->IsDetail(&isDetail));
    // Idents on detail sheets do not count, so one of them may also be given to a view on another
    // sheet.
    if (!isDetail) CollectIdents(sheet, used);
  }
  // Gaps are filled first: with 1, 2 and 4 in use, the result is 3, or "C".
  unsigned free = 1;
  while (used.contains(free)) ++free;
  ident = ConvertToIdent(free);
  return S_OK;
}

const char* VYXJovViewToolbox::GetKeyForNls(const VYXDrwViewType& type) { return KeysOf(type).catalog; }

const char* VYXJovViewToolbox::GetKeyForStandard(const VYXDrwViewType& type) { return KeysOf(type).standard; }

HRESULT VYXJovViewToolbox::GetViewNameValueFromNLS(int version, const char* key, VYXUnicodeString& value) {
  VYX_REQUIRE_POINTER(key);
  VYX_REQUIRE(IsNamingVersion(version));
  VYXMsgCatalog catalog;
  VYX_REQUIRE(catalog.LoadMsgCatalog(ViewNameCatalog(version)));
  value = catalog.GetMessage(key);
  // An empty message counts as failure, which keeps a blank prefix out of the names.
  VYX_REQUIRE(!value.IsEmpty());
  return S_OK;
}

HRESULT VYXJovViewToolbox::GetViewNameValueFromStandard(VYXBaseUnknown* object, const char* key,
                                                        VYXUnicodeString& value) {
  VYX_REQUIRE_POINTER(key);
  VYX_REQUIRE_POINTER(object);
  const VYXIDrwStandard_var standard(object);
  VYX_REQUIRE_HANDLE(standard);

  const VYXUnicodeString node = VYXUnicodeString("View.ViewName.") + key;
  VYXUnicodeString automatic;
  // For the key "Front" this reads View.ViewName.Front.Automatic. "Yes" means that the standard
  // leaves the text to the message catalog: S_FALSE comes back and `value` is untouched.
  // FindPrefix relies on telling S_FALSE from S_OK.
  VYX_REQUIRE(SUCCEEDED(standard->GetString(node + ".Automatic", 1, automatic)) && !automatic.IsEmpty());
  if (automatic == "Yes") return S_FALSE;
  VYX_REQUIRE_OK(standard->GetString(node + ".Name", 1, value));
  return S_OK;
}

unsigned char VYXJovViewToolbox::IsOldViewNameAskedInRecord() {
  // Worked out at the first call and kept for the life of the process, so the answer cannot change
  // between two names.
  static const unsigned char asked = [] {
    const VYXRecord* record = VYXRecord::GetMain();
    return record != nullptr && record->IsReplay() && record->GetSoftwareRecordLevel("OldViewName") == 1 ? 1 : 0;
  }();
  return asked;
}

HRESULT VYXJovViewToolbox::GetStandardVersion(VYXBaseUnknown* object, int& version) {
  if (IsOldViewNameAskedInRecord()) {
    version = kOldNaming;
    return S_OK;
  }
  // Stays at -1 when no standard is found; l_CreateViewName then gives up before it stores a
  // version.
  version = -1;
  const VYXIDftElementWithStandard_var element(object);
  VYX_REQUIRE_HANDLE(element);
  const VYXIDrwStandard_var standard = DrawingStandardOf(*element);
  if (!standard) return E_FAIL;
  version = standard->GetVersion() >= kFirstNamingStandard ? kStandardNaming : kOldNaming;
  return S_OK;
}

// Moves a name from old naming to standard naming, not back; S_FALSE means that nothing was
// changed. The text stays as it is until the next UpdateViewName picks its prefix by the new
// version.
HRESULT VYXJovViewToolbox::UpdateStandardVersion(const VYXIViewNameOwner_var& owner, int standardVersion) {
  VYX_REQUIRE_HANDLE(owner);
  const VYXIViewName_var name = owner->GetViewName();
  if (!name) return S_FALSE;
  int version = 0;
  VYX_REQUIRE_OK(owner->GetViewNameVersion(version));
  if (version != kOldNaming || standardVersion < kFirstNamingStandard) return S_FALSE;

  const VYXISpecAttrAccess_var attributes(name);
  VYX_REQUIRE_HANDLE(attributes);
  VYX_REQUIRE_OK(attributes->SetInteger(VYXKeySetDraftCatalog::GetKeyViewNamestandardVersion(), kStandardNaming));
  return S_OK;
}

HRESULT VYXJovViewToolbox::GetViewNameValues(VYXBaseUnknown* object, VYXUnicodeString& prefix, VYXUnicodeString& ident,
                                             VYXUnicodeString& suffix, VYXUnicodeString& formula,
                                             VYXUnicodeString& displayed) {
  const VYXIViewNameOwner_var owner(object);
  const NameParts parts(owner ? owner->GetViewName() : nullptr);
  if (!parts.name) return S_FALSE;

  // A missing parameter leaves its output as the caller set it.
  const auto read = [](const VYXIHuxParm_var& parameter, VYXUnicodeString& text) {
    if (parameter) text = VYXJovFormulaToolbox::GetStringInParam(parameter);
  };
  read(owner->GetViewNameAsLiteral(), displayed);
  read(parts.prefix, prefix);
  read(parts.ident, ident);
  read(parts.suffix, suffix);
  if (parts.formula) VYX_REQUIRE_OK(VYXJovFormulaToolbox::GetFormula(parts.formula, formula));
  return S_OK;
}

HRESULT VYXJovViewToolbox::SetViewName(VYXBaseUnknown* owner, const VYXUnicodeString& prefix,
                                       const VYXUnicodeString& ident, const VYXUnicodeString& suffix,
                                       const VYXUnicodeString& formula) {
  // The name is computed even while a knowledge template is being instantiated.
  const VYXScopeExit restore(
      [state = VYXKweServices::IsTemplateInstantiating()] { VYXKweServices::TemplateInstantiation(state); });
  VYXKweServices::TemplateInstantiation(VYXKweServices::kNoInstantiation);

  // The parts are checked before the first write, so an incomplete name is not changed halfway.
  const NameParts parts(NameOf(owner));
  VYX_REQUIRE_HANDLE(parts.AreComplete());
  VYX_REQUIRE_OK(parts.Write(prefix, ident, suffix, formula));
  const VYXISpecObject_var feature(parts.name);
  VYX_REQUIRE_HANDLE(feature);
  feature->Update();
  return S_OK;
}

HRESULT VYXJovViewToolbox::CopyViewName(VYXBaseUnknown* source, VYXBaseUnknown* target) {
  VYX_REQUIRE_HANDLE(VYXIViewNameOwner_var(source));
  VYX_REQUIRE_HANDLE(VYXIViewNameOwner_var(target));
  VYXUnicodeString reference;
  unsigned char translated = 1;
  // The reference and its flag go along with the text. If the target kept its own reference, its
  // next update would look for the wrong prefix in the copied parts.
  VYX_REQUIRE_OK(GetSubstitutionPrefixRefInViewName(source, reference, &translated));
  VYX_REQUIRE_OK(SetSubstitutionPrefixRefInViewName(target, reference, &translated));
  ViewNameValues values;
  VYX_REQUIRE_OK(values.ReadFrom(source));
  VYX_REQUIRE_OK(values.WriteTo(target));
  return S_OK;
}

HRESULT VYXJovViewToolbox::GetSubstitutionPrefixRefInViewName(VYXBaseUnknown* owner, VYXUnicodeString& reference,
                                                              unsigned char* translated) {
  const VYXISpecAttrAccess_var name(NameOf(owner));
  VYX_REQUIRE_HANDLE(name);
  reference = name->GetString(VYXKeySetDraftCatalog::GetKeyViewNamePrefixRef());
  const VYXAttrKey flag = VYXKeySetDraftCatalog::GetKeyViewNameNLSTranslation();
  // A name on which the flag has no value counts as translated.
  if (translated != nullptr) *translated = (!name->IsValuated(flag) || name->GetBoolean(flag)) ? 1 : 0;
  return S_OK;
}

HRESULT VYXJovViewToolbox::SetSubstitutionPrefixRefInViewName(VYXBaseUnknown* owner, const VYXUnicodeString& reference,
                                                              const unsigned char* translated) {
  const VYXISpecAttrAccess_var name(NameOf(owner));
  VYX_REQUIRE_HANDLE(name);
  name->SetString(VYXKeySetDraftCatalog::GetKeyViewNamePrefixRef(), reference);
  if (translated != nullptr) name->SetBoolean(VYXKeySetDraftCatalog::GetKeyViewNameNLSTranslation(), *translated != 0);
  return S_OK;
}

VYXBaseUnknown_var VYXJovViewToolbox::CreateTextFromViewName(VYXBaseUnknown* target, VYXBaseUnknown* namedView,
                                                             const VYXMathPoint2D& position, unsigned char withName,
                                                             unsigned char withScale) {
  VYX_REQUIRE_HANDLE(VYXIView_var(target), nullptr);
  const VYXIViewNameOwner_var owner(namedView);
  VYX_REQUIRE_HANDLE(owner, nullptr);
  VYX_REQUIRE(withName || withScale, nullptr);
  const VYXIDftViewPositioning_var positioning(namedView);
  VYX_REQUIRE_HANDLE(positioning, nullptr);
  static const char* const catalog = ViewNameCatalog(IsOldViewNameAskedInRecord() ? kOldNaming : kStandardNaming);

  const VYXIAnnBaseFactory_var factory(target);
  VYX_REQUIRE_HANDLE(factory, nullptr);
  const VYXISpecObject_var targetFeature(target);
  VYX_REQUIRE_HANDLE(targetFeature, nullptr);
  const VYXIDrwText_var text = factory->CreateText(position.x, position.y, {});
  VYX_REQUIRE_HANDLE(text, nullptr);

  // The scale goes first because AppendScale sets the text as a whole; the name is then put in
  // front of it at position 1. In the reverse order the name would be overwritten.
  if (withScale && FAILED(AppendScale(*text, *targetFeature, *positioning, catalog, withName))) return nullptr;
  if (withName) {
    const VYXISpecObject_var name(owner->GetViewNameAsLiteral());
    VYX_REQUIRE_HANDLE(name, nullptr);
    text->InsertParameterLink(name, 1);
  }
  const VYXISpecObject_var feature(text);
  VYX_REQUIRE_HANDLE(feature, nullptr);
  feature->Update();
  return text;
}

HRESULT VYXJovViewToolbox::GetAliasFromViewNameOwner(VYXBaseUnknown* object, VYXUnicodeString& alias,
                                                     const VYXUnicodeString* newPrefix) {
  const VYXIViewNameOwner_var owner(object);
  VYX_REQUIRE_HANDLE(owner);
  const VYXISpecObject_var feature(object);
  VYX_REQUIRE_HANDLE(feature);
  // The feature's own name is the fallback; the displayed name takes its place if there is one. A
  // displayed name of nothing but blanks gives way to the new prefix, if one was passed.
  alias = feature->GetName();
  if (feature->IsNull() || !owner->GetViewName()) return S_OK;

  const VYXIHuxParm_var literal = owner->GetViewNameAsLiteral();
  if (!literal) return S_FALSE;
  const VYXIValue_var value = literal->Value();
  if (!value) return S_OK;
  const VYXUnicodeString displayed = value->AsString();
  if (displayed.Strip().IsEmpty()) {
    if (newPrefix != nullptr && !newPrefix->IsEmpty()) alias = *newPrefix;
    return S_OK;
  }

  alias = displayed;
  if (newPrefix == nullptr) return S_OK;
  VYXUnicodeString reference;
  unsigned char translated = 1;
  VYX_REQUIRE_OK(GetSubstitutionPrefixRefInViewName(object, reference, &translated));
  // A prefix taken from the standard is not translated, so the flag guards it. With reference
  // "Front view" and new prefix "Vue de face", the alias "Front view 2" becomes "Vue de face 2".
  if (translated) alias.ReplaceAll(reference, *newPrefix);
  return S_OK;
}

// The whole alias goes into the prefix, and ident and suffix are emptied, so the former split into
// parts is given up.
HRESULT VYXJovViewToolbox::SetAliasInViewNameOwner(VYXBaseUnknown* owner, const VYXUnicodeString& alias) {
  const NameParts parts(NameOf(owner));
  VYX_REQUIRE_HANDLE(parts.AreComplete());
  // A formula that was switched off stays off.
  const VYXScopeExit resume([&, active = parts.formula->IsActive()] { parts.formula->SetActive(active); });
  // Kept off during the writes, so that it does not compute a name from half-written parts.
  parts.formula->SetActive(VYXHux::False);
  // A section's formula would add its dash to the alias.
  VYX_REQUIRE_OK(parts.Write(alias, {}, {}, kPlainNameFormula));
  return S_OK;
}

// Sets the reference view again with the modes that the link already has. Without a reference, or
// with a view that is not aligned to it, there is nothing to refresh and the call succeeds.
HRESULT VYXJovViewToolbox::UpdateViewLink(const VYXBaseUnknown_var& view) {
  const VYXIJovViewPositioningLink_var link(view);
  VYX_REQUIRE_HANDLE(link);
  unsigned char aligned = 1;
  link->IsAlignedWithReferenceView(aligned);
  VYXBaseUnknown_var reference;
  if (FAILED(link->GetReferenceView(reference)) || !reference || !aligned) return S_OK;

  unsigned char orientation = 0;
  VYXDftViewLinkType type{};
  VYX_REQUIRE_OK(link->GetOrientLinkMode(orientation));
  VYX_REQUIRE_OK(link->GetPositionLinkMode(type));
  VYX_REQUIRE_OK(link->SetReferenceView(reference, type, orientation));
  return S_OK;
}
