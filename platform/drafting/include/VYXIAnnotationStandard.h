#pragma once

#include <VYXDictionary.h>
#include <VYXUnicodeString.h>

VYX_DECLARE_INTERFACE(VYXIAnnotationStandard);

/// The standard of the older generation of annotations. It lives in the annotation container.
class VYXIAnnotationStandard : public VYXBaseUnknown {
  VYX_INTERFACE(VYXIAnnotationStandard)
 public:
  virtual VYXUnicodeString GetName() const = 0;
  virtual void SetName(const VYXUnicodeString& name) = 0;

  /// Takes the drawing container's mapping table as its own.
  virtual void AttachMappingTable() = 0;
  /// Looks the fonts of the mapping table up among those of the session.
  virtual void ResolveFonts() = 0;
  /// Enters the standard's default font in the mapping table.
  virtual void RegisterDefaultFont() = 0;
};

VYX_DECLARE_INTERFACE(VYXIDrwMappingTable);

/// The fonts that a drawing uses; the annotation standard answers it.
class VYXIDrwMappingTable : public VYXBaseUnknown {
  VYX_INTERFACE(VYXIDrwMappingTable)
 public:
  /// Lists the fonts that the session lacks and names the one that stands in for them; gives their number.
  virtual int ListMissingFonts(VYXListValVYXUnicodeString& fonts, VYXUnicodeString& substitute) const = 0;
};

/// Switches of the 2D infrastructure.
class VYX_EXPORT VYXNewDimActivation {
 public:
  /// Whether new drawings go without the container of the older annotation generation. They do not, by default.
  static bool NoZumlContCreation();
  static void SetNoZumlContCreation(bool on);
};

template <class C>
struct TIE_VYXIDrwMappingTable final : VYXTie<VYXIDrwMappingTable, C> {
  int ListMissingFonts(VYXListValVYXUnicodeString& fonts, VYXUnicodeString& substitute) const override {
    return this->Tied().ListMissingFonts(fonts, substitute);
  }
};
