#pragma once

#include <VYXDftModelToolbox.h>
#include <VYXDocumentServices.h>
#include <VYXEvents.h>
#include <VYXI2DWFFactory.h>
#include <VYXIDescendants.h>
#include <VYXIDrwText.h>
#include <VYXIModelEvents.h>
#include <VYXIView.h>
#include <VYXJovDittoServices.h>
#include <VYXSessionUndo.h>
#include <VYXSpecObjServices.h>

#include "DrawingTest.h"

using Dittos = VYXJovDittoServices;
using Feature = VYXISpecObject_var;
using Objects = VYXListValVYXBaseUnknown_var;
using Texts = std::vector<std::string>;

/// Collects the classes of the model notifications that reach an object.
class Notifications {
 public:
  explicit Notifications(const VYXBaseUnknown_var& object) {
    AddCallback(subscriber_, object, VYXIModelEvents::kEvent,
                [this](VYXNotification* notification, VYXCallback) { seen_.push_back(notification->IsA()); });
  }
  Texts Take() { return std::exchange(seen_, {}); }

 private:
  VYXHandle<VYXEventSubscriber> subscriber_ = VYXMake<VYXEventSubscriber>();
  Texts seen_;
};

/// A drawing with a front view, and the means to draw in it and to read what is drawn.
class ComponentsTest : public DrawingTest {
 protected:
  static Feature Line(const VYXI2DWFFactory_var& sketch, double x1 = 0, double y1 = 0, double x2 = 1, double y2 = 0) {
    return sketch->CreateLine({x1, y1}, {x2, y2});
  }
  static Feature Text(const VYXIAnnBaseFactory_var& view, const char* string) { return view->CreateText(1, 0, string); }
  /// A detail with the line from (0, 0) to (1, 0).
  Feature LineDetail() {
    const Feature detail = AddDetail();
    Line(detail);
    return detail;
  }
  static VYXI2DDitto_var Place(const VYXISketch_var& sketch, const VYXBaseUnknown_var& detail, double x = 0,
                               double y = 0, double degrees = 0, double scale = 1, bool mirror = false) {
    VYXI2DDitto_var ditto;
    EXPECT_EQ(Dittos::CreateDitto(sketch, detail, ditto.Out()), S_OK);
    Dittos::SetPosition(ditto, x, y, degrees, scale, 0, 0, mirror);
    return ditto;
  }
  static HRESULT TryToPlace(const VYXISketch_var& sketch, const VYXBaseUnknown_var& detail) {
    VYXI2DDitto_var ditto;
    return Dittos::CreateDitto(sketch, detail, ditto.Out());
  }

  static Feature DetailOf(const Feature& ditto) { return ditto->GetReference(); }
  static VYXListValVYXISpecObject_var Below(const VYXIDescendants_var& feature, const IID& iid) {
    VYXListValVYXISpecObject_var found;
    feature->GetAllChildren(iid, found);
    return found;
  }
  /// The lines and texts below a feature, to three decimals.
  static Texts Drawn(const Feature& feature) {
    const auto show = [](const VYXMathPoint2D& point) {
      return VYXFormatText("(%g %g)", std::round(point.x * 1000) / 1000 + 0.0, std::round(point.y * 1000) / 1000 + 0.0);
    };
    Texts drawn;
    for (const VYXI2DLine_var line : Below(feature, IID_VYXI2DLine)) {
      drawn.push_back(show(line->GetStart()) + show(line->GetEnd()));
    }
    for (const VYXIDrwText_var text : Below(feature, IID_VYXIDrwText)) {
      drawn.push_back(text->GetString().Utf8() + show(text->GetPosition()));
    }
    return drawn;
  }

  /// Runs the action as one transaction, and expects undo and redo to give the states before and after it.
  void Undoably(const std::function<void()>& action) {
    const std::string before = Describe();
    {
      const VYXUndoTransaction transaction;
      action();
    }
    const std::string after = Describe();
    EXPECT_EQ(VYXSessionUndo::Undo(), S_OK);
    EXPECT_EQ(Describe(), before);
    EXPECT_EQ(VYXSessionUndo::Redo(), S_OK);
    EXPECT_EQ(Describe(), after);
  }

  /// Goes on with a new drawing and its front view, and gives the former document.
  VYXDocument_var SwitchDrawing() {
    const VYXDocument_var former = document_;
    StartDrawing();
    view_ = AddView();
    return former;
  }
  void ReopenWithView() {
    Reopen();
    view_ = sheet_->GetViewList()[3];
  }

  Feature view_ = AddView();
};
