/*
 * Offers the standard and sheet format toolboxes through one stateless object that is created by
 * name. The two listing methods pass on what the toolbox knows, while ApplyDefaultSheetFormat
 * gives a sheet its default format, then the style, then an orientation that ChooseOrientation has
 * fitted to that format.
 */
#include <VYXDftStandardToolbox.h>
#include <VYXIDftSheetFormat.h>
#include <VYXIStandardToolboxObject.h>
#include <VYXKzoFormatManagementToolbox.h>

class VYXJovStandardToolboxObject final : public VYXIStandardToolboxObject {
 public:
  VYXListValVYXUnicodeString GetAvailableStandards() override { return VYXDftStandardToolbox::GetAvailableStandards(); }
  HRESULT GetAvailableSheetStyleNames(const VYXUnicodeString& standard, VYXListValVYXUnicodeString& names) override;
  HRESULT ApplyDefaultSheetFormat(IUnknown* sheet, const VYXUnicodeString& style, int orientation) override;

 private:
  static VYXSheetOrientation ChooseOrientation(int orientationsType, int wished);
};

VYX_EXPORT_BY_NAME VYXIStandardToolboxObject* fctCreateVYXJovStandardToolboxObject() {
  // Gives null instead of throwing when memory runs out, so the result has to be tested.
  return new (std::nothrow) VYXJovStandardToolboxObject;
}

VYX_REGISTER_FACTORY(VYXJovStandardToolboxObject);

HRESULT VYXJovStandardToolboxObject::GetAvailableSheetStyleNames(const VYXUnicodeString& standard,
                                                                 VYXListValVYXUnicodeString& names) {
  VYXListValVYXDrwStdSheetStyle styles;
  VYX_PROPAGATE(VYXDftStandardToolbox::GetAvailableStandardStyles(standard, styles));
  // Names already in the caller's list stay in front of the new ones, and a failure above leaves
  // that list untouched.
  for (const VYXDrwStdSheetStyle& style : styles) names.Append(style.name);
  return S_OK;
}

HRESULT VYXJovStandardToolboxObject::ApplyDefaultSheetFormat(IUnknown* sheet, const VYXUnicodeString& style,
                                                             int orientation) {
  VYX_REQUIRE_POINTER(sheet);
  const VYXIDftSheetFormat_var paper(sheet);
  VYX_REQUIRE_HANDLE(paper);
  VYXDrwStdSheetFormat format;
  VYX_REQUIRE_OK(VYXKzoFormatManagementToolbox::GetDefaultFormatForSheet(sheet, format));
  VYX_REQUIRE_OK(paper->SetFormatByName(format.name));
  VYXDftStandardToolbox::ApplyStyle(sheet, "Sheet", style);
  return paper->SetOrientation(ChooseOrientation(format.orientationsType, orientation));
}

// A default yields only to the opposite wish: under VYXLandscapeByDefault, Portrait gives portrait
// and every other number gives landscape. The types that permit one orientation ignore the wish.
VYXSheetOrientation VYXJovStandardToolboxObject::ChooseOrientation(int orientationsType, int wished) {
  switch (orientationsType) {
    case VYXLandscapeByDefault:
      return wished == Portrait ? VYXSheetPortrait : VYXSheetLandscape;
    case VYXPortraitByDefault:
      return wished == Landscape ? VYXSheetLandscape : VYXSheetPortrait;
    case VYXPortraitOnly:
      return VYXSheetPortrait;
    default:
      // An unknown type is reported, then treated as landscape.
      VYX_CHECK_THAT(orientationsType == VYXLandscapeOnly, "unknown orientation type for sheet");
      return VYXSheetLandscape;
  }
}
