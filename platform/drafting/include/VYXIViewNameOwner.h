#pragma once

#include <VYXIHuxParm.h>
#include <VYXISpecObject.h>

VYX_DECLARE_INTERFACE(VYXIViewName);

/// The name feature of a view.
class VYXIViewName : public VYXBaseUnknown {
  VYX_INTERFACE(VYXIViewName)
 public:
  /// The parameter "Prefix", "Ident" or "Suffix", or the relation "Formula" that joins them; null when it is missing.
  virtual VYXISpecObject_var GetPart(std::string_view name) const = 0;
};

VYX_DECLARE_INTERFACE(VYXIViewNameOwner);

class VYXIViewNameOwner : public VYXBaseUnknown {
  VYX_INTERFACE(VYXIViewNameOwner)
 public:
  /// Gives the view its name feature; S_FALSE, with that feature, when it has one already.
  virtual HRESULT CreateViewName(VYXIViewName_var& name) = 0;
  /// Recomputes the parts of the name from the view's type and the drawing's standard.
  virtual HRESULT UpdateViewName() = 0;
  /// Null for a view that has no name feature.
  virtual VYXIViewName_var GetViewName() = 0;
  /// The parameter that holds the displayed name, or null.
  virtual VYXIHuxParm_var GetViewNameAsLiteral() = 0;
  /// The naming rules that the name follows: 1 for the old ones, 2 for those of the standard.
  virtual HRESULT GetViewNameVersion(int& version) = 0;
};

/// Base of the name owners of views that keep their name feature in the attribute "ViewName".
class VYX_EXPORT VYXWyvViewNameOwnerAdapter : public VYXIViewNameOwner {
  VYX_CLASS(VYXWyvViewNameOwnerAdapter, VYXIViewNameOwner)
 public:
  VYXIViewName_var GetViewName() override;
  /// The first name of a new view. An update replaces `prefixReference`, wherever it stands in the three parts, by the
  /// prefix of the view's type. By default the prefix is just that reference.
  virtual void DefineViewNameValuesAtCreationTime(VYXUnicodeString& prefix, VYXUnicodeString& ident,
                                                  VYXUnicodeString& suffix, VYXUnicodeString& formula,
                                                  VYXUnicodeString& prefixReference);
};
