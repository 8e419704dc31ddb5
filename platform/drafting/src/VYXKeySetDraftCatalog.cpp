#include <VYXKeySetDraftCatalog.h>

using enum VYXAttrKind;

#define VYX_DEFINE_KEY(accessor, ...)                                   \
  VYXAttrKey VYXKeySetDraftCatalog::accessor() {                        \
    static const VYXAttrKey key = VYXISpecAttrKey::Intern(__VA_ARGS__); \
    return key;                                                         \
  }                                                                     \
  static_assert(true)

VYX_DEFINE_KEY(GetKeyDrwDrawingSheetList, "SheetList", List, Component);
VYX_DEFINE_KEY(GetKeyDrwDrawingCurrent_Sheet, "Current_Sheet", Integer);
VYX_DEFINE_KEY(GetKeyDrwDrawingComment, "Comment", String);
VYX_DEFINE_KEY(GetKeyDrwDrawingResponsible, "Responsible", String);
VYX_DEFINE_KEY(GetKeyDrwDrawingFormatList, "FormatList", List, Component);
VYX_DEFINE_KEY(GetKeyDrwDrawingPrivateSheetList, "PrivateSheetList", List, Component);

VYX_DEFINE_KEY(GetKeySheetViewList, "ViewList", List, Component);
VYX_DEFINE_KEY(GetKeySheetViewMU, "ViewMU", List, Component);
VYX_DEFINE_KEY(GetKeySheetCurrent_View, "Current_View", Integer);
VYX_DEFINE_KEY(GetKeySheetScale, "Scale", Component);
VYX_DEFINE_KEY(GetKeySheetComment, "Comment", String);
VYX_DEFINE_KEY(GetKeySheetDetail, "Detail", Boolean);
VYX_DEFINE_KEY(GetKeySheetAlias, "Alias", Component);
VYX_DEFINE_KEY(GetKeySheetProjectionMethod, "ProjectionMethod", Integer);
VYX_DEFINE_KEY(GetKeySheetFormatSheet, "FormatSheet", Component);

VYX_DEFINE_KEY(GetKeyViewType, "ViewType", Integer);
VYX_DEFINE_KEY(GetKeyViewMakeUpView, "View", Link);
VYX_DEFINE_KEY(GetKeyViewMakeUpX, "X", Component);
VYX_DEFINE_KEY(GetKeyViewMakeUpY, "Y", Component);
VYX_DEFINE_KEY(GetKeyViewMakeUpScale, "Scale", Component);
VYX_DEFINE_KEY(GetKeyViewMakeUpAngle, "Angle", Component);
VYX_DEFINE_KEY(GetKeyViewNamePrefixRef, "PrefixRef", String);
VYX_DEFINE_KEY(GetKeyViewNamestandardVersion, "standardVersion", Integer);
VYX_DEFINE_KEY(GetKeyViewNameNLSTranslation, "NLSTranslation", Boolean);

VYX_DEFINE_KEY(GetKeyDrwFormatFormatName, "FormatName", String);
VYX_DEFINE_KEY(GetKeyDrwFormatFormatWidth, "FormatWidth", Component);
VYX_DEFINE_KEY(GetKeyDrwFormatFormatHeight, "FormatHeight", Component);
VYX_DEFINE_KEY(GetKeyDrwFormatOrientationsType, "OrientationsType", Integer);
VYX_DEFINE_KEY(GetKeyDrwFormatRoll, "Roll", Integer);
VYX_DEFINE_KEY(GetKeyDrwFormatSameAsPrinter, "SameAsPrinter", Integer);
VYX_DEFINE_KEY(GetKeyDrwFormatFitToViews, "FitToViews", Integer);
VYX_DEFINE_KEY(GetKeyDrwFormatOrientation, "Orientation", Integer);
VYX_DEFINE_KEY(GetKeyDrwFormatShowFormat, "ShowFormat", Integer);
VYX_DEFINE_KEY(GetKeyDrwFormatStandard, "Standard", String);
