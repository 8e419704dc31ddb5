#pragma once

#include <VYXIHuxParm.h>

struct VYXHux {
  using Boolean = bool;
  static constexpr Boolean False = false;
  static constexpr Boolean True = true;
};

VYX_DECLARE_INTERFACE(VYXIHuxRelation);

/// A feature that computes parameters from others, for as long as it is active.
class VYXIHuxRelation : public VYXBaseUnknown {
  VYX_INTERFACE(VYXIHuxRelation)
 public:
  virtual bool IsActive() const = 0;
  /// A relation that becomes active computes at once.
  virtual void SetActive(VYXHux::Boolean active) = 0;
};

VYX_DECLARE_INTERFACE(VYXIHuxRelationExp);

/// A formula: a relation that gives one parameter the value of an expression over its inputs.
///
/// The body adds up, with "+", inputs ("a1" is the first), numbers and texts in double quotes. For a text parameter
/// the terms are joined; for any other they are summed. A formula that is reached again while it computes, through a
/// cycle, does not start over.
class VYXIHuxRelationExp : public VYXIHuxRelation {
  VYX_DERIVED_INTERFACE(VYXIHuxRelationExp, VYXIHuxRelation)
 public:
  enum class Trigger { Update = 1, InputChange = 2 };

  /// When the formula computes: only when its feature is updated, or, as a new one does, whenever an input changes.
  virtual void SetTrigger(Trigger trigger) = 0;
  virtual VYXUnicodeString GetBody() const = 0;
  /// E_FAIL, changing nothing, for a body that cannot be read or names an input that is not given.
  virtual HRESULT Redefine(const VYXList<VYXIHuxParm_var>& inputs, const VYXUnicodeString& body) = 0;
};

VYX_DECLARE_INTERFACE(VYXIKweActivable);

/// The activity of a relation as a state: 1 is active, 0 is not.
class VYXIKweActivable : public VYXBaseUnknown {
  VYX_INTERFACE(VYXIKweActivable)
 public:
  static constexpr int kActive = 1;

  virtual void SetActivationState(int state) = 0;
};

VYX_DECLARE_INTERFACE(VYXIParmRestore);

class VYXIParmRestore : public VYXBaseUnknown {
  VYX_INTERFACE(VYXIParmRestore)
 public:
  /// Brings what a pasted or loaded relation computes in line with its inputs.
  virtual void Restore() = 0;
};

VYX_DECLARE_INTERFACE(VYXIHuxRelationFactory);

/// Every container answers it.
class VYXIHuxRelationFactory : public VYXBaseUnknown {
  VYX_INTERFACE(VYXIHuxRelationFactory)
 public:
  /// A new active formula, of late type "Formula" and without a father; null without output or for a faulty body.
  virtual VYXIHuxRelation_var CreateFormula(const VYXUnicodeString& name, const VYXUnicodeString& comment,
                                            const VYXUnicodeString& family, const VYXIHuxParm_var& output,
                                            const VYXList<VYXIHuxParm_var>& inputs, const VYXUnicodeString& body) = 0;
};

class VYX_EXPORT VYXKweServices {
 public:
  static constexpr int kNoInstantiation = -1;

  /// The depth of the knowledge template that is being instantiated, or kNoInstantiation. Formulas do not follow their
  /// inputs during an instantiation.
  static int IsTemplateInstantiating();
  static void TemplateInstantiation(int state);
};

/// Formulas and text parameters, as the drafting modeler uses them.
class VYX_EXPORT VYXJovFormulaToolbox {
 public:
  /// Empty for a null parameter or one without value.
  static VYXUnicodeString GetStringInParam(const VYXIHuxParm_var& parameter);
  /// Both answer E_FAIL for a relation that is no formula.
  static HRESULT GetFormula(const VYXIHuxRelation_var& relation, VYXUnicodeString& body);
  static HRESULT SetFormula(const VYXIHuxRelation_var& relation, const VYXList<VYXIHuxParm_var>& inputs,
                            const VYXUnicodeString& body);
};
