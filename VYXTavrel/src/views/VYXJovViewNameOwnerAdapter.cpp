/*
 * Gives a view its name and keeps it current. A name is a feature with string parameters for
 * prefix, ident and suffix, and a formula that joins them into the view's displayed "Name"
 * parameter. l_CreateViewName builds and attaches these features, stores the naming version, fills
 * in the first values and then runs an update. l_UpdateViewName sets fixed names directly; for
 * other types FindPrefix takes the prefix from the drawing standard or the message catalog. The
 * stored prefix reference tells which text to replace, so that whatever else stands in the parts
 * is kept.
 */
#include <VYXIDrawing.h>
#include <VYXIHuxParmFactory.h>
#include <VYXIView.h>
#include <VYXJovViewNameOwnerAdapter.h>
#include <VYXKeySetDraftCatalog.h>
#include <VYXXebSUHandler.h>

#include "ModuleGlobals.h"
#include "views/ViewNames.h"

VYX_IMPLEMENTATION(VYXJovViewNameOwnerAdapter);

namespace {

using enum VYXDrwViewType;
using Toolbox = VYXJovViewToolbox;

/// The parts of a name, in the order of the formula's inputs, with the values that they have while it is built.
constexpr struct {
  // The order matters: the formula sees the inputs as a1, a2 and a3, so swapping two entries would
  // swap the parts of the displayed names.
  const char* attribute;
  const char* literal;
  const char* placeholder;
} kParts[] = {{"Prefix", "prefix", "xx"}, {"Ident", "ident", "yy"}, {"Suffix", "suffix", "zz"}};

constexpr std::pair<VYXDrwViewType, const char*> kFixedNames[] = {
    {Background, "Background View"}, {Untyped, "Untyped View"}, {Main, "Main View"}, {PureSketch, "Pure Sketch"}};

// a1 is the prefix, a2 the ident and a3 the suffix: "Section view ", "A" and an empty suffix give
// "Section view A-A".
constexpr const char* kSectionFormula = R"(a1+a2+"-"+a2+a3)";

bool IsSection(VYXDrwViewType type) { return type == Section || type == SectionCut; }

bool HasIdent(VYXDrwViewType type) {
  return IsSection(type) || type == Auxiliary || type == Detail || type == Axonometric;
}

VYXISpecObject_var Held(const VYXISpecAttrAccess& owner, const char* attribute) {
  return owner.GetSpecObject(owner.GetAttrKey(attribute));
}

HRESULT Hold(VYXISpecAttrAccess& owner, const char* attribute, const VYXISpecObject_var& feature) {
  const VYXAttrKey key = owner.GetAttrKey(attribute);
  VYX_REQUIRE_HANDLE(key);
  VYX_REQUIRE_HANDLE(feature);
  VYX_REQUIRE_OK(owner.SetSpecObject(key, feature));
  return S_OK;
}

/// Gives a name feature its parts and its formula, and the view the parameter that the formula computes.
HRESULT CreateParts(VYXISpecObject& name, VYXISpecObject& view, const VYXIContainer_var& container) {
  const VYXIHuxParmFactory_var parameters(container);
  VYX_REQUIRE_HANDLE(parameters);
  const VYXIHuxRelationFactory_var relations(parameters);
  VYX_REQUIRE_HANDLE(relations);

  VYXList<VYXIHuxParm_var> inputs;
  inputs.Reserve(std::size(kParts));
  for (const auto& part : kParts) {
    inputs.Append(parameters->CreateString(part.literal, part.placeholder));
    // The list counts from 1, so the index equal to the size is the parameter appended just above.
    VYX_PROPAGATE(Hold(name, part.attribute, inputs[inputs.Size()]));
  }
  const VYXIHuxParm_var displayed = parameters->CreateString("Name", {});
  VYX_PROPAGATE(Hold(view, "Name", displayed));

  // The plain formula is a starting point; l_UpdateViewName gives sections theirs.
  const VYXIHuxRelationExp_var formula(
      relations->CreateFormula("r1", "c1", "f1", displayed, inputs, kPlainNameFormula));
  VYX_REQUIRE_HANDLE(formula);
  formula->SetTrigger(VYXIHuxRelationExp::Trigger::InputChange);
  const VYXIKweActivable_var activable(formula);
  VYX_REQUIRE_HANDLE(activable);
  activable->SetActivationState(VYXIKweActivable::kActive);
  return Hold(name, "Formula", formula);
}

// Confirms that the features can be found again through their attributes. This works only before
// the first values are written, since the parts are compared with their placeholders.
bool ReadsBack(const VYXISpecObject& name, const VYXISpecObject& view) {
  const auto holdsPlaceholder = [&](const auto& part) {
    return VYXJovFormulaToolbox::GetStringInParam(Held(name, part.attribute)) == part.placeholder;
  };
  return std::ranges::all_of(kParts, holdsPlaceholder) && Held(name, "Formula") && Held(view, "ViewName") &&
         Held(view, "Name");
}

/// Puts the new prefix wherever the former one stands. Where there was none, only an empty prefix takes it.
void SubstitutePrefix(ViewNameValues& values, const VYXUnicodeString& former, const VYXUnicodeString& prefix) {
  // An empty text cannot be searched for, hence the separate case. Otherwise former "Front view"
  // and new "Vue de face" turn a suffix " (Front view)" into " (Vue de face)". Equal prefixes
  // change nothing, so updates can be repeated.
  if (former.IsEmpty()) {
    if (values.prefix.IsEmpty()) values.prefix = prefix;
  } else if (former != prefix) {
    for (VYXUnicodeString* part : {&values.prefix, &values.ident, &values.suffix}) part->ReplaceAll(former, prefix);
  }
}

}  // namespace

HRESULT VYXJovViewNameOwnerAdapter::CreateViewName(VYXIViewName_var& name) { return l_CreateViewName(name); }

HRESULT VYXJovViewNameOwnerAdapter::UpdateViewName() { return l_UpdateViewName(); }

HRESULT VYXJovViewNameOwnerAdapter::l_CreateViewName(VYXIViewName_var& result) {
  // A second call makes no second name: the existing one is handed back with S_FALSE and is not
  // updated.
  if (const VYXIViewName_var existing = GetViewName()) {
    result = existing;
    return S_FALSE;
  }

  const VYXISpecObject_var view(this);
  VYX_REQUIRE_HANDLE(view);
  const VYXIContainer_var container = view->GetFeatContainer();
  VYX_REQUIRE_HANDLE(container);
  VYXISpecObject_var feature;
  VYXXebSUHandler("ViewName", kVYXDraftCatalog).Instantiate(feature, container);
  const VYXIViewName_var name(feature);
  VYX_REQUIRE_HANDLE(name);

  feature->SetString(VYXKeySetDraftCatalog::GetKeyViewNamePrefixRef(), {});
  int version = 0;
  VYX_REQUIRE(SUCCEEDED(Toolbox::GetStandardVersion(this, version)) && IsNamingVersion(version));
  // The version must be stored before UpdateViewName runs below, because FindPrefix reads it back
  // through GetViewNameVersion.
  feature->SetInteger(VYXKeySetDraftCatalog::GetKeyViewNamestandardVersion(), version);
  VYX_PROPAGATE(CreateParts(*feature, *view, container));
  VYX_PROPAGATE(Hold(*view, "ViewName", feature));
  if (!AssertBool(ReadsBack(*feature, *view), __FILE__, __LINE__, "")) return E_UNEXPECTED;
  result = name;

  ViewNameValues values;
  VYXUnicodeString reference;
  DefineViewNameValuesAtCreationTime(values.prefix, values.ident, values.suffix, values.formula, reference);
  VYX_REQUIRE_OK(values.WriteTo(this));
  VYX_REQUIRE_OK(Toolbox::SetSubstitutionPrefixRefInViewName(this, reference, nullptr));
  VYX_REQUIRE_OK(UpdateViewName());
  return S_OK;
}

HRESULT VYXJovViewNameOwnerAdapter::l_UpdateViewName() {
  VYX_REQUIRE_HANDLE(GetViewName());
  const VYXIView_var view(this);
  VYX_REQUIRE_HANDLE(view);
  const VYXDrwViewType type = view->GetViewType();

  // For these types the whole text sits in the prefix and the formula "a1" shows just that, with
  // no ident and no catalog lookup.
  for (const auto& [fixedType, text] : kFixedNames) {
    if (type != fixedType) continue;
    VYX_REQUIRE_OK(Toolbox::SetSubstitutionPrefixRefInViewName(this, text, nullptr));
    VYX_REQUIRE_OK(Toolbox::SetViewName(this, text, {}, {}, "a1"));
    return S_OK;
  }

  VYXUnicodeString prefix;
  unsigned char translated = 1;
  VYX_PROPAGATE(FindPrefix(prefix, translated));

  VYXUnicodeString formerPrefix;
  ViewNameValues values;
  VYX_REQUIRE_OK(Toolbox::GetSubstitutionPrefixRefInViewName(this, formerPrefix, nullptr));
  VYX_REQUIRE_OK(values.ReadFrom(this));
  // The former reference has to be read before it is overwritten below; otherwise the old prefix
  // could not be found in the parts.
  SubstitutePrefix(values, formerPrefix, prefix);
  VYX_REQUIRE_OK(Toolbox::SetSubstitutionPrefixRefInViewName(this, prefix, &translated));
  VYX_REQUIRE_OK(values.WriteTo(this));

  const char* formula = IsSection(type) ? kSectionFormula : kPlainNameFormula;
  // An ident that is already set is kept, so names do not shift when other views come or go. The
  // second write is needed when the ident is missing or the type calls for another formula.
  const bool lacksIdent = HasIdent(type) && values.ident.IsEmpty();
  if (!lacksIdent && values.formula == formula) return S_OK;
  values.formula = formula;
  if (lacksIdent) VYX_REQUIRE_OK(GetIdentAtUpdate(values.ident));
  VYX_REQUIRE_OK(values.WriteTo(this));
  return S_OK;
}

/// The prefix that the view's type and naming version call for. `translated` is cleared when the standard gives it.
HRESULT VYXJovViewNameOwnerAdapter::FindPrefix(VYXUnicodeString& prefix, unsigned char& translated) {
  VYXDrwViewType type = Untyped;
  VYX_REQUIRE(SUCCEEDED(GetRequiredViewTypeForNLS(type)) && type != Untyped);
  int version = 0;
  VYX_REQUIRE(SUCCEEDED(GetViewNameVersion(version)) && IsNamingVersion(version));
  const char* catalogKey = Toolbox::GetKeyForNls(type);
  VYX_REQUIRE_POINTER(catalogKey);

  if (version == Toolbox::kStandardNaming) {
    const VYXIDftElementWithStandard_var element(this);
    VYX_REQUIRE_HANDLE(element);
    const VYXIDrwStandard_var standard = DrawingStandardOf(*element);
    VYX_REQUIRE_HANDLE(standard);
    const HRESULT found = Toolbox::GetViewNameValueFromStandard(standard, Toolbox::GetKeyForStandard(type), prefix);
    VYX_REQUIRE_OK(found);
    translated = found == S_FALSE ? 1 : 0;
  }
  // The flag still has its incoming value here when the version is not the standard one;
  // l_UpdateViewName passes 1, which leads to the message catalog.
  if (translated) VYX_REQUIRE_OK(Toolbox::GetViewNameValueFromNLS(version, catalogKey, prefix));
  return S_OK;
}

VYXIHuxParm_var VYXJovViewNameOwnerAdapter::GetViewNameAsLiteral() {
  const VYXISpecAttrAccess_var view(this);
  VYX_REQUIRE_HANDLE(view, nullptr);
  return Held(*view, "Name");
}

HRESULT VYXJovViewNameOwnerAdapter::GetViewNameVersion(int& version) {
  version = Toolbox::kOldNaming;
  // In a replay that asks for old names, the version stored in the name is ignored.
  if (Toolbox::IsOldViewNameAskedInRecord()) return S_OK;
  const VYXISpecAttrAccess_var name(GetViewName());
  VYX_REQUIRE_HANDLE(name);
  const VYXAttrKey key = name->GetAttrKey("standardVersion");
  VYX_REQUIRE_HANDLE(key);
  version = name->GetInteger(key);
  return S_OK;
}

HRESULT VYXJovViewNameOwnerAdapter::GetIdentAtUpdate(VYXUnicodeString& ident) {
  const VYXIView_var view(this);
  VYX_REQUIRE_HANDLE(view);
  const VYXISheet_var sheet = view->GetSheet();
  // A view that is not on a sheet has no drawing to search, so its ident stays as it is and a
  // later update can fill it in.
  if (!sheet) return S_OK;
  const VYXIDrawing_var drawing = sheet->GetDrawing();
  VYX_REQUIRE_HANDLE(drawing);
  VYX_REQUIRE_OK(Toolbox::GetFirstFreeViewIdent(drawing, ident));
  return S_OK;
}

HRESULT VYXJovViewNameOwnerAdapter::GetRequiredViewTypeForNLS(VYXDrwViewType& type) {
  const VYXIView_var view(this);
  VYX_REQUIRE_HANDLE(view);
  type = view->GetViewType();
  return S_OK;
}
