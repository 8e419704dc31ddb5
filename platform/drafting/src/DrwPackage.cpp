// The drafting package of the knowledge language.

#include <VYXDrwInstanceAdapt.h>

namespace {

bool DeclarePackage() {
  const VYXITypeDictionary_var types = VYXGlobalFunctions::GetTypeDictionary();
  const char* package = "DrwPackage";
  const auto readOnly = [&](const char* type, const char* name) {
    return VYXAttributeInfos{.type = types->FindType(type), .name = name, .readOnly = true};
  };
  const auto writable = [&](const char* type, const char* name) {
    return VYXAttributeInfos{.type = types->FindType(type), .name = name};
  };

  // Each enumeration is in the order of the model's numbers.
  types->AddEnumeration(package, "SheetProjectionMethod", {"FirstAngle", "ThirdAngle"});
  types->AddEnumeration(
      package, "ViewType",
      {"Background", "Front", "Left", "Right", "Top", "Bottom", "Rear", "Auxiliary", "Isometric", "Section",
       "SectionCut", "Detail", "Untyped", "Main", "PureSketch", "Unfolded", "Axonometric"});
  types->AddEnumeration(package, "GetViewUpdateStatus",
                        {"MustUpdate", "UpToDate", "Unknown", "Outdated", "NeverUpdated", "Reserved", "Unreachable"});

  types->AddType(package, "DrwDrawing", {readOnly("String", "Name")});
  // Writing the scale's parameter would pass by the range check and leave the views as they are.
  types->AddType(package, "DrwSheet",
                 {readOnly("String", "Name"), writable("String", "Alias"), readOnly("Boolean", "IsDetailSheet"),
                  readOnly("Boolean", "IsCurrentSheet"), writable("Boolean", "IsSheetFrameVisible"),
                  readOnly("Real", "SheetScale"), readOnly("List", "SheetSize"),
                  readOnly("SheetProjectionMethod", "SheetProjectionMethod")});
  types->AddType(package, "DrwView",
                 {readOnly("String", "Name"), readOnly("String", "ViewName"), writable("String", "Prefix"),
                  writable("String", "Ident"), writable("String", "Suffix"), readOnly("ViewType", "ViewType"),
                  readOnly("GetViewUpdateStatus", "GetViewUpdateStatus"), writable("Real", "ViewAngle"),
                  writable("Real", "ViewScale"), readOnly("Boolean", "IsViewCurrent"),
                  writable("Boolean", "IsViewLocked"), readOnly("Boolean", "IsViewPureInteractive"),
                  readOnly("Boolean", "IsViewBackground"), writable("Boolean", "IsViewFrameVisible"),
                  readOnly("Boolean", "IsClippingAvailable"), writable("Boolean", "IsClippingFrameActivated")});
  return true;
}

const bool kDeclared = DeclarePackage();

}  // namespace

VYXIType_var VYXDrwInstanceAdapt::GetType() {
  const VYXIType_var type = VYXGlobalFunctions::GetTypeDictionary()->FindType(GetTypeName());
  return type && type->GetPackageName() == GetPackageName() ? type : nullptr;
}

void VYXDrwForPublisher::GetAllChildren(const char* interfaceName, VYXListValVYXISpecObject_var& children) {
  GetDirectChildren(interfaceName, children);
}
