#pragma once

#include <VYXIAlias.h>
#include <VYXISpecObject.h>

VYX_DECLARE_INTERFACE(VYXISpecBehavior);

/// The rules that a type of feature adds to the feature modeler's.
class VYXISpecBehavior : public VYXBaseUnknown {
  VYX_INTERFACE(VYXISpecBehavior)
 public:
  /// Non-zero when the component may be removed.
  virtual int CanRemove(const VYXBaseUnknown_var& child) = 0;
  /// Removes a component, or leaves it. `onClose` is 1 while the document is being closed. A feature that is itself
  /// being deleted has already left its father, and loses the components that it would keep all the same.
  virtual void Remove(const VYXBaseUnknown_var& child, int onClose) = 0;
  virtual int Update() = 0;
  virtual bool IsUpToDate() const = 0;
};

/// Base of the extension that gives a type of feature its behaviour; bind VYXISpecBehavior to the derived class.
class VYX_EXPORT VYXSpecObjectExt : public VYXISpecBehavior {
  VYX_CLASS(VYXSpecObjectExt, VYXISpecBehavior)
 public:
  /// Answers 1.
  int CanRemove(const VYXBaseUnknown_var& child) override;
  /// Deletes the child, if it is a component of this feature.
  void Remove(const VYXBaseUnknown_var& child, int onClose) override;
  /// Answers 0: there is nothing to compute.
  int Update() override;
  bool IsUpToDate() const override;

  /// The feature's name.
  virtual VYXUnicodeString GetAlias();
  virtual void SetAlias(const VYXUnicodeString& alias);
  /// What the feature's VYXIAlias answers.
  virtual VYXUnicodeString GetDisplayName();

  VYXISpecObject_var GetFather() const;
};
