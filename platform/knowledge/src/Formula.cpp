/*
 * Computes formulas, which are features that join or add up their input parameters and write the
 * result to an output parameter. Redefinition, activation, a changed input, a restore and an
 * update all end in Compute, which decides whether there is anything to do. Writing the output can
 * notify further formulas that have it as an input, so one change runs through a chain of nested
 * Compute calls. That chain and the state of template instantiation are shared by all formulas of
 * the process.
 */
#include <VYXIHuxRelation.h>
#include <VYXSpecObjectExt.h>
#include <VYXXebSUHandler.h>

#include "knowledge/src/FormulaBody.h"

using platform::FormulaBody;

namespace {

using enum VYXAttrKind;
using Trigger = VYXIHuxRelationExp::Trigger;

constexpr const char* kCatalog = "Relations.feat";

const VYXAttrKey kOutput = VYXISpecAttrKey::Intern("Output", Link);
const VYXAttrKey kInputs = VYXISpecAttrKey::Intern("Inputs", List, Link);
const VYXAttrKey kBody = VYXISpecAttrKey::Intern("Body", String);
const VYXAttrKey kComment = VYXISpecAttrKey::Intern("Comment", String);
const VYXAttrKey kFamily = VYXISpecAttrKey::Intern("Family", String);
const VYXAttrKey kTrigger = VYXISpecAttrKey::Intern("Trigger", Integer);
const VYXAttrKey kActive = VYXISpecAttrKey::Intern("Active", Boolean);

/// A formula whose output is one of its inputs would take in its own value each time that it computes.
template <class Inputs>
bool FeedsOnItself(const VYXISpecObject_var& output, const Inputs& inputs) {
  return output && std::ranges::any_of(inputs, [&](const auto& input) { return input == output; });
}

const char* FaultOf(const VYXISpecObject& formula) {
  return FeedsOnItself(formula.GetSpecObject(kOutput), formula.GetSpecObjects(kInputs))
             ? "the output of a formula is one of its inputs"
             : nullptr;
}

const VYXStartUpRegistration kStartUp({.catalog = kCatalog,
                                       .name = "Formula",
                                       .attributes = {{kOutput},
                                                      {kInputs},
                                                      {kBody},
                                                      {kComment},
                                                      {kFamily},
                                                      {kTrigger, static_cast<int>(Trigger::InputChange)},
                                                      {kActive, true}},
                                       .fault = FaultOf});

// While this differs from kNoInstantiation, changed inputs do not make a formula compute. The
// other ways into Compute stay open.
int templateInstantiation = VYXKweServices::kNoInstantiation;

/// A formula that is computing, in the chain of those that led to it.
struct Computation {
  const VYXISpecObject* formula;
  const Computation* outer;
};
// Head of a list whose nodes are locals of the running Compute calls, the latest first; null when
// no formula computes.
const Computation* innermost = nullptr;

// Tells formulas apart by address, so it must be given the feature itself and not a copy.
bool IsComputing(const VYXISpecObject& formula) {
  const Computation* computation = innermost;
  while (computation != nullptr && computation->formula != &formula) computation = computation->outer;
  return computation != nullptr;
}

// Does nothing for a formula that is inactive, lacks an output or has a body that cannot be used.
// IsComputing ends cycles over several formulas: if A sets b = a + 1 and B sets a = b + 1, then A
// writes b, B writes a, and the second call for A returns at once. Without that check the two
// would call each other without end.
void Compute(const VYXISpecObject& formula) {
  if (!formula.GetBoolean(kActive) || IsComputing(formula)) return;
  const VYXIHuxParm_var output(formula.GetSpecObject(kOutput));
  const FormulaBody* body = FormulaBody::Find(formula.GetString(kBody));
  // InputCount is the highest position named, not the number of inputs used: the body a3 needs
  // three inputs. Surplus inputs do no harm.
  if (!output || body == nullptr || body->InputCount() > formula.GetListSize(kInputs)) return;

  // Must be linked in before the output is written, since Valuate calls listeners that can lead
  // back to this formula.
  const Computation computation{&formula, innermost};
  const VYXScopedValue scope(innermost, &computation);
  const auto input = [&](int position) { return VYXIHuxParm_var(formula.GetSpecObject(kInputs, position)); };
  // The kind of the output decides, not that of the inputs. With an input of 2 that has no unit,
  // the body a1+3 gives the text 23 for a String output and the number 5 for another.
  if (output->GetKind() == VYXIValue::Kind::String) {
    output->Valuate(body->Join(input));
  } else {
    output->Valuate(body->Sum(input));
  }
}

// Accepts a null output, so a caller that needs one checks it separately. Inputs must be features
// because the formula stores them as links.
bool IsSound(const VYXISpecObject_var& output, const VYXList<VYXIHuxParm_var>& inputs, const VYXUnicodeString& text) {
  const FormulaBody* body = FormulaBody::Find(text);
  const auto isFeature = [](const VYXIHuxParm_var& input) { return VYXAnswers(input, IID_VYXISpecObject); };
  return body != nullptr && body->InputCount() <= inputs.Size() && std::ranges::all_of(inputs, isFeature) &&
         !FeedsOnItself(output, inputs);
}

/// Writes only what differs: a view's name is given the same formula at every update.
HRESULT Define(VYXISpecObject& formula, const VYXList<VYXIHuxParm_var>& inputs, const VYXUnicodeString& body) {
  // Compares position by position: the same parameters in another order are a change, since a1
  // would then mean another one.
  bool sameInputs = formula.GetListSize(kInputs) == inputs.Size();
  for (int i = 1; sameInputs && i <= inputs.Size(); ++i) sameInputs = formula.GetSpecObject(kInputs, i) == inputs[i];
  if (sameInputs && formula.GetString(kBody) == body) return S_OK;

  if (!sameInputs) {
    // The list is emptied first because the loop adds the inputs one at a time. Their order gives
    // the positions that a1, a2 and so on refer to.
    VYX_PROPAGATE(formula.Unset(kInputs));
    for (const VYXIHuxParm_var& input : inputs) VYX_PROPAGATE(formula.SetSpecObject(kInputs, input));
  }
  VYX_PROPAGATE(formula.SetString(kBody, body));
  // Computes whatever the trigger is, as the trigger governs only changes of inputs.
  Compute(formula);
  return S_OK;
}

}  // namespace

class VYXFormulaExt final : public VYXIHuxRelationExp {
  VYX_CLASS(VYXFormulaExt, VYXIHuxRelationExp)
 public:
  bool IsActive() const override { return Formula()->GetBoolean(kActive); }
  void SetActive(bool active) override {
    if (active == IsActive()) return;
    Formula()->SetBoolean(kActive, active);
    // Also called on deactivation, where it returns at once because kActive is already false.
    Compute(*Formula());
  }
  void SetTrigger(Trigger trigger) override {
    const int value = static_cast<int>(trigger);
    if (Formula()->GetInteger(kTrigger) != value) Formula()->SetInteger(kTrigger, value);
  }
  VYXUnicodeString GetBody() const override { return Formula()->GetString(kBody); }
  HRESULT Redefine(const VYXList<VYXIHuxParm_var>& inputs, const VYXUnicodeString& body) override {
    // The check comes before any write, so a refused definition leaves the old inputs and body in
    // place.
    return IsSound(Formula()->GetSpecObject(kOutput), inputs, body) ? Define(*Formula(), inputs, body) : E_FAIL;
  }

 private:
  VYXISpecObject_var Formula() const { return this; }
};

VYX_CODE_EXTENSION(VYXFormulaExt, "Formula");
VYX_BIND_BOA(VYXIHuxRelation, VYXFormulaExt);
VYX_BIND_BOA(VYXIHuxRelationExp, VYXFormulaExt);

class VYXFormulaActivable final : public VYXIKweActivable {
  VYX_CLASS(VYXFormulaActivable, VYXIKweActivable)
 public:
  void SetActivationState(int state) override { VYXIHuxRelation_var(this)->SetActive(state == kActive); }
};

VYX_CODE_EXTENSION(VYXFormulaActivable, "Formula");
VYX_BIND_BOA(VYXIKweActivable, VYXFormulaActivable);

class VYXFormulaListener final : public VYXIParmListener {
  VYX_CLASS(VYXFormulaListener, VYXIParmListener)
 public:
  void OnParameterChanged(const VYXIHuxParm_var&, VYXAttrKey key) override {
    // The key says in what role the formula holds the changed parameter. A change reported under
    // kOutput, such as the formula's own result, is ignored here.
    if (key != kInputs || templateInstantiation != VYXKweServices::kNoInstantiation) return;
    const VYXISpecObject_var formula(this);
    // With another trigger, the formula keeps its old result until it is updated, restored,
    // redefined or activated again.
    if (formula->GetInteger(kTrigger) == static_cast<int>(Trigger::InputChange)) Compute(*formula);
  }
};

VYX_CODE_EXTENSION(VYXFormulaListener, "Formula");
VYX_BIND_BOA(VYXIParmListener, VYXFormulaListener);

class VYXFormulaRestore final : public VYXIParmRestore {
  VYX_CLASS(VYXFormulaRestore, VYXIParmRestore)
 public:
  // Reached from RestoreFeatures of the container. It computes whatever the trigger or the state
  // of template instantiation.
  void Restore() override { Compute(*VYXISpecObject_var(this)); }
};

VYX_CODE_EXTENSION(VYXFormulaRestore, "Formula");
VYX_BIND_BOA(VYXIParmRestore, VYXFormulaRestore);

class VYXFormulaBehavior final : public VYXSpecObjectExt {
  VYX_CLASS(VYXFormulaBehavior, VYXSpecObjectExt)
 public:
  int Update() override {
    Compute(*VYXISpecObject_var(this));
    return 0;
  }
};

VYX_CODE_EXTENSION(VYXFormulaBehavior, "Formula");
VYX_BIND_BOA(VYXISpecBehavior, VYXFormulaBehavior);

class VYXRelationFactory final : public VYXIHuxRelationFactory {
  VYX_CLASS(VYXRelationFactory, VYXIHuxRelationFactory)
 public:
  VYXIHuxRelation_var CreateFormula(const VYXUnicodeString& name, const VYXUnicodeString& comment,
                                    const VYXUnicodeString& family, const VYXIHuxParm_var& output,
                                    const VYXList<VYXIHuxParm_var>& inputs, const VYXUnicodeString& body) override {
    static const VYXXebSUHandler startUp("Formula", kCatalog);
    const VYXISpecObject_var target(output);
    VYXISpecObject_var formula;
    // All conditions are tested before Instantiate, so a refused request leaves no half-made
    // formula in the container. An output that is null or no feature is refused here, as IsSound
    // would let a null one pass.
    if (!target || !IsSound(target, inputs, body) || FAILED(startUp.Instantiate(formula, this, name))) return nullptr;

    formula->SetString(kComment, comment);
    formula->SetString(kFamily, family);
    // The output must be set before Define, whose Compute would otherwise find nothing to write
    // to.
    formula->SetSpecObject(kOutput, target);
    Define(*formula, inputs, body);
    return formula;
  }
};

VYX_CODE_EXTENSION(VYXRelationFactory, "VYXContainer");
VYX_BIND_BOA(VYXIHuxRelationFactory, VYXRelationFactory);

int VYXKweServices::IsTemplateInstantiating() { return templateInstantiation; }

// Keeps the state as given, without counting nested calls. Going back to kNoInstantiation computes
// nothing by itself: formulas whose inputs changed meanwhile wait for their next occasion.
void VYXKweServices::TemplateInstantiation(int state) { templateInstantiation = state; }

// An empty result can mean a null parameter, one without a value, or one whose text is empty.
VYXUnicodeString VYXJovFormulaToolbox::GetStringInParam(const VYXIHuxParm_var& parameter) {
  const VYXIValue_var value = parameter ? parameter->Value() : nullptr;
  return value ? value->AsString() : VYXUnicodeString();
}

// Leaves body untouched when the relation is not a VYXIHuxRelationExp.
HRESULT VYXJovFormulaToolbox::GetFormula(const VYXIHuxRelation_var& relation, VYXUnicodeString& body) {
  const VYXIHuxRelationExp_var formula(relation);
  if (!formula) return E_FAIL;
  body = formula->GetBody();
  return S_OK;
}

HRESULT VYXJovFormulaToolbox::SetFormula(const VYXIHuxRelation_var& relation, const VYXList<VYXIHuxParm_var>& inputs,
                                         const VYXUnicodeString& body) {
  const VYXIHuxRelationExp_var formula(relation);
  return formula ? formula->Redefine(inputs, body) : E_FAIL;
}
