// The relation that makes a view follow its reference. Each of its three parts keeps one parameter of the view at a
// stored gap from the same parameter of the reference; moving the view itself changes the gap. It has no state but its
// attributes, so it needs nothing done after an open, an undo or a paste.

#include "views/DrwRelation.h"

#include <VYXIDrwRelation.h>
#include <VYXIHuxRelation.h>

#include "views/Views.h"

namespace {

using enum VYXAttrKind;

struct PartKeys {
  explicit PartKeys(const std::string& name)
      : source(VYXISpecAttrKey::Intern("Reference" + name, Link)),
        target(VYXISpecAttrKey::Intern("Driven" + name, Link)),
        gap(VYXISpecAttrKey::Intern("Gap" + name, Double)),
        on(VYXISpecAttrKey::Intern("Follow" + name, Boolean)) {}

  VYXAttrKey source, target, gap, on;
};

/// In the order of VYXIDrwRelation::Part.
const PartKeys kParts[] = {PartKeys("X"), PartKeys("Y"), PartKeys("Angle")};
const VYXAttrKey kType = VYXISpecAttrKey::Intern("LinkType", Integer);
const VYXAttrKey kActive = VYXISpecAttrKey::Intern("Active", Boolean);

const PartKeys& KeysOf(VYXIDrwRelation::Part part) { return kParts[static_cast<int>(part)]; }

VYXStartUpDefinition DefineStartUp() {
  VYXStartUpDefinition startUp{kVYXDraftCatalog, "DrwRelation", nullptr, {{kType}, {kActive, true}}};
  for (const PartKeys& part : kParts) {
    startUp.attributes.insert(startUp.attributes.end(), {{part.source}, {part.target}, {part.gap}, {part.on, true}});
  }
  return startUp;
}

const VYXStartUpRegistration kStartUp(DefineStartUp());

/// The relations that are writing to their view. Their own writes are no news to them, and a cycle ends at them.
std::vector<const VYXISpecObject*> driving;

bool IsLive(const VYXISpecObject& relation, const PartKeys& part) {
  return relation.GetBoolean(kActive) && relation.GetBoolean(part.on) && std::ranges::count(driving, &relation) == 0;
}

void Drive(const VYXISpecObject& relation, const PartKeys& part) {
  const std::optional<double> source = RealOf(relation.GetSpecObject(part.source));
  const VYXIHuxParm_var target(relation.GetSpecObject(part.target));
  if (!source || !target || !IsLive(relation, part)) return;
  driving.push_back(&relation);
  const VYXScopeExit done([] { driving.pop_back(); });
  target->Valuate(*source + relation.GetDouble(part.gap));
}

double PresentGap(const VYXISpecObject& relation, const PartKeys& part) {
  return RealOf(relation.GetSpecObject(part.target)).value_or(0.0) -
         RealOf(relation.GetSpecObject(part.source)).value_or(0.0);
}

void Connect(VYXISpecObject& relation, const PartKeys& part, const VYXIHuxParm_var& source,
             const VYXIHuxParm_var& target, std::optional<double> gap) {
  relation.SetSpecObject(part.source, source);
  relation.SetSpecObject(part.target, target);
  // A gap that comes as a distance and a direction is the present one with rounding errors.
  constexpr double kRounding = 1e-9;
  const double present = PresentGap(relation, part);
  relation.SetDouble(part.gap, gap && std::abs(*gap - present) > kRounding ? *gap : present);
}

}  // namespace

VYXISpecObject_var NewDrwRelation(const VYXDrwRelationDefinition& definition, const VYXIContainer_var& container) {
  using enum VYXIDrwRelation::Part;
  const auto& d = definition;
  if (!d.referenceX || !d.referenceY || !d.x || !d.y) return nullptr;
  const VYXISpecObject_var relation = NewDraftingFeature("DrwRelation", container);
  if (!relation) return nullptr;

  const VYXMathVector2D direction{std::cos(d.directionAngle), std::sin(d.directionAngle)};
  const VYXMathVector2D gap = d.offset + d.distance * direction;
  Connect(*relation, KeysOf(X), d.referenceX, d.x, gap.x);
  Connect(*relation, KeysOf(Y), d.referenceY, d.y, gap.y);
  Connect(*relation, KeysOf(Orientation), d.referenceAngle, d.viewAngle,
          d.angle != 0.0 ? std::optional(d.angle) : std::nullopt);
  relation->SetInteger(kType, d.type);
  return relation;
}

class DrwRelation final : public VYXIDrwRelation {
  VYX_CLASS(DrwRelation, VYXIDrwRelation)
 public:
  HRESULT GetReferenceObject(VYXBaseUnknown_var& reference) const override {
    const VYXISpecObject_var parameter = FeatureOf(this)->GetSpecObject(KeysOf(Part::X).source);
    reference = parameter ? parameter->GetFather() : nullptr;
    return S_OK;
  }
  int GetLinkType() const override { return FeatureOf(this)->GetInteger(kType); }
  void SetLinkType(int type) override { FeatureOf(this)->SetInteger(kType, type); }
  bool IsPartOn(Part part) const override { return FeatureOf(this)->GetBoolean(KeysOf(part).on); }
  void SwitchPart(Part part, bool on) override { FeatureOf(this)->SetBoolean(KeysOf(part).on, on); }

  void Finish() override {
    const VYXISpecObject_var relation = FeatureOf(this);
    const PartKeys& part = KeysOf(Part::Orientation);
    if (relation->GetDouble(part.gap) != PresentGap(*relation, part)) Drive(*relation, part);
  }
  void Disconnect() override {
    for (const PartKeys& part : kParts) {
      FeatureOf(this)->Unset(part.source);
      FeatureOf(this)->Unset(part.target);
    }
  }
};

VYX_CODE_EXTENSION(DrwRelation, "DrwRelation");
VYX_BIND_BOA(VYXIDrwRelation, DrwRelation);

class DrwRelationActivity final : public VYXIHuxRelation {
  VYX_CLASS(DrwRelationActivity, VYXIHuxRelation)
 public:
  bool IsActive() const override { return FeatureOf(this)->GetBoolean(kActive); }
  void SetActive(bool active) override {
    const VYXISpecObject_var relation = FeatureOf(this);
    relation->SetBoolean(kActive, active);
    for (const PartKeys& part : kParts) Drive(*relation, part);
  }
};

VYX_CODE_EXTENSION(DrwRelationActivity, "DrwRelation");
VYX_BIND_BOA(VYXIHuxRelation, DrwRelationActivity);

class DrwRelationListener final : public VYXIParmListener {
  VYX_CLASS(DrwRelationListener, VYXIParmListener)
 public:
  void OnParameterChanged(const VYXIHuxParm_var&, VYXAttrKey key) override {
    const VYXISpecObject_var relation = FeatureOf(this);
    for (const PartKeys& part : kParts) {
      if (key == part.source) Drive(*relation, part);
      if (key == part.target && IsLive(*relation, part)) relation->SetDouble(part.gap, PresentGap(*relation, part));
    }
  }
};

VYX_CODE_EXTENSION(DrwRelationListener, "DrwRelation");
VYX_BIND_BOA(VYXIParmListener, DrwRelationListener);
