/*
 * Reads the sample drawing in two ways: attributes by name, through the instance interface, and
 * numbers through the keys that an object lists. The last lines join a sheet's key to the
 * drawing's, as in "sheet 2 of 3".
 */
#include <VYXIInstance.h>
#include <VYXIWyvAppKeys.h>
#include <VYXParmDictionary.h>

#include "Tour.h"

namespace {

void PrintAttributes(const VYXIInstance_var& object, std::initializer_list<const char*> names) {
  std::cout << object->GetType()->Name() << '\n';
  for (const char* name : names) std::cout << "  " << name << " = " << object->GetValue(name)->AsString() << '\n';
}

/// A drawing has the one key "nbSheet", a sheet the one key "numSheet".
int ValueOfKey(const VYXIWyvAppKeys_var& object) {
  std::vector<VYXIWyvAppKey_var> keys;
  object->GetListOfKey(keys);
  VYXIValue_var value;
  // An object without keys makes at() throw, so this suits only objects known to have one.
  object->GetValue(keys.at(0), value);
  return value->AsInteger();
}

}  // namespace

void ShowKnowledge(VYXDraftingSession& session) {
  const VYXIDrawing_var drawing = BuildSampleDrawing(session);
  const VYXISheet_var sheet = drawing->GetCurrentSheet();
  const VYXIInstance_var view(sheet->GetViewList()[3]);
  // Set before the attributes are printed, so that the list shows the new value.
  view->SetValue("IsViewLocked", VYXParmDictionary::GetVolatileFactory()->CreateBoolean("", VYXHux::True));

  PrintAttributes(drawing, {"Name"});
  PrintAttributes(sheet, {"IsCurrentSheet", "SheetSize", "SheetProjectionMethod"});
  PrintAttributes(view, {"ViewName", "ViewType", "ViewScale", "IsViewLocked"});
  for (const VYXISheet_var each : drawing->GetSheetList()) {
    std::cout << each->GetDisplayName() << " is sheet " << ValueOfKey(each) << " of " << ValueOfKey(drawing) << '\n';
  }
}
