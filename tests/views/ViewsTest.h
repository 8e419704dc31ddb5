/*
 * Holds what the view tests share: conversions from a plain object pointer to the interface a test
 * needs, text forms of points for comparison, and a fixture that makes drawings, views and
 * features. The fixture's methods work on the current sheet_, so starting a new drawing or layout
 * redirects the calls that follow.
 */
#pragma once

#include <VYXDftModelToolbox.h>
#include <VYXDftStandardServices.h>
#include <VYXIDftViewMakeUp.h>
#include <VYXIDftViewPositioning.h>
#include <VYXISketch.h>
#include <VYXJovCCPToolbox.h>
#include <VYXKeySetDraftCatalog.h>
#include <VYXMathPlane.h>
#include <VYXPathElement.h>
#include <VYXSessionUndo.h>
#include <VYXXebSUHandler.h>

#include <fstream>
#include <numbers>

#include "DrawingTest.h"
#include "EventLog.h"
#include "Overrides.h"

using testing::ElementsAre;
using Type = VYXDrwViewType;

inline constexpr double kPi = std::numbers::pi;
inline constexpr const char* kFalse = "BOOL IS FALSE";
inline constexpr const char* kNull = "NULL handler";

/// Coordinates to nine decimals, so that they compare and print well.
inline std::string Text(std::initializer_list<double> coordinates) {
  std::string text;
  // Adding 0.0 turns a negative zero into a plain one, so -1e-12 gives 0 and not -0. The %g format
  // then keeps six significant digits: 1234.5678 becomes 1234.57.
  for (const double c : coordinates)
    text += VYXFormatText(text.empty() ? "%g" : " %g", std::round(c * 1e9) / 1e9 + 0.0);
  return text;
}
inline std::string Text(const auto& p) {
  // The branch not taken is never instantiated, so types without a z compile too.
  if constexpr (requires { p.z; }) {
    return Text({p.x, p.y, p.z});
  } else {
    return Text({p.x, p.y});
  }
}

inline VYXIDftViewPositioning_var Placement(IUnknown* view) { return view; }
inline std::string OriginOf(IUnknown* view) { return Text(Placement(view)->GetOrigin()); }
inline VYXUnicodeString NameOf(const VYXIView_var& view) { return view->GetNameParameter()->AsString(); }
inline VYXISpecObject_var Feature(IUnknown* object) { return object; }

inline VYXIDftViewMakeUp_var MakeUp(IUnknown* view) {
  VYXIDftViewMakeUp_var makeUp;
  VYXDftModelToolbox::FindMakeup(view, makeUp.Out());
  return makeUp;
}

inline void SetPlane(IUnknown* view, const VYXMathPoint& origin, const VYXMathVector& u, const VYXMathVector& v) {
  // A failed ASSERT leaves this helper but not the test that called it.
  ASSERT_EQ(VYXISketch_var(view)->SetAbsoluteAxisData(origin, u, v), S_OK);
}

class ViewsTest : public DrawingTest {
 protected:
  /// Goes on with a new drawing, under a standard that has those XML elements.
  void StartDrawingWith(const std::string& elements, int version = 130) {
    // A new name each time keeps a second standard in the same test apart from the first.
    const std::string name = "Test" + std::to_string(++standards_);
    std::filesystem::create_directories(TemporaryPath("drafting"));
    // The temporary stream closes at the end of this statement, so the file is complete before the
    // drawing reads it.
    std::ofstream(TemporaryPath("drafting/" + name + ".xml"))
        << R"(<Standard Parent="ISO" Version=")" << version << R"("><SheetFormat Name="A4" Width="297" Height="210"/>)"
        << elements << "</Standard>";
    VYXStdServices::SetFolders({TemporaryPath("")});
    StartDrawing(name);
  }

  void StartLayout() { sheet_ = session_->NewLayout()->GetCurrentSheet(); }

  VYXIView_var AddViewAt(const VYXMathPoint2D& origin, Type type = Type::Front) {
    const VYXIView_var view = AddView(type);
    Placement(view)->SetOrigin(origin);
    return view;
  }

  /// The view at that position of the first sheet, after its main and background views.
  VYXIView_var ViewNumber(int number) const { return sheet_->GetViewList()[number + 2]; }

  /// A feature of the drafting catalog, without a father.
  VYXISpecObject_var NewFeature(const char* type) const {
    VYXISpecObject_var feature;
    EXPECT_EQ(VYXXebSUHandler(type, kVYXDraftCatalog).Instantiate(feature, VYXGetContainerOf(sheet_)), S_OK) << type;
    return feature;
  }

  /// A copy of the view, pasted on the first sheet.
  VYXIView_var Paste(const VYXIView_var& view) const {
    VYXListValVYXBaseUnknown_var views{view};
    VYXPathElement target(sheet_);
    EXPECT_EQ(VYXJovCCPToolbox::DirectPaste(views, target), S_OK);
    // Relies on the copy being last in the list. With 5 entries this asks for number 3, which
    // reads entry 5, as positions count from 1.
    return ViewNumber(sheet_->GetViewList().Size() - 2);
  }

 private:
  int standards_ = 0;
};
