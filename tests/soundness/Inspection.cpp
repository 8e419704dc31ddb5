/*
 * Checks open documents against the rules of their model through GoogleTest expectations, and
 * turns them into texts or snapshots that can be compared. Appearance shows what the children of a
 * drawing answer through their interfaces, while Census describes a document as a save would keep
 * it, leaving out or rewriting what the save passes over. OwnModel instead holds handles to the
 * live features, so that it can foretell what deletions do to them and be compared within one
 * session. Holder, KeptReference and HowKept climb chains of references and rely on these ending,
 * which ExpectSoundChains checks; its result therefore has to be known before a census or a
 * snapshot is taken.
 */
#include "Inspection.h"

#include <VYXDrwCoordConverter.h>
#include <VYXI2DDitto.h>
#include <VYXI2DWFGeometry.h>
#include <VYXIAlias.h>
#include <VYXIDftElementWithStandard.h>
#include <VYXIDftSheetFormat.h>
#include <VYXIDftViewMakeUp.h>
#include <VYXIDftViewPositioning.h>
#include <VYXIDrwText.h>
#include <VYXIInstance.h>
#include <VYXIJovViewPositioningLink.h>
#include <VYXIView.h>
#include <VYXIWyvAppKeys.h>
#include <VYXIWyvUseEntity.h>
#include <VYXJovDittoServices.h>
#include <VYXJovViewBoxToolbox.h>
#include <VYXKeySetDraftCatalog.h>
#include <VYXLog.h>
#include <VYXMathPlane.h>
#include <VYXSpecObjServices.h>
#include <gtest/gtest.h>

#include <bit>
#include <charconv>

namespace {

using Feature = VYXISpecObject_var;
using Features = VYXListValVYXISpecObject_var;
using Keys = VYXKeySetDraftCatalog;

// The rules of the model.

void ExpectValidIndex(const Feature& owner, VYXAttrKey index, VYXAttrKey list) {
  // Positions count from 1: with a list of three, 1 to 3 pass while 0 and 4 fail. An empty list
  // fails whatever the index is.
  const int current = owner->GetInteger(index);
  EXPECT_TRUE(current >= 1 && current <= owner->GetListSize(list)) << owner->GetName() << " has the index " << current;
}

// The two lists of a sheet run in parallel: the make-up at a position must point to the view at
// the same position. The main view comes first and the background view second.
void ExpectSoundSheet(const Feature& sheet) {
  const Features views = sheet->GetSpecObjects(Keys::GetKeySheetViewList());
  const Features makeUps = sheet->GetSpecObjects(Keys::GetKeySheetViewMU());
  // A failed ASSERT leaves this function alone, so the loop never reads past the end of the
  // shorter list, and the caller goes on with its next sheet.
  ASSERT_EQ(views.Size(), makeUps.Size()) << sheet->GetName();
  for (int position = 1; position <= views.Size(); ++position) {
    EXPECT_TRUE(makeUps[position]->GetSpecObject(Keys::GetKeyViewMakeUpView()) == views[position])
        << sheet->GetName() << " has the wrong make-up at " << position;
  }
  // Guards the two fixed positions read below.
  ASSERT_GE(views.Size(), 2) << sheet->GetName();
  EXPECT_EQ(VYXIView_var(views[1])->GetViewType(), VYXDrwViewType::Main);
  EXPECT_EQ(VYXIView_var(views[2])->GetViewType(), VYXDrwViewType::Background);
  ExpectValidIndex(sheet, Keys::GetKeySheetCurrent_View(), Keys::GetKeySheetViewList());
}

// A link can be a handle that still exists while its feature is deleted, so each target is asked
// with IsNull instead of being compared with null.
void ExpectNoLinkToDeleted(const Feature& feature) {
  for (const VYXAttrKey key : feature->ListAttrKeys()) {
    // Values read through a reference are passed over here, since they belong to the feature that
    // holds them.
    if (!key->HoldsFeatures() || !feature->IsLocallyValuated(key)) continue;
    for (const Feature& target : feature->GetSpecObjects(key)) {
      EXPECT_FALSE(target->IsNull()) << feature->GetName() << " holds a deleted feature in " << key->GetName();
    }
  }
  EXPECT_FALSE(feature->GetReference()->IsNull()) << feature->GetName() << " is an instance of a deleted feature";
}

/// What has lost its father would stay in the file for ever, unseen.
void ExpectProperFather(const Feature& feature) {
  // With a father, one rule is left: a view must lie in a sheet. Without one, the kind of the
  // feature decides whether that is allowed.
  if (const Feature father = feature->GetFather()) {
    EXPECT_TRUE(!VYXAnswers(feature, IID_VYXIView) || VYXAnswers(father, IID_VYXISheet))
        << feature->GetName() << " lies in " << father->GetName();
    return;
  }
  // A detail in a container of this type may stand without a father, although other rules below
  // could ask for one.
  const bool isCopiedDetail =
      VYXAnswers(feature, IID_VYXI2DDetail) && VYXIsOfType(feature->GetFeatContainer(), "VYXDrwMirrorCont");
  const bool needsFather = VYXAnswers(feature, IID_VYXISheet) || VYXAnswers(feature, IID_VYXIView) ||
                           VYXAnswers(feature, IID_VYXIDftViewMakeUp) || VYXAnswers(feature, IID_VYXI2DDitto) ||
                           VYXAnswers(feature, IID_VYXI2DWFGeometry) || VYXAnswers(feature, IID_VYXIDrwText) ||
                           VYXAnswers(feature, IID_VYXIHuxParm);
  EXPECT_TRUE(isCopiedDetail || !needsFather) << feature->GetName() << " has no father";
}

// What is seen. Each function shows an object through one interface, if it answers it.

std::string ShowStandard(const VYXIDftElementWithStandard_var& element) {
  VYXIDftStandard_var standard;
  // Stays empty where the element is null or has no standard, so the line is still written, with
  // nothing after its label.
  VYXUnicodeString format;
  if (element) element->GetElementStandard(standard.Out());
  if (standard) standard->GetString("SheetFormat.Name", 1, format);
  return " default format " + format.Utf8();
}

std::string ShowViewsBox(const VYXIDrawing_var& drawing) {
  const VYXLogCapture muted;  // Not every standard has one.
  VYXIJovViewBox_var box;
  VYXJovViewBoxToolbox::CreateJovViewBoxParam(box.Out());
  VYXMathPlane top;
  // Where the standard gives no box, the plane stays as it was constructed and its origin is shown
  // all the same, so the text keeps its form for every drawing.
  if (SUCCEEDED(box->SetViewBoxFromStandard(drawing))) {
    VYXJovViewBoxToolbox::GetPlaneFromProjectionType(box, VYXDrwViewType::Top, top);
  }
  return VYXFormatText(" top at %g", top.GetOrigin().z);
}

std::string ShowKnowledge(const VYXIInstance_var& instance) {
  const VYXIType_var type = instance ? instance->GetType() : nullptr;
  if (!type) return "";
  std::string shown;
  for (const VYXAttributeInfos& attribute : type->GetAttributes()) {
    if (attribute.name == "SheetProjectionMethod") continue;  // Its first reading stores it.
    const VYXIValue_var value = instance->GetValue(attribute.name);
    if (value) shown += VYXFormatText(" %s=%s", attribute.name, value->AsString());
  }
  return shown;
}

std::string ShowKeys(const VYXIWyvAppKeys_var& object) {
  std::vector<VYXIWyvAppKey_var> keys;
  if (object) object->GetListOfKey(keys);
  std::string shown;
  for (const VYXIWyvAppKey_var& key : keys) {
    // A key whose value can't be had, or is null, adds nothing to the text.
    if (VYXIValue_var value; SUCCEEDED(object->GetValue(key, value)) && value)
      shown += " key " + value->AsString().Utf8();
  }
  return shown;
}

std::string ShowCorner(const VYXIView_var& view) {
  return view ? VYXFormatText(" corner at %g", VYXDrwCoordConverter(view).SheetToView(VYXMathPoint2D()).x) : "";
}

std::string ShowPaper(const VYXIDftSheetFormat_var& paper) {
  double width = 0, height = 0;
  return paper && SUCCEEDED(paper->GetSize(width, height)) ? VYXFormatText(" paper %gx%g", width, height) : "";
}

std::string ShowPlace(const VYXIDftViewPositioning_var& view) {
  if (!view) return "";
  const VYXIHuxParm_var scale = view->GetScaleParameter();
  return VYXFormatText(" at %g %g, %g rad, scale %s", view->GetOrigin().x, view->GetOrigin().y, view->GetAngle(),
                       scale ? scale->Show() : "none");
}

std::string ShowLink(const VYXIJovViewPositioningLink_var& link) {
  VYXBaseUnknown_var reference;
  return link && SUCCEEDED(link->GetReferenceView(reference)) ? " follows " + __VYXJovAliasName(reference).Utf8() : "";
}

std::string ShowUse(const VYXIWyvUseEntity_var& entity) {
  return entity ? VYXFormatText(" up to date %d, deletable %d", entity->IsUpToDate(), entity->CanDelete()) : "";
}

std::string ShowText(const VYXIDrwText_var& text) { return text ? " says " + text->GetDisplayedText().Utf8() : ""; }

std::string ShowLine(const VYXI2DLine_var& line) {
  return line ? VYXFormatText(" from %g to %g", line->GetStart().x, line->GetEnd().x) : "";
}

std::string ShowDitto(const VYXI2DDitto_var& ditto) {
  if (!ditto) return "";
  VYXIUnknownListImpl children;
  VYXJovDittoServices::GetDittoChildrenList(ditto, &children);
  return VYXFormatText(" shows %d children", children.Items().Size());
}

std::string ShowSheet(const VYXISheet_var& sheet) {
  if (!sheet) return "";
  return VYXFormatText(" scale %g, current %d, in %s of %s and %s", sheet->GetScale(), sheet->IsCurrent(),
                       __VYXJovAliasName(sheet->GetCurrentView()), __VYXJovAliasName(sheet->GetMainView()),
                       __VYXJovAliasName(sheet->GetBackgroundView()));
}

// The census.

bool IsStartUp(const Feature& feature) { return VYXSpecIsAStartUp(feature) == S_OK; }

/// Printable ASCII as it is, any other byte, the backslash and the quote as \xNN.
std::string Quoted(std::string_view text) {
  std::string quoted = "\"";
  for (const char c : text) {
    // Bytes from 0x80 up fail this test whether char is signed or not: as negative numbers they
    // lie below the space, as positive ones above the tilde. Escaping the backslash and the quote
    // keeps two different texts from being shown alike.
    const bool plain = c >= ' ' && c <= '~' && c != '\\' && c != '"';
    // The cast prevents sign extension: the byte 0xE9 gives \xe9, where a negative char would be
    // widened to ffffffe9. A line feed gives \x0a, so a text never breaks the line it is shown on.
    quoted += plain ? std::string(1, c) : VYXFormatText("\\x%02x", static_cast<unsigned char>(c));
  }
  return quoted + '"';
}

const char* KindName(VYXAttrKind kind) {
  using enum VYXAttrKind;
  constexpr std::pair<VYXAttrKind, const char*> kNames[] = {
      {None, "none"}, {Double, "double"},       {Boolean, "boolean"}, {String, "string"},
      {List, "list"}, {Component, "component"}, {Link, "link"},       {Integer, "integer"},
  };
  // Searches by the first member of each pair. A kind that the table lacks is shown as "unknown"
  // instead of reading past its end.
  const auto* found = std::ranges::find(kNames, kind, &std::pair<VYXAttrKind, const char*>::first);
  return found != std::end(kNames) ? found->second : "unknown";
}

/// The feature whose own value reading the attribute gives: the feature, a reference or the start-up; null for none.
Feature Holder(const Feature& feature, VYXAttrKey key) {
  // Starts at the feature itself, so its own value hides those further up. If A is an instance of
  // B and B of its start-up, a value held by B and the start-up gives B.
  for (Feature level = feature; level; level = level->GetReference()) {
    if (level->IsLocallyValuated(key)) return level;
  }
  return nullptr;
}

/// The feature that a save of the document makes the feature an instance of: the nearest of its chain of references
/// that the save keeps, or the start-up.
Feature KeptReference(const Feature& feature, const VYXDocument* document) {
  // Where A refers to B in another document, and B to C in this one, the result for A is C. The
  // start-up is tested first in the loop because it ends the search even if the document does not
  // keep it.
  Feature kept = feature->GetReference();
  while (!IsStartUp(kept) && !IsSavedWith(kept, document)) kept = kept->GetReference();
  return kept;
}

/// How a save of the document keeps a value that the feature reads from its holder: in the feature itself, or in one
/// that it is saved as an instance of; and whether that one reads it through a reference that the save passes over.
struct Keeping {
  // True when the holder lies between the feature and its kept reference, so that the saved
  // feature has the value itself.
  bool inTheFeature = false;
  // True when the holder is not one of the features that the save keeps on the chain, but lies
  // behind one of them.
  bool passedOver = false;
};

Keeping HowKept(const Feature& feature, const Feature& holder, const VYXDocument* document) {
  // The outer loop takes the chain as it will be saved, the inner one the real references from one
  // kept level up to the next. Take F, X in another document, K kept, then the start-up. A holder
  // F gives {true, false}; X is found in the stretch of F and gives {true, true}; K is found in
  // its own stretch and gives {false, false}.
  for (Feature level = feature; level; level = IsStartUp(level) ? nullptr : KeptReference(level, document)) {
    // For the start-up there is no next level, so its stretch runs to the end of the chain.
    const Feature kept = IsStartUp(level) ? nullptr : KeptReference(level, document);
    for (Feature below = level; below && below != kept; below = below->GetReference()) {
      if (below == holder) return {level == feature, below != level};
    }
  }
  return {};
}

/// A feature of the document by its number, which survives saving; none of another document.
std::string Designation(const Feature& feature, const VYXDocument* document) {
  // Empty for a null feature too, which is tested first because IsSavedWith needs a feature to
  // ask.
  return feature && IsSavedWith(feature, document) ? VYXFormatText("#%d", VYXGetUniqueIdentifier(feature)) : "";
}

std::string ShowValue(const Feature& feature, VYXAttrKey key, const VYXDocument* document) {
  // Shows the bits of a double as 16 hexadecimal digits, so that values which print or compare
  // alike stay apart: 1.0 is 3ff0000000000000, 0.0 is all zeros and -0.0 is 8000000000000000. NaNs
  // with different payloads differ as well.
  const auto bits = [](double number) {
    constexpr int kDigits = 16;
    std::array<char, kDigits> digits;
    // The conversion can't run out of room, since 64 bits take at most 16 digits in base 16.
    char* end = std::to_chars(digits.data(), digits.data() + kDigits, std::bit_cast<std::uint64_t>(number), 16).ptr;
    // std::to_chars writes no leading zeros: 0.0 comes out as the one digit "0", and 15 more are
    // put before it.
    return std::string(kDigits - (end - digits.data()), '0') + std::string(digits.data(), end);
  };
  switch (key->GetKind()) {
    case VYXAttrKind::Boolean:
      return feature->GetBoolean(key) ? "true" : "false";
    case VYXAttrKind::Integer:
      return std::to_string(feature->GetInteger(key));
    case VYXAttrKind::Double:
      return bits(feature->GetDouble(key));
    case VYXAttrKind::String:
      return Quoted(feature->GetString(key).Utf8());
    case VYXAttrKind::List: {
      std::string items;
      if (key->HoldsFeatures()) {
        // Targets that a save does not keep are left out without a gap: #5, a feature of another
        // document and #9 give "[ #5 #9 ]", and if none is kept, "[ ]".
        for (const Feature& item : feature->GetSpecObjects(key)) {
          if (const std::string shown = Designation(item, document); !shown.empty()) items += ' ' + shown;
        }
      } else {
        // Any list that holds no features is read as doubles, at positions from 1.
        for (int position = 1; position <= feature->GetListSize(key); ++position)
          items += ' ' + bits(feature->GetDouble(key, position));
      }
      return '[' + items + " ]";
    }
    // Single components and links end here. The text is empty both for no target and for one that
    // the save does not keep, and ShowAttribute relies on that.
    default:
      return Designation(feature->GetSpecObject(key), document);
  }
}

std::string ShowAttribute(const Feature& feature, VYXAttrKey key, const VYXDocument* document) {
  // These three start as what the live feature answers and are then corrected to what the saved
  // one would answer.
  bool valued = feature->IsValuated(key);
  bool own = feature->IsLocallyValuated(key);
  std::string value = ShowValue(feature, key, document);
  // A link into another document is saved as none.
  if (!key->IsList() && key->HoldsFeatures() && value.empty()) valued = false;
  if (const Feature holder = Holder(feature, key)) {
    // A save keeps what a feature reads through the references that it passes over as the feature's own, but for
    // components, which it keeps with their father alone.
    const auto [inTheFeature, passedOver] = HowKept(feature, holder, document);
    // If F reads a number from its reference X in another document, F does not hold it now, but
    // the save writes it into F, so it is shown as "own".
    own = own || inTheFeature;
    // Such components are lost to the feature: a list is shown as set but empty, a single
    // component as unset and without a value.
    if (passedOver && key->HoldsComponents())
      std::tie(valued, value) = std::pair(key->IsList(), key->IsList() ? "[ ]" : "");
  }
  return VYXFormatText("  %s %s of %s, %s, %s: %s\n", Quoted(key->GetName().Utf8()), KindName(key->GetKind()),
                       KindName(key->GetItemKind()), valued ? "set" : "unset", own ? "own" : "read", value);
}

std::string ShowFeature(const Feature& feature, const VYXDocument* document) {
  // The reference shown is the one after the save, which can lie further up the chain than the
  // present one.
  const Feature reference = KeptReference(feature, document);
  const bool ofStartUp = IsStartUp(reference);
  const VYXAttrKey owning = VYXSpecObjServices::GetOwningAttribute(feature);
  std::string shown =
      VYXFormatText(" %s %s %s, of %s", Designation(feature, document), feature->GetType(),
                    Quoted(feature->GetName().Utf8()), ofStartUp ? "its start-up" : Designation(reference, document));
  // A father that a save does not keep is lost with it.
  if (owning && IsSavedWith(feature->GetFather(), document)) {
    shown +=
        VYXFormatText(", in %s of %s", Quoted(owning->GetName().Utf8()), Designation(feature->GetFather(), document));
  }
  shown += '\n';
  // Attributes appear in the order in which the feature lists them, so a change of that order
  // changes the census.
  for (const VYXAttrKey key : feature->ListAttrKeys()) shown += ShowAttribute(feature, key, document);
  return shown;
}

// The model that a document holds itself.

/// A feature by its number, with a mark where it lies in another document.
std::string Identity(const Feature& feature, const VYXDocument* document) {
  // Features of two documents can have the same number, so without the mark a link to #7 here and
  // one to #7 elsewhere would read alike.
  const bool here = VYXILinkableObject_var(feature)->GetDocument() == document;
  return VYXFormatText("#%d%s", VYXGetUniqueIdentifier(feature), here ? "" : " elsewhere");
}

/// An attribute that a feature holds, or reads through a reference other than its start-up.
struct SeenAttribute {
  VYXAttrKey key = nullptr;
  bool valued = false;
  std::string value{};             ///< Of one that holds no features, as ShowValue shows it, doubles by their bits.
  std::vector<Feature> targets{};  ///< Of one that holds features.
  // Targets are compared in order, and doubles by the text of their bits, so a NaN equals itself
  // and 0.0 differs from -0.0.
  bool operator==(const SeenAttribute&) const = default;
};

}  // namespace

// One line of the snapshot, for either a container or a feature. A container's line has a null
// feature, and the loops over the lines tell the two apart by that.
struct OwnModel::Seen {
  // Only compared with the documents of features, to mark those that lie elsewhere.
  const VYXDocument* document = nullptr;
  VYXIContainer_var container{};  ///< Of a line that shows a container.
  Feature feature{};
  Feature reference{};
  std::string name{};
  Feature father{};
  VYXAttrKey owning = nullptr;
  std::vector<SeenAttribute> attributes{};  ///< That it holds.
  // Filled only for an instance of another document's feature. It waits here until AfterDeletions
  // either moves it to the attributes or drops it.
  std::vector<SeenAttribute> read{};        ///< Through another document, that a cut would make its own.
};

// Keeps handles to features and targets instead of descriptions, so that a later call can ask the
// same ones whether they have been deleted. Each container's line comes before those of its
// members, so a feature that moves to another container makes a difference.
OwnModel::OwnModel(const VYXDocument_var& document) {
  for (const VYXIContainer_var& container : document->ListContainers()) {
    seen_.push_back({.document = document, .container = container});
    for (const Feature feature : container->GetMembers(IID_VYXISpecObject)) {
      Seen seen{.document = document,
                .feature = feature,
                .reference = feature->GetReference(),
                .name = feature->GetName().Utf8(),
                .father = feature->GetFather(),
                .owning = VYXSpecObjServices::GetOwningAttribute(feature)};
      // Only an instance of another document's feature can lose what it reads through.
      const bool mayBeCut = !IsStartUp(seen.reference) && DocumentOf(seen.reference) != document;
      const VYXList<VYXAttrKey> keys = feature->ListAttrKeys();
      seen.attributes.reserve(keys.Size());
      for (const VYXAttrKey key : keys) {
        // The chain is climbed only where a cut is possible; otherwise the feature's own values
        // are enough.
        const Feature holder = mayBeCut ? Holder(feature, key) : feature->IsLocallyValuated(key) ? feature : nullptr;
        // What comes from the start-up needs no record: after a cut the feature is an instance of
        // its start-up and reads the same value there.
        if (!holder || IsStartUp(holder)) continue;
        SeenAttribute attribute{key, feature->IsValuated(key)};
        if (!key->HoldsFeatures()) {
          // For an attribute that holds features this text stays empty, and the targets are kept
          // as handles instead.
          attribute.value = ShowValue(feature, key, document);
        } else if (key->IsList()) {
          for (const Feature& target : feature->GetSpecObjects(key)) attribute.targets.push_back(target);
        } else if (const Feature target = feature->GetSpecObject(key)) {
          attribute.targets.push_back(target);
        }
        (holder == feature ? seen.attributes : seen.read).push_back(std::move(attribute));
      }
      seen_.push_back(std::move(seen));
    }
  }
}

// These are defaulted here because Seen is complete only in this file, and destroying or copying
// the lines needs its full definition.
OwnModel::~OwnModel() = default;
OwnModel::OwnModel(const OwnModel&) = default;
OwnModel& OwnModel::operator=(const OwnModel&) = default;

// Foretells the model from a snapshot taken before deletions, to be compared with one taken after
// them. It asks the live features at the time of the call, so the deletions must have been made by
// then. It works on a copy and removes no lines, so it describes a document that keeps its own
// features while those of others are deleted.
OwnModel OwnModel::AfterDeletions(Cuts* cuts) const {
  Cuts met;
  OwnModel after = *this;
  for (Seen& seen : after.seen_) {
    // A null handle marks a container's line; a deleted feature has a handle whose IsNull is true.
    if (!seen.feature) continue;
    // An instance of a deleted feature of another document holds what it read through, but for components.
    if (!IsStartUp(seen.reference) && seen.reference->IsNull()) {
      seen.reference = seen.feature->GetStartUp();
      for (SeenAttribute& attribute : seen.read) {
        if (attribute.key->HoldsComponents()) {
          // Counts as a loss only if there was a component to lose; an empty list changes nothing
          // that could be noticed.
          met.component = met.component || !attribute.targets.empty();
        } else {
          met.value = true;
          // Taken over before links are cut below, so a link that was read through the deleted
          // feature and leads to another deleted one is first made the instance's own and then cut
          // too.
          seen.attributes.push_back(std::move(attribute));
        }
      }
      // Drops the components and the emptied entries, since the feature now reads nothing through
      // another document.
      seen.read.clear();
    }
    // A link to a deleted feature is cut.
    for (SeenAttribute& attribute : seen.attributes) {
      // Leaves an attribute alone if none of its targets was deleted.
      if (std::erase_if(attribute.targets, [](const Feature& target) { return target->IsNull(); }) == 0) continue;
      met.link = true;
      // A list stays set even when it loses its last target: #3, #4 and #5 without #4 become #3
      // and #5. A single link becomes unset.
      if (!attribute.key->IsList()) attribute.valued = false;
    }
  }
  // The caller may pass null when it does not need to know which kinds of cut occurred.
  if (cuts) *cuts = met;
  return after;
}

bool OwnModel::operator==(const OwnModel& other) const {
  // Taking over what an instance read adds attributes in another order.
  const auto sorted = [](std::vector<SeenAttribute> attributes) {
    // Sorted by the key itself and not by its name, as one feature can list two attributes of one
    // name. Both sides are sorted alike, so the order needs no meaning of its own.
    std::ranges::sort(attributes, {}, &SeenAttribute::key);
    return attributes;
  };
  // What a feature reads through its references is not compared.
  const auto same = [&](const Seen& one, const Seen& another) {
    // Compares handles, so two snapshots can be equal only while the same live features are behind
    // them; after a document is loaded anew, the census is what can be compared. Sorting is left
    // for the case where the attributes differ as they stand.
    return std::tie(one.container, one.feature, one.reference, one.name, one.father, one.owning) ==
               std::tie(another.container, another.feature, another.reference, another.name, another.father,
                        another.owning) &&
           (one.attributes == another.attributes || sorted(one.attributes) == sorted(another.attributes));
  };
  // Lines must agree in number and order, so a feature added, removed or listed at another place
  // makes the models differ.
  return std::ranges::equal(seen_, other.seen_, same);
}

std::string OwnModel::Show() const {
  std::string shown;
  for (const Seen& seen : seen_) {
    if (!seen.feature) {
      shown += VYXFormatText("container %s %s\n", Quoted(seen.container->GetImpl()->IsA()),
                             Quoted(VYXIUserId_var(seen.container)->GetUserId().Utf8()));
      continue;
    }
    shown +=
        VYXFormatText(" %s %s %s", Identity(seen.feature, seen.document), seen.feature->GetType(), Quoted(seen.name));
    if (seen.owning) {
      shown +=
          VYXFormatText(", in %s of %s", Quoted(seen.owning->GetName().Utf8()), Identity(seen.father, seen.document));
    }
    shown += ", of " + (IsStartUp(seen.reference) ? "its start-up" : Identity(seen.reference, seen.document)) + '\n';
    for (const SeenAttribute& attribute : seen.attributes) {
      std::string value = attribute.value;
      // Unlike the census, this also shows targets in other documents, with their mark.
      for (const Feature& target : attribute.targets) value += ' ' + Identity(target, seen.document);
      // Only lists of features get their brackets here, since ShowValue has already put them
      // around a list of numbers.
      if (attribute.key->IsList() && attribute.key->HoldsFeatures()) value = '[' + value + " ]";
      shown += VYXFormatText("  %s %s of %s, %s: %s\n", Quoted(attribute.key->GetName().Utf8()),
                             KindName(attribute.key->GetKind()), KindName(attribute.key->GetItemKind()),
                             attribute.valued ? "set" : "unset", value);
    }
  }
  return shown;
}

bool KeepsContent(VYXBaseUnknown_var container) {
  // Climbs from the container through all that it lies in, because session content at any level
  // keeps it out of the file. A null container gives true, which lets Census ask about the place
  // above a topmost one.
  for (; container; container = VYXIAscendant_var(container)->GetAscendant()) {
    if (VYXISessionContent_var(container)) return false;
  }
  return true;
}

bool IsSavedWith(const VYXISpecObject_var& feature, const VYXDocument* document) {
  // Needs a feature that is not null. Both conditions count: a feature of this document is still
  // not saved if its container is session content or lies in some.
  return VYXILinkableObject_var(feature)->GetDocument() == document && KeepsContent(VYXGetContainerOf(feature));
}

void ExpectSoundModel(const VYXIDrawing_var& drawing) {
  ExpectValidIndex(drawing, Keys::GetKeyDrwDrawingCurrent_Sheet(), Keys::GetKeyDrwDrawingSheetList());
  // Sheets are looked for in the drawing's own container, whereas the rules on links and fathers
  // below cover every container of its document.
  for (const Feature sheet : VYXGetContainerOf(drawing)->GetMembers(IID_VYXISheet)) ExpectSoundSheet(sheet);
  for (const VYXIContainer_var& container : DocumentOf(drawing)->ListContainers()) {
    for (const Feature feature : container->GetMembers(IID_VYXISpecObject)) {
      ExpectNoLinkToDeleted(feature);
      ExpectProperFather(feature);
    }
  }
}

std::string Appearance(const VYXIDrawing_var& drawing) {
  Features features;
  drawing->GetAllChildren("VYXISpecObject", features);
  std::string shown = ShowStandard(drawing) + ShowViewsBox(drawing) + '\n';
  for (const Feature& feature : features) {
    // Each function gets the feature converted to its interface and adds nothing if that comes out
    // null, so one line holds whatever this feature answers.
    shown += __VYXJovAliasName(feature).Utf8() + ShowSheet(feature) + ShowPaper(feature) + ShowPlace(feature) +
             ShowLink(feature) + ShowUse(feature) + ShowText(feature) + ShowLine(feature) + ShowDitto(feature) +
             ShowCorner(feature) + ShowKnowledge(feature) + ShowKeys(feature) + '\n';
  }
  return shown;
}

std::string Census(const VYXDocument_var& document) {
  std::string census = VYXFormatText("document %s\n", Quoted(document->IsA()));
  for (const VYXIContainer_var& container : document->ListContainers()) {
    const VYXIUserId_var above(VYXIAscendant_var(container)->GetAscendant());
    // Asks from the container above and not from this one. A container that is itself session
    // content thus still has its line, but none of its features, since IsSavedWith starts at their
    // own container.
    if (!KeepsContent(above)) continue;
    census += VYXFormatText("container %s %s in %s\n", Quoted(container->GetImpl()->IsA()),
                            Quoted(VYXIUserId_var(container)->GetUserId().Utf8()),
                            above ? Quoted(above->GetUserId().Utf8()) : "none");
    for (const Feature feature : container->GetMembers(IID_VYXISpecObject)) {
      if (IsSavedWith(feature, document)) census += ShowFeature(feature, document);
    }
  }
  return census;
}

// The rules of chains and components.

namespace {

/// A feature by its number, type and name, and its document by its place among those given.
std::string Named(const Feature& feature, const std::vector<VYXDocument_var>& documents) {
  // The order matters: a null handle can't be asked anything, and a deleted feature is not asked
  // for its number, type or name.
  if (!feature) return "none";
  if (feature->IsNull()) return "a deleted feature";
  const auto found = std::ranges::find(documents, DocumentOf(feature));
  // Documents are numbered from 0, by their place in the vector.
  const std::string where = found != documents.end() ? VYXFormatText("document %d", found - documents.begin())
                                                     : std::string("another document");
  return VYXFormatText("#%d %s %s of %s", VYXGetUniqueIdentifier(feature), feature->GetType(),
                       Quoted(feature->GetName().Utf8()), where);
}

std::string ShowKey(VYXAttrKey key) {
  const std::string items = key->IsList() ? VYXFormatText(" of %s", KindName(key->GetItemKind())) : "";
  return Quoted(key->GetName().Utf8()) + ' ' + KindName(key->GetKind()) + items;
}

/// Whether they do. Reading the attributes of a feature whose references do not would not end.
bool ExpectReferencesLeadToTheStartUp(const Feature& feature, const std::vector<VYXDocument_var>& documents) {
  std::vector<Feature> above;  // Most features are instances of their start-up, which need none.
  const auto chain = [&] {
    std::string shown = "\n  " + Named(feature, documents);
    for (const Feature& level : above) shown += "\n  " + Named(level, documents);
    return shown;
  };
  // Has no condition of its own: it ends at a missing or deleted reference, at a start-up, or when
  // a feature comes up a second time.
  for (Feature level = feature->GetReference();; level = level->GetReference()) {
    if (!level || level->IsNull()) {
      ADD_FAILURE() << Named(feature, documents) << " is an instance of " << Named(level, documents)
                    << " along its chain:" << chain();
      return false;
    }
    if (IsStartUp(level)) {
      // A chain that ends at the start-up of another feature also counts as unsound, and the
      // caller then does not read the feature's attributes.
      EXPECT_TRUE(level == feature->GetStartUp())
          << Named(feature, documents) << " of the start-up " << feature->GetStartUp()->GetType()
          << " leads to the start-up " << level->GetType() << " along its chain:" << chain();
      return level == feature->GetStartUp();
    }
    // A cycle need not pass through the feature itself: from F to A, B and A again, F never
    // returns, and only the search among the levels already met finds it.
    const bool cycle = level == feature || std::ranges::find(above, level) != above.end();
    // Added before the report, so the chain shown ends with the feature that closes the cycle.
    above.push_back(level);
    if (cycle) {
      ADD_FAILURE() << "The references of " << Named(feature, documents) << " go round in a cycle:" << chain();
      return false;
    }
  }
}

void ExpectOneKindAName(const Feature& feature, const VYXList<VYXAttrKey>& keys,
                        const std::vector<VYXDocument_var>& documents) {
  std::vector<std::string> reported;
  for (const VYXAttrKey key : keys) {
    // Where two attributes have one name, that name finds one of them alone.
    const std::string& name = key->GetName().Utf8();
    // With a double and a string both named "A", the name finds one of them, and the other fails
    // this test. Names already reported are skipped, so three attributes of one name still give a
    // single failure.
    if (feature->GetAttrKey(name) == key || std::ranges::find(reported, name) != reported.end()) continue;
    reported.push_back(name);
    std::string shown;
    for (const VYXAttrKey other : keys) {
      if (other->GetName().Utf8() == name) shown += "\n  " + ShowKey(other);
    }
    ADD_FAILURE() << Named(feature, documents) << " lists several attributes of the name " << Quoted(name) << ":"
                  << shown;
  }
}

/// Each component that the feature holds as its own value names it as its father. Held by two features, it names one
/// alone.
void ExpectFatherOfItsComponents(const Feature& feature, const VYXList<VYXAttrKey>& keys,
                                 const std::vector<VYXDocument_var>& documents) {
  for (const VYXAttrKey key : keys) {
    // A component read through a reference has the feature that holds it as its father, so only
    // the feature's own values can be checked.
    if (!key->HoldsComponents() || !feature->IsLocallyValuated(key)) continue;
    const auto expectFather = [&](const Feature& component) {
      EXPECT_TRUE(component->GetFather() == feature)
          << Named(feature, documents) << " holds " << Named(component, documents) << " in " << ShowKey(key)
          << ", whose father is " << Named(component->GetFather(), documents);
    };
    if (!key->IsList()) {
      // A single component may be absent; that breaks no rule.
      if (const Feature component = feature->GetSpecObject(key)) expectFather(component);
      continue;
    }
    for (const Feature& component : feature->GetSpecObjects(key)) expectFather(component);
  }
}

/// The father that a component names holds it, in the attribute that it names.
void ExpectHeldByItsFather(const Feature& component, const std::vector<VYXDocument_var>& documents) {
  const Feature father = component->GetFather();
  if (!father) return;
  const VYXAttrKey key = VYXSpecObjServices::GetOwningAttribute(component);
  // Each test makes the next one possible: there must be a key and a living father before the
  // father is asked for its value. It must hold the value itself, not read it from a reference. In
  // a list, a position above 0 means that the component was found.
  const bool held =
      key != nullptr && !father->IsNull() && father->IsLocallyValuated(key) &&
      (key->IsList() ? father->LocateSpecObject(key, component) > 0 : father->GetSpecObject(key) == component);
  EXPECT_TRUE(held) << Named(component, documents) << " names " << Named(father, documents) << " its father, in "
                    << (key != nullptr ? ShowKey(key) : "no attribute") << ", which does not hold it";
}

}  // namespace

// Works in two passes. The first checks each chain and reads only features whose chain is sound;
// the second goes from components to their fathers, which may lie in any container or document and
// be met later than the component.
bool ExpectSoundChains(const std::vector<VYXDocument_var>& documents) {
  std::vector<Feature> unread;
  std::vector<Feature> components;
  for (const VYXDocument_var& document : documents) {
    for (const VYXIContainer_var& container : document->ListContainers()) {
      for (const Feature feature : container->GetMembers(IID_VYXISpecObject)) {
        if (!ExpectReferencesLeadToTheStartUp(feature, documents)) {
          unread.push_back(feature);
          continue;
        }
        const VYXList<VYXAttrKey> keys = feature->ListAttrKeys();
        ExpectOneKindAName(feature, keys, documents);
        ExpectFatherOfItsComponents(feature, keys, documents);
        if (feature->GetFather()) components.push_back(feature);
      }
    }
  }
  // Once every feature is known to be readable.
  for (const Feature& component : components) {
    // A father whose chain is unsound is skipped, since reading its attributes might not end; its
    // failure has been reported already.
    if (std::ranges::find(unread, component->GetFather()) == unread.end()) ExpectHeldByItsFather(component, documents);
  }
  // Tells only whether all chains are sound. Double names and wrong fathers fail the test but
  // leave the result true, as the features can still be read.
  return unread.empty();
}
