#pragma once

#include <VYXISpecAttrKey.h>

/// The catalog that holds the start-ups of the drafting features.
inline constexpr const char* kVYXDraftCatalog = "DraftCatalog.feat";

/// The keys of the attributes that the drafting catalog gives its start-ups.
class VYX_EXPORT VYXKeySetDraftCatalog {
 public:
  // The drawing root.
  static VYXAttrKey GetKeyDrwDrawingSheetList();
  static VYXAttrKey GetKeyDrwDrawingCurrent_Sheet();
  static VYXAttrKey GetKeyDrwDrawingComment();
  static VYXAttrKey GetKeyDrwDrawingResponsible();
  static VYXAttrKey GetKeyDrwDrawingFormatList();
  static VYXAttrKey GetKeyDrwDrawingPrivateSheetList();

  // A sheet. Its scale and its alias are parameters.
  static VYXAttrKey GetKeySheetViewList();
  static VYXAttrKey GetKeySheetViewMU();
  static VYXAttrKey GetKeySheetCurrent_View();
  static VYXAttrKey GetKeySheetScale();
  static VYXAttrKey GetKeySheetComment();
  static VYXAttrKey GetKeySheetDetail();
  static VYXAttrKey GetKeySheetAlias();
  static VYXAttrKey GetKeySheetProjectionMethod();
  static VYXAttrKey GetKeySheetFormatSheet();

  // A view, its make-up with its four parameters, and its name.
  static VYXAttrKey GetKeyViewType();
  static VYXAttrKey GetKeyViewMakeUpView();
  static VYXAttrKey GetKeyViewMakeUpX();
  static VYXAttrKey GetKeyViewMakeUpY();
  static VYXAttrKey GetKeyViewMakeUpScale();
  static VYXAttrKey GetKeyViewMakeUpAngle();
  static VYXAttrKey GetKeyViewNamePrefixRef();
  static VYXAttrKey GetKeyViewNamestandardVersion();
  static VYXAttrKey GetKeyViewNameNLSTranslation();

  // A paper format. Its width and its height are parameters.
  static VYXAttrKey GetKeyDrwFormatFormatName();
  static VYXAttrKey GetKeyDrwFormatFormatWidth();
  static VYXAttrKey GetKeyDrwFormatFormatHeight();
  static VYXAttrKey GetKeyDrwFormatOrientationsType();
  static VYXAttrKey GetKeyDrwFormatRoll();
  static VYXAttrKey GetKeyDrwFormatSameAsPrinter();
  static VYXAttrKey GetKeyDrwFormatFitToViews();
  static VYXAttrKey GetKeyDrwFormatOrientation();
  static VYXAttrKey GetKeyDrwFormatShowFormat();
  static VYXAttrKey GetKeyDrwFormatStandard();
};
