#include "Inspection.h"

#include <VYXDrwCoordConverter.h>
#include <VYXI2DDitto.h>
#include <VYXI2DWFGeometry.h>
#include <VYXIAlias.h>
#include <VYXIDftElementWithStandard.h>
#include <VYXIDftSheetFormat.h>
#include <VYXIDftViewMakeUp.h>
#include <VYXIDftViewPositioning.h>
#include <VYXIDrwText.h>
#include <VYXIInstance.h>
#include <VYXIJovViewPositioningLink.h>
#include <VYXIView.h>
#include <VYXIWyvAppKeys.h>
#include <VYXIWyvUseEntity.h>
#include <VYXJovDittoServices.h>
#include <VYXJovViewBoxToolbox.h>
#include <VYXKeySetDraftCatalog.h>
#include <VYXLog.h>
#include <VYXMathPlane.h>
#include <gtest/gtest.h>

namespace {

using Feature = VYXISpecObject_var;
using Features = VYXListValVYXISpecObject_var;
using Keys = VYXKeySetDraftCatalog;

// The rules of the model.

void ExpectValidIndex(const Feature& owner, VYXAttrKey index, VYXAttrKey list) {
  const int current = owner->GetInteger(index);
  EXPECT_TRUE(current >= 1 && current <= owner->GetListSize(list)) << owner->GetName() << " has the index " << current;
}

void ExpectSoundSheet(const Feature& sheet) {
  const Features views = sheet->GetSpecObjects(Keys::GetKeySheetViewList());
  const Features makeUps = sheet->GetSpecObjects(Keys::GetKeySheetViewMU());
  ASSERT_EQ(views.Size(), makeUps.Size()) << sheet->GetName();
  for (int position = 1; position <= views.Size(); ++position) {
    EXPECT_TRUE(makeUps[position]->GetSpecObject(Keys::GetKeyViewMakeUpView()) == views[position])
        << sheet->GetName() << " has the wrong make-up at " << position;
  }
  ASSERT_GE(views.Size(), 2) << sheet->GetName();
  EXPECT_EQ(VYXIView_var(views[1])->GetViewType(), VYXDrwViewType::Main);
  EXPECT_EQ(VYXIView_var(views[2])->GetViewType(), VYXDrwViewType::Background);
  ExpectValidIndex(sheet, Keys::GetKeySheetCurrent_View(), Keys::GetKeySheetViewList());
}

void ExpectNoLinkToDeleted(const Feature& feature) {
  for (const VYXAttrKey key : feature->ListAttrKeys()) {
    if (!key->HoldsFeatures() || !feature->IsLocallyValuated(key)) continue;
    for (const Feature& target : feature->GetSpecObjects(key)) {
      EXPECT_FALSE(target->IsNull()) << feature->GetName() << " holds a deleted feature in " << key->GetName();
    }
  }
  EXPECT_FALSE(feature->GetReference()->IsNull()) << feature->GetName() << " is an instance of a deleted feature";
}

/// What has lost its father would stay in the file for ever, unseen.
void ExpectProperFather(const Feature& feature) {
  if (const Feature father = feature->GetFather()) {
    EXPECT_TRUE(!VYXAnswers(feature, IID_VYXIView) || VYXAnswers(father, IID_VYXISheet))
        << feature->GetName() << " lies in " << father->GetName();
    return;
  }
  const bool isCopiedDetail =
      VYXAnswers(feature, IID_VYXI2DDetail) && VYXIsOfType(feature->GetFeatContainer(), "VYXDrwMirrorCont");
  const bool needsFather = VYXAnswers(feature, IID_VYXISheet) || VYXAnswers(feature, IID_VYXIView) ||
                           VYXAnswers(feature, IID_VYXIDftViewMakeUp) || VYXAnswers(feature, IID_VYXI2DDitto) ||
                           VYXAnswers(feature, IID_VYXI2DWFGeometry) || VYXAnswers(feature, IID_VYXIDrwText) ||
                           VYXAnswers(feature, IID_VYXIHuxParm);
  EXPECT_TRUE(isCopiedDetail || !needsFather) << feature->GetName() << " has no father";
}

// What is seen. Each function shows an object through one interface, if it answers it.

std::string ShowStandard(const VYXIDftElementWithStandard_var& element) {
  VYXIDftStandard_var standard;
  VYXUnicodeString format;
  if (element) element->GetElementStandard(standard.Out());
  if (standard) standard->GetString("SheetFormat.Name", 1, format);
  return " default format " + format.Utf8();
}

std::string ShowViewsBox(const VYXIDrawing_var& drawing) {
  const VYXLogCapture muted;  // Not every standard has one.
  VYXIJovViewBox_var box;
  VYXJovViewBoxToolbox::CreateJovViewBoxParam(box.Out());
  VYXMathPlane top;
  if (SUCCEEDED(box->SetViewBoxFromStandard(drawing))) {
    VYXJovViewBoxToolbox::GetPlaneFromProjectionType(box, VYXDrwViewType::Top, top);
  }
  return VYXFormatText(" top at %g", top.GetOrigin().z);
}

std::string ShowKnowledge(const VYXIInstance_var& instance) {
  const VYXIType_var type = instance ? instance->GetType() : nullptr;
  if (!type) return "";
  std::string shown;
  for (const VYXAttributeInfos& attribute : type->GetAttributes()) {
    if (attribute.name == "SheetProjectionMethod") continue;  // Its first reading stores it.
    const VYXIValue_var value = instance->GetValue(attribute.name);
    if (value) shown += VYXFormatText(" %s=%s", attribute.name, value->AsString());
  }
  return shown;
}

std::string ShowKeys(const VYXIWyvAppKeys_var& object) {
  std::vector<VYXIWyvAppKey_var> keys;
  if (object) object->GetListOfKey(keys);
  std::string shown;
  for (const VYXIWyvAppKey_var& key : keys) {
    if (VYXIValue_var value; SUCCEEDED(object->GetValue(key, value)) && value)
      shown += " key " + value->AsString().Utf8();
  }
  return shown;
}

std::string ShowCorner(const VYXIView_var& view) {
  return view ? VYXFormatText(" corner at %g", VYXDrwCoordConverter(view).SheetToView(VYXMathPoint2D()).x) : "";
}

std::string ShowPaper(const VYXIDftSheetFormat_var& paper) {
  double width = 0, height = 0;
  return paper && SUCCEEDED(paper->GetSize(width, height)) ? VYXFormatText(" paper %gx%g", width, height) : "";
}

std::string ShowPlace(const VYXIDftViewPositioning_var& view) {
  if (!view) return "";
  const VYXIHuxParm_var scale = view->GetScaleParameter();
  return VYXFormatText(" at %g %g, %g rad, scale %s", view->GetOrigin().x, view->GetOrigin().y, view->GetAngle(),
                       scale ? scale->Show() : "none");
}

std::string ShowLink(const VYXIJovViewPositioningLink_var& link) {
  VYXBaseUnknown_var reference;
  return link && SUCCEEDED(link->GetReferenceView(reference)) ? " follows " + __VYXJovAliasName(reference).Utf8() : "";
}

std::string ShowUse(const VYXIWyvUseEntity_var& entity) {
  return entity ? VYXFormatText(" up to date %d, deletable %d", entity->IsUpToDate(), entity->CanDelete()) : "";
}

std::string ShowText(const VYXIDrwText_var& text) { return text ? " says " + text->GetDisplayedText().Utf8() : ""; }

std::string ShowLine(const VYXI2DLine_var& line) {
  return line ? VYXFormatText(" from %g to %g", line->GetStart().x, line->GetEnd().x) : "";
}

std::string ShowDitto(const VYXI2DDitto_var& ditto) {
  if (!ditto) return "";
  VYXIUnknownListImpl children;
  VYXJovDittoServices::GetDittoChildrenList(ditto, &children);
  return VYXFormatText(" shows %d children", children.Items().Size());
}

std::string ShowSheet(const VYXISheet_var& sheet) {
  if (!sheet) return "";
  return VYXFormatText(" scale %g, current %d, in %s of %s and %s", sheet->GetScale(), sheet->IsCurrent(),
                       __VYXJovAliasName(sheet->GetCurrentView()), __VYXJovAliasName(sheet->GetMainView()),
                       __VYXJovAliasName(sheet->GetBackgroundView()));
}

}  // namespace

void ExpectSoundModel(const VYXIDrawing_var& drawing) {
  ExpectValidIndex(drawing, Keys::GetKeyDrwDrawingCurrent_Sheet(), Keys::GetKeyDrwDrawingSheetList());
  for (const Feature sheet : VYXGetContainerOf(drawing)->GetMembers(IID_VYXISheet)) ExpectSoundSheet(sheet);
  for (const VYXIContainer_var& container : DocumentOf(drawing)->ListContainers()) {
    for (const Feature feature : container->GetMembers(IID_VYXISpecObject)) {
      ExpectNoLinkToDeleted(feature);
      ExpectProperFather(feature);
    }
  }
}

std::string Appearance(const VYXIDrawing_var& drawing) {
  Features features;
  drawing->GetAllChildren("VYXISpecObject", features);
  std::string shown = ShowStandard(drawing) + ShowViewsBox(drawing) + '\n';
  for (const Feature& feature : features) {
    shown += __VYXJovAliasName(feature).Utf8() + ShowSheet(feature) + ShowPaper(feature) + ShowPlace(feature) +
             ShowLink(feature) + ShowUse(feature) + ShowText(feature) + ShowLine(feature) + ShowDitto(feature) +
             ShowCorner(feature) + ShowKnowledge(feature) + ShowKeys(feature) + '\n';
  }
  return shown;
}
