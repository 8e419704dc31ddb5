#include "FeatureEdits.h"

#include <LifeCycleObject.h>
#include <VYXDocumentServices.h>
#include <VYXIHuxParmFactory.h>
#include <VYXIHuxRelation.h>
#include <VYXKeySetDraftCatalog.h>
#include <VYXSpecObjServices.h>
#include <VYXXebSUHandler.h>

#include <bit>
#include <climits>
#include <limits>

namespace {

using Feature = VYXISpecObject_var;
using Features = VYXListValVYXISpecObject_var;
using Parameters = VYXList<VYXIHuxParm_var>;
using enum VYXAttrKind;

constexpr const char* kCatalog = "RoundTrip.feat";

/// A type that declares an attribute of every kind, most with a value that its features read until they write their
/// own. Its instances get instances of its own of the components in "Parts".
const VYXStartUpRegistration kTripFeature({
    .catalog = kCatalog,
    .name = "TripFeature",
    .attributes = {{VYXISpecAttrKey::Intern("Flag", Boolean), true},
                   {VYXISpecAttrKey::Intern("Count", Integer), 7},
                   {VYXISpecAttrKey::Intern("Length", Double), std::bit_cast<double>(0xfff4'0000'0000'0001ULL)},
                   {VYXISpecAttrKey::Intern("Label", String), VYXUnicodeString("start \\0")},
                   {VYXISpecAttrKey::Intern("Part", Component)},
                   {VYXISpecAttrKey::Intern("Target", Link)},
                   {VYXISpecAttrKey::Intern("Samples", List, Double)},
                   {VYXISpecAttrKey::Intern("Parts", List, Component)},
                   {VYXISpecAttrKey::Intern("Targets", List, Link)}},
    .instantiatedLists = {"Parts"},
});
/// Of the same attributes, but not of the same type.
const VYXStartUpRegistration kTripPart({.catalog = kCatalog, .name = "TripPart", .superType = "TripFeature"});

/// The types of features that the edits create, and on which they write anything: those of the application have no
/// behaviour of their own.
constexpr struct {
  const char* name;
  const char* catalog;
} kTypes[] = {
    {"TripFeature", kCatalog},
    {"TripPart", kCatalog},
    {"DftArrow", kVYXDraftCatalog},
    {"DrwTable", kVYXDraftCatalog},
};

bool IsOwn(const Feature& feature) {
  return std::ranges::any_of(kTypes,
                             [&](const auto& type) { return std::string_view(feature->GetType()) == type.name; });
}

// Values that a file must carry as they are.

std::string EveryByte() {
  std::string bytes;
  for (int byte = 1; byte <= UCHAR_MAX; ++byte) bytes += static_cast<char>(byte);
  return bytes;
}

const std::string kTexts[] = {
    "",
    "plain",
    "  spaced  out  ",
    "back\\slash",
    "\\0",
    "\\",
    std::string(1, '\0'),
    std::string("a\0b\0", 4),
    "\x01\x02\x1f",
    "tab\tline\nreturn\r",
    "\r\n",
    "\x7f",
    "\xff\xfe",
    "\xc3",                  // a character cut short
    "\xed\xa0\x80",          // a surrogate
    "\xc0\x80",              // an overlong zero
    "\xf4\x90\x80\x80",      // beyond U+10FFFF
    "\xef\xbf\xbe",          // U+FFFE, which XML has no character for
    "\xc2\x85\xe2\x80\xa8",  // next line, line separator
    "\xc3\xa9\xe4\xb8\xad\xf0\x9f\x98\x80",
    "<&>\"'",
    "]]>",
    "&#1;&amp;",
    EveryByte(),
};

/// Names of added attributes: the start-up's own, for a clash, and some that are hard to write.
const std::string kAttributeNames[] = {
    "x",     "x",        "y",   "z",   "Label", "Count", "Parts",
    "Value", "",         " ",   "a b", "\x01",  "a\\0",  std::string(1, '\0'),
    "\xff",  "\xc3\xa9", "<&>",
};

/// A few names, each added as several kinds: an instance and a feature of its chain often add one name, and at times
/// as two kinds, which the feature modeler refuses.
const char* const kSharedNames[] = {"x", "y", "z"};
constexpr VYXAttrKind kSharedKinds[] = {Boolean, Integer, Double, String};

/// The kinds that exist, and some that do not.
constexpr struct {
  VYXAttrKind kind, itemKind = None;
} kKinds[] = {
    {Boolean},      {Integer},         {Double},     {String},       {Component},  {Link},
    {List, Double}, {List, Component}, {List, Link}, {List, String}, {List, List}, {Double, Double},
};

constexpr std::uint64_t kDoubleBits[] = {
    0x0000'0000'0000'0000, 0x8000'0000'0000'0000,  // signed zeros
    0x7ff0'0000'0000'0000, 0xfff0'0000'0000'0000,  // infinities
    0x7ff8'0000'0000'0000, 0xfff8'0000'0000'0000,  // quiet NaNs
    0xfffc'1878'5232'5d7f, 0x7ff0'0000'0000'0001,  // a NaN with a payload, a signalling one
    0x0000'0000'0000'0001, 0x800f'ffff'ffff'ffff,  // denormals
    0x0010'0000'0000'0000, 0x7fef'ffff'ffff'ffff,  // the least normal, the largest
    0x3fb9'9999'9999'999a, 0x3fd5'5555'5555'5555,  // 0.1, 1/3
};

double AnyDouble(Random& random) {
  if (random.OneIn(4)) return static_cast<double>(random.Below(2001)) / 8 - 125;
  const std::uint64_t bits =
      random.OneIn(3) ? random.Below(std::numeric_limits<std::uint64_t>::max()) : random.Among(kDoubleBits);
  return std::bit_cast<double>(bits);
}

int AnyInteger(Random& random) {
  return random.Among({0, 1, -1, INT_MIN, INT_MAX, static_cast<int>(random.Below(1000)) - 500});
}

VYXUnicodeString AnyText(Random& random) { return random.Among(kTexts); }

/// Most features are not given a name.
VYXUnicodeString AnyName(Random& random) { return random.OneIn(3) ? AnyText(random) : VYXUnicodeString(); }

// Choosing.

template <class Interface>
VYXHandle<Interface> As(const VYXBaseUnknown_var& object) {
  const VYXHandle<Interface> answer(object);
  return answer ? answer : throw NothingToChoose();
}

VYXIContainer_var AnyContainer(Random& random, const VYXDocument_var& document) {
  return random.Among(document->ListContainers());
}

VYXDocument_var AnyDocument(FeatureBench& b) { return b.random.Among(b.documents); }

/// Those of the document that answer the interface.
Features FeaturesIn(const VYXDocument_var& document, const IID& iid = IID_VYXISpecObject) {
  Features features;
  for (const VYXIContainer_var& container : document->ListContainers()) {
    for (const Feature feature : container->GetMembers(iid)) features.Append(feature);
  }
  return features;
}

Features OwnFeaturesIn(const VYXDocument_var& document) {
  Features own;
  for (const Feature& feature : FeaturesIn(document)) {
    if (IsOwn(feature)) own.Append(feature);
  }
  return own;
}

Feature AnyOwn(Random& random, const VYXDocument_var& document) { return random.Among(OwnFeaturesIn(document)); }

/// Mostly one of the edits' types, else any feature, of a drawing too, which then gets attributes of names that the
/// library does not know.
Feature AnyFeature(FeatureBench& b) {
  return b.random.OneIn(5) ? b.random.Among(FeaturesIn(b.document)) : AnyOwn(b.random, b.document);
}

/// Those of the edits' types whose chain of instances leads into another document, up or down: instances of a feature
/// there, and features with an instance there.
Features FeaturesOfChainsAbroad(const VYXDocument_var& document) {
  const auto elsewhere = [&](const Feature& other) {
    return VYXSpecIsAStartUp(other) != S_OK && VYXILinkableObject_var(other)->GetDocument() != document;
  };
  Features abroad;
  for (const Feature& feature : OwnFeaturesIn(document)) {
    if (elsewhere(feature->GetReference()) ||
        std::ranges::any_of(VYXSpecObjServices::ListInstances(feature), elsewhere))
      abroad.Append(feature);
  }
  return abroad;
}

/// Mostly one of those.
Feature AnyFeatureOfAChainAbroad(FeatureBench& b) {
  const Features abroad = FeaturesOfChainsAbroad(b.document);
  return abroad.IsEmpty() || b.random.OneIn(4) ? AnyFeature(b) : b.random.Among(abroad);
}

/// Whether the edits added the attribute to the feature, or to one that it reads through.
bool IsAdded(const Feature& feature, VYXAttrKey key) {
  return !feature->GetStartUp()->HasAttribute(key) &&
         std::ranges::find(kAttributeNames, key->GetName().Utf8()) != std::end(kAttributeNames);
}

// A formula computes again when its document opens, as when an input's value changes. So what an edit does to a
// parameter that a formula holds, other than to give an input another value, or a cycle of formulas, would not last
// past the opening, by design: the edits leave those parameters and formulas alone, and make no cycle.

/// Whether a formula holds the feature as its output, or as one of its inputs.
bool IsHeldByFormula(const Feature& feature, const char* role) {
  return !feature->ListPointingObjects(IID_VYXIHuxRelation, role).IsEmpty();
}

bool IsTiedToFormula(const Feature& feature) {
  return VYXIHuxRelation_var(feature) || IsHeldByFormula(feature, "Output") || IsHeldByFormula(feature, "Inputs");
}

/// Of a feature of the edits' types any attribute; of another feature, one that the edits added. Only those that the
/// feature has a value of its own of, when asked.
std::pair<Feature, VYXAttrKey> AnyAttribute(FeatureBench& b, bool valued = false) {
  const bool own = !b.random.OneIn(5);
  std::vector<std::pair<Feature, VYXAttrKey>> attributes;
  for (const Feature& feature : FeaturesIn(b.document)) {
    if (IsOwn(feature) != own || IsTiedToFormula(feature)) continue;
    for (const VYXAttrKey key : feature->ListAttrKeys()) {
      if ((own || IsAdded(feature, key)) && (!valued || feature->IsLocallyValuated(key)))
        attributes.emplace_back(feature, key);
    }
  }
  return b.random.Among(attributes);
}

/// A feature that can become a component of the owner: of the edits' types, of its document, and without a father.
Feature AnyFreeComponent(FeatureBench& b, const Feature& owner) {
  Features free;
  for (const Feature& feature : OwnFeaturesIn(b.document)) {
    if (!feature->GetFather() && feature != owner) free.Append(feature);
  }
  return b.random.Among(free);
}

Feature AnyTarget(FeatureBench& b) { return b.random.Among(FeaturesIn(AnyDocument(b))); }

Feature AnyHeld(FeatureBench& b, const Feature& owner, VYXAttrKey key) {
  return key->HoldsComponents() ? AnyFreeComponent(b, owner) : AnyTarget(b);
}

/// The parameters that the edits made: those without a father.
Parameters FreeParameters(const VYXDocument_var& document) {
  Parameters parameters;
  for (const Feature& parameter : FeaturesIn(document, IID_VYXIHuxParm)) {
    if (!parameter->GetFather()) parameters.Append(VYXIHuxParm_var(parameter));
  }
  return parameters;
}

/// Those that no formula gives its value.
Parameters UndrivenParameters(const VYXDocument_var& document) {
  Parameters parameters;
  for (const VYXIHuxParm_var& parameter : FreeParameters(document)) {
    if (!IsHeldByFormula(parameter, "Output")) parameters.Append(parameter);
  }
  return parameters;
}

/// Two, other than the output, of those that the edits made, or else a new one; the body need not use both.
Parameters AnyInputs(FeatureBench& b, const VYXIHuxParm_var& output, const VYXIHuxParmFactory_var& factory) {
  Parameters others;
  for (const VYXIHuxParm_var& parameter : UndrivenParameters(b.document)) {
    if (parameter != output) others.Append(parameter);
  }
  if (others.IsEmpty()) {
    const VYXUnicodeString name = AnyText(b.random);
    others.Append(factory->CreateReal(name, AnyDouble(b.random)));
  }
  return {b.random.Among(others), b.random.Among(others)};
}

VYXUnicodeString AnyBody(FeatureBench& b) { return b.random.Among({"a1", "a2 + 1", "a1 + a2", "\"x\" + a1"}); }

// Features and references.

void CreateFeature(FeatureBench& b) {
  const auto& type = b.random.Among(kTypes);
  const VYXIContainer_var container = AnyContainer(b.random, b.document);
  VYXISpecObject_var feature;
  VYXXebSUHandler(type.name, type.catalog).Instantiate(feature, container, AnyName(b.random));
}

/// Of a feature of this document or of another one.
void Instantiate(FeatureBench& b) {
  const Feature reference = AnyOwn(b.random, AnyDocument(b));
  const VYXIContainer_var container = AnyContainer(b.random, b.document);
  reference->Instantiate(container, AnyName(b.random));
}

/// Of a feature of another document, mostly of one that has instances here already: many instances of few features
/// make chains across the documents that edits often meet at both ends.
void InstantiateFromAnotherDocument(FeatureBench& b) {
  std::vector<VYXDocument_var> others;
  for (const VYXDocument_var& document : b.documents) {
    if (document != b.document) others.push_back(document);
  }
  const VYXDocument_var other = b.random.Among(others);
  Features referenced;
  for (const Feature& feature : OwnFeaturesIn(other)) {
    const auto here = [&](const Feature& instance) {
      return VYXILinkableObject_var(instance)->GetDocument() == b.document;
    };
    if (std::ranges::any_of(VYXSpecObjServices::ListInstances(feature), here)) referenced.Append(feature);
  }
  const Feature reference =
      referenced.IsEmpty() || b.random.OneIn(3) ? AnyOwn(b.random, other) : b.random.Among(referenced);
  const VYXIContainer_var container = AnyContainer(b.random, b.document);
  reference->Instantiate(container, AnyName(b.random));
}

/// An instance of an instance, in another document, of a feature of this one; at times with an instance of its own.
/// It reads what the feature holds through the other document.
void InstantiateThroughAnotherDocument(FeatureBench& b) {
  const Feature feature = AnyOwn(b.random, b.document);
  std::vector<VYXDocument_var> others;
  for (const VYXDocument_var& document : b.documents) {
    if (document != b.document) others.push_back(document);
  }
  const VYXIContainer_var abroad = AnyContainer(b.random, b.random.Among(others));
  const Feature passed = feature->Instantiate(abroad, AnyName(b.random));
  const VYXIContainer_var here = AnyContainer(b.random, b.document);
  const Feature instance = passed ? passed->Instantiate(here, AnyName(b.random)) : nullptr;
  if (!instance || b.random.OneIn(2)) return;
  const VYXIContainer_var below = AnyContainer(b.random, b.document);
  instance->Instantiate(below, AnyName(b.random));
}

/// Mostly on a feature of the same type, of this document or of another one.
void Plug(FeatureBench& b) {
  const Feature instance = AnyOwn(b.random, b.document);
  Features sameType;
  for (const Feature& feature : OwnFeaturesIn(AnyDocument(b))) {
    if (std::string_view(feature->GetType()) == instance->GetType() && feature != instance) sameType.Append(feature);
  }
  const Feature reference = b.random.OneIn(6)   ? instance->GetStartUp()
                            : b.random.OneIn(6) ? AnyOwn(b.random, AnyDocument(b))
                                                : b.random.Among(sameType);
  if (b.random.OneIn(2)) {
    VYXSpecObjServices::PlugInstanceToReference(instance, reference);
  } else {
    VYXSpecObjServices::ChangeReference(instance, reference);
  }
}

void Rename(FeatureBench& b) { AnyOwn(b.random, b.document)->SetName(AnyText(b.random)); }

void Delete(FeatureBench& b) {
  const Feature feature = AnyOwn(b.random, b.document);
  if (IsTiedToFormula(feature)) return;
  if (b.random.OneIn(3)) {
    const Feature other = AnyOwn(b.random, b.document);
    if (!IsTiedToFormula(other)) VYXSpecObjServices::RemoveAll({feature, other});
  } else if (const Feature father = feature->GetFather(); father && b.random.OneIn(2)) {
    father->Remove(feature);
  } else {
    As<LifeCycleObject>(feature)->remove();
  }
}

// Attributes.

/// Of a name and kind of its own, or of one that an instance of the feature, or another feature, added: a user adds
/// the same attribute to several features.
void AddAttribute(FeatureBench& b) {
  const Feature feature = AnyFeature(b);
  if (b.random.OneIn(2)) {
    const auto& [kind, itemKind] = b.random.Among(kKinds);
    feature->AddAttribute(b.random.Among(kAttributeNames), kind, itemKind);
    return;
  }
  const Features instances = VYXSpecObjServices::ListInstances(feature);
  const Feature other = !instances.IsEmpty() && b.random.OneIn(2) ? b.random.Among(instances) : AnyFeature(b);
  VYXList<VYXAttrKey> added;
  for (const VYXAttrKey key : other->ListAttrKeys()) {
    if (IsAdded(other, key)) added.Append(key);
  }
  const VYXAttrKey key = b.random.Among(added);
  feature->AddAttribute(key->GetName().Utf8(), key->GetKind(), key->GetItemKind());
}

/// A value of the attribute's kind, which is a boolean, an integer, a double or a text.
void WriteValue(FeatureBench& b, const Feature& feature, VYXAttrKey key) {
  switch (key->GetKind()) {
    case Boolean:
      feature->SetBoolean(key, b.random.OneIn(2));
      break;
    case Integer:
      feature->SetInteger(key, AnyInteger(b.random));
      break;
    case Double:
      feature->SetDouble(key, AnyDouble(b.random));
      break;
    default:
      feature->SetString(key, AnyText(b.random));
  }
}

/// Of one of the shared names and kinds, mostly with a value.
void AddSharedAttribute(FeatureBench& b) {
  const Feature feature = AnyFeatureOfAChainAbroad(b);
  const char* name = b.random.Among(kSharedNames);
  const VYXAttrKind kind = b.random.Among(kSharedKinds);
  const VYXAttrKey key = feature->AddAttribute(name, kind);
  if (key == nullptr || b.random.OneIn(4)) return;
  WriteValue(b, feature, key);
}

/// Each of the shared names, of a kind chosen for each, to every feature of a chain that leads into another document
/// which lacks it, as a user adds attributes to several features.
void AddSharedAttributesAlongChains(FeatureBench& b) {
  const Features features = FeaturesOfChainsAbroad(b.document);
  for (const char* name : kSharedNames) {
    const VYXAttrKind kind = b.random.Among(kSharedKinds);
    for (const Feature& feature : features) feature->AddAttribute(name, kind);
  }
}

void WriteList(FeatureBench& b, const Feature& feature, VYXAttrKey key) {
  const auto size = static_cast<std::size_t>(feature->GetListSize(key));
  const auto position = static_cast<int>(b.random.Below(size + 2));
  if (key->GetItemKind() == Double) {
    feature->SetDouble(key, AnyDouble(b.random), position);
    return;
  }
  switch (b.random.Below(3)) {
    case 0:
      feature->InsertSpecObject(key, AnyHeld(b, feature, key), position);
      break;
    case 1:
      feature->SetSpecObject(key, AnyHeld(b, feature, key), position);
      break;
    default:
      feature->RemovePosition(key, position);
  }
}

void Write(FeatureBench& b) {
  const auto [feature, key] = AnyAttribute(b);
  switch (key->GetKind()) {
    case Boolean:
    case Integer:
    case Double:
    case String:
      WriteValue(b, feature, key);
      break;
    case List:
      WriteList(b, feature, key);
      break;
    default:
      feature->SetSpecObject(key, b.random.OneIn(4) ? nullptr : AnyHeld(b, feature, key));
  }
}

/// Gives a component attribute a value of a shape that is easily lost: one component, none, or a list that is empty
/// but valued, or holds one.
void ShapeComponents(FeatureBench& b) {
  const Feature feature = AnyOwn(b.random, b.document);
  VYXList<VYXAttrKey> keys;
  for (const VYXAttrKey key : feature->ListAttrKeys()) {
    if (key->HoldsComponents()) keys.Append(key);
  }
  const VYXAttrKey key = b.random.Among(keys);
  if (!key->IsList()) {
    feature->SetSpecObject(key, b.random.OneIn(3) ? nullptr : AnyFreeComponent(b, feature));
    return;
  }
  if (!feature->IsLocallyValuated(key) && feature->InsertSpecObject(key, AnyFreeComponent(b, feature), 0) != S_OK)
    return;
  while (feature->GetListSize(key) > 0) feature->RemovePosition(key, 1);
  if (b.random.OneIn(2)) feature->InsertSpecObject(key, AnyFreeComponent(b, feature), 0);
}

void Unset(FeatureBench& b) {
  const auto [feature, key] = AnyAttribute(b, /*valued=*/true);
  feature->Unset(key);
}

// Containers.

void CreateContainer(FeatureBench& b) {
  static const std::string kNames[] = {
      "Notes", "Notes", "VYXGEO3D", std::string(1, '\0'), std::string("\0Notes", 6), "", " ",
      "a\\b",  "\x01",  "\xff",     "\xc3\xa9",
  };
  const VYXIContainer_var above =
      b.random.OneIn(3) ? b.document->GetCompoundContainer() : AnyContainer(b.random, b.document);
  const std::string& name = b.random.Among(kNames);
  As<VYXIFactoryOfContainers>(above)->CreateContainer(name, b.random.Among({"", "VYXFeatCont"}));
}

// Parameters and formulas.

void AddParameter(FeatureBench& b) {
  const auto parameters = As<VYXIHuxParmFactory>(AnyContainer(b.random, b.document));
  const VYXUnicodeString name = AnyText(b.random);
  switch (b.random.Below(4)) {
    case 0:
      parameters->CreateReal(name, AnyDouble(b.random));
      break;
    case 1:
      parameters->CreateLength(name, AnyDouble(b.random));
      break;
    case 2:
      parameters->CreateAngle(name, AnyDouble(b.random));
      break;
    default:
      parameters->CreateString(name, AnyText(b.random));
  }
}

void Valuate(FeatureBench& b) {
  const VYXIHuxParm_var parameter = b.random.Among(UndrivenParameters(b.document));
  switch (b.random.Below(3)) {
    case 0:
      parameter->Valuate(AnyDouble(b.random));
      break;
    case 1:
      parameter->Valuate(AnyInteger(b.random));
      break;
    default:
      parameter->Valuate(AnyText(b.random));
  }
}

/// Of a parameter that the edits made or of a new one.
void AddFormula(FeatureBench& b) {
  const VYXIContainer_var container = AnyContainer(b.random, b.document);
  const auto parameters = As<VYXIHuxParmFactory>(container);
  Parameters free;
  for (const VYXIHuxParm_var& parameter : FreeParameters(b.document)) {
    if (!IsTiedToFormula(parameter)) free.Append(parameter);
  }
  VYXIHuxParm_var output;
  if (!free.IsEmpty() && b.random.OneIn(2)) {
    output = b.random.Among(free);
  } else {
    const VYXUnicodeString name = AnyText(b.random);
    output = b.random.OneIn(2) ? parameters->CreateString(name, AnyText(b.random))
                               : parameters->CreateReal(name, AnyDouble(b.random));
  }
  const Parameters inputs = AnyInputs(b, output, parameters);
  const VYXUnicodeString name = AnyText(b.random);
  const VYXUnicodeString comment = AnyText(b.random);
  As<VYXIHuxRelationFactory>(container)->CreateFormula(name, comment, "", output, inputs, AnyBody(b));
}

/// Of those that the edits made: the library's own, such as a view's name, follow rules of their own.
void RedefineFormula(FeatureBench& b) {
  Features formulas;
  for (const Feature& formula : FeaturesIn(b.document, IID_VYXIHuxRelationExp)) {
    if (!formula->GetFather()) formulas.Append(formula);
  }
  const auto formula = As<VYXIHuxRelationExp>(b.random.Among(formulas));
  const Parameters inputs = AnyInputs(b, nullptr, As<VYXIHuxParmFactory>(VYXGetContainerOf(formula)));
  formula->Redefine(inputs, AnyBody(b));
}

const FeatureEdit kEdits[] = {
    {"create a feature", CreateFeature, 6},
    {"instantiate a feature", Instantiate, 5},
    {"instantiate through another document", InstantiateThroughAnotherDocument, 2},
    {"plug an instance", Plug, 4},
    {"rename a feature", Rename, 2},
    {"delete a feature", Delete, 2},
    {"add an attribute", AddAttribute, 8},
    {"add an attribute of a shared name", AddSharedAttribute, 6},
    {"add the shared attributes along chains", AddSharedAttributesAlongChains, 6},
    {"write an attribute", Write, 14},
    {"shape components", ShapeComponents, 3},
    {"unset an attribute", Unset, 5},
    {"create a container", CreateContainer, 2},
    {"add a parameter", AddParameter, 4},
    {"valuate a parameter", Valuate, 3},
    {"add a formula", AddFormula, 3},
    {"redefine a formula", RedefineFormula, 2},
};

/// Mostly those that make chains across the documents and give their features the shared names.
const FeatureEdit kEditsOutsideTheHistory[] = {
    {"create a feature", CreateFeature, 2},
    {"instantiate a feature of another document", InstantiateFromAnotherDocument, 4},
    {"plug an instance", Plug, 2},
    {"delete a feature", Delete, 2},
    {"add an attribute of a shared name", AddSharedAttribute, 10},
    {"add the shared attributes along chains", AddSharedAttributesAlongChains, 10},
    {"write an attribute", Write, 2},
    {"shape components", ShapeComponents, 1},
    {"unset an attribute", Unset, 1},
};

}  // namespace

std::span<const FeatureEdit> AllFeatureEdits() { return kEdits; }

const FeatureEdit& ChooseFeatureEdit(Random& random) { return ChooseAmong(AllFeatureEdits(), random); }

std::span<const FeatureEdit> AllEditsOutsideTheHistory() { return kEditsOutsideTheHistory; }

const FeatureEdit& ChooseEditOutsideTheHistory(Random& random) {
  return ChooseAmong(AllEditsOutsideTheHistory(), random);
}

void FurnishFeatures(Random& random, std::span<const VYXDocument_var> documents) {
  constexpr int kFeatures = 3;
  constexpr int kInstancesAbroad = 2;
  const auto furnish = [&](int count, void (*apply)(FeatureBench&)) {
    const FeatureEdit edit{"furnish", apply, 1};
    for (const VYXDocument_var& document : documents) {
      FeatureBench bench{random, document, documents};
      for (int made = 0; made < count; ++made) edit.TryOn(bench);
    }
  };
  furnish(kFeatures, CreateFeature);
  furnish(kInstancesAbroad, InstantiateFromAnotherDocument);
}

VYXDocument_var NewPlainDocument(Random& random) {
  using namespace std::string_view_literals;
  const VYXDocument_var document =
      VYXDocumentServices::New(random.Among({"VYXPart"sv, "Notes"sv, "VYXDrawing"sv, "\0Notes"sv, "\x01"sv}));
  if (!document) return nullptr;
  As<VYXIFactoryOfContainers>(document->GetCompoundContainer())->CreateContainer("Notes", "VYXFeatCont");
  return document;
}
