#pragma once

#include <VYXDrwViewType.h>
#include <VYXIViewNameOwner.h>
#include <VYXMathPoint2D.h>

/// Names views, and re-applies their position links. An `owner` is an object that answers VYXIViewNameOwner.
class VYX_TAVREL_EXPORT VYXJovViewToolbox {
 public:
  /// The naming version that takes its prefixes from the catalog "VYXViewOld".
  static constexpr int kOldNaming = 1;
  /// The one that takes them from the drafting standard, or the catalog "VYXView".
  static constexpr int kStandardNaming = 2;

  // Idents count A, B, ..., Z, AA, AB, ... from 1.

  /// 0 for an empty ident or one of more than six characters.
  static unsigned ConvertIdent(const VYXUnicodeString& ident);
  /// Empty for 0 and for a number above 3,736,842,880.
  static VYXUnicodeString ConvertToIdent(unsigned number);
  /// The first ident that no view on a design sheet of the drawing has.
  static HRESULT GetFirstFreeViewIdent(VYXBaseUnknown* drawing, VYXUnicodeString& ident);

  // Where the prefix of a name comes from.

  /// Both are null for the types that have a fixed name.
  static const char* GetKeyForNls(const VYXDrwViewType& type);
  static const char* GetKeyForStandard(const VYXDrwViewType& type);
  static HRESULT GetViewNameValueFromNLS(int version, const char* key, VYXUnicodeString& value);
  /// S_FALSE, leaving `value` alone, when the standard asks for the catalog's text.
  static HRESULT GetViewNameValueFromStandard(VYXBaseUnknown* standard, const char* key, VYXUnicodeString& value);
  /// 1 while the host replays a record that asks for the old names, or else 0. The first answer holds for the process.
  static unsigned char IsOldViewNameAskedInRecord();
  /// The naming version that the object's standard calls for. E_FAIL, and -1, when it has no standard.
  static HRESULT GetStandardVersion(VYXBaseUnknown* object, int& version);
  /// Moves a name from the old version to the new when a standard of that version calls for it, without recomputing
  /// the name. S_FALSE when there is nothing to move.
  static HRESULT UpdateStandardVersion(const VYXIViewNameOwner_var& owner, int standardVersion);

  // The parts of a name.

  /// S_FALSE for an object without a view name. An output whose source is missing is left alone.
  static HRESULT GetViewNameValues(VYXBaseUnknown* owner, VYXUnicodeString& prefix, VYXUnicodeString& ident,
                                   VYXUnicodeString& suffix, VYXUnicodeString& formula, VYXUnicodeString& displayed);
  /// In the formula, "a1" is the prefix, "a2" the ident and "a3" the suffix.
  static HRESULT SetViewName(VYXBaseUnknown* owner, const VYXUnicodeString& prefix, const VYXUnicodeString& ident,
                             const VYXUnicodeString& suffix, const VYXUnicodeString& formula);
  static HRESULT CopyViewName(VYXBaseUnknown* source, VYXBaseUnknown* target);
  /// The text that the last update put into the name, and which the next one replaces. `translated`, which may be
  /// null, is whether it came from a catalog: 1, or else 0. Any value but 0 is stored as 1.
  static HRESULT GetSubstitutionPrefixRefInViewName(VYXBaseUnknown* owner, VYXUnicodeString& reference,
                                                    unsigned char* translated);
  static HRESULT SetSubstitutionPrefixRefInViewName(VYXBaseUnknown* owner, const VYXUnicodeString& reference,
                                                    const unsigned char* translated);

  // The name as users see it.

  /// A new text in `target` that shows the name, the scale or both of `namedView`, and follows them; null on failure.
  static VYXBaseUnknown_var CreateTextFromViewName(VYXBaseUnknown* target, VYXBaseUnknown* namedView,
                                                   const VYXMathPoint2D& position, unsigned char withName,
                                                   unsigned char withScale);
  /// The displayed name, or the feature's own when there is none. A new prefix, which may be null, stands in for a
  /// blank name and for a prefix that came from a catalog.
  static HRESULT GetAliasFromViewNameOwner(VYXBaseUnknown* owner, VYXUnicodeString& alias,
                                           const VYXUnicodeString* newPrefix);
  /// Makes the text the whole displayed name.
  static HRESULT SetAliasInViewNameOwner(VYXBaseUnknown* owner, const VYXUnicodeString& alias);

  /// Links the view anew to its reference, if it is aligned with one.
  static HRESULT UpdateViewLink(const VYXBaseUnknown_var& view);
};
