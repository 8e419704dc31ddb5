/*
 * Serves the attributes of a view from a table of small functions, so that GetValue and SetValue
 * have only to look a name up and call. Most functions work on one interface of the view, and the
 * templates Read and Write fit them to the table by fetching that interface first. Update status
 * and clipping stand in the table directly, as they have their own way to reach the model. A name
 * outside the table is read from the base class.
 */
#include <VYXIDftFramingDefinition.h>
#include <VYXIDftView.h>
#include <VYXIDftViewPositioning.h>
#include <VYXIDrwLock.h>
#include <VYXIView.h>
#include <VYXJovUpdateToolbox.h>

#include "KnowledgeInstance.h"

/// A view in the knowledge language. Every read asks the model again.
class VYXDrwViewInstanceExt final : public DrwPackageInstance {
  VYX_CLASS(VYXDrwViewInstanceExt, VYXDrwInstanceAdapt)
 public:
  VYXUnicodeString GetTypeName() override { return "DrwView"; }
  VYXIValue_var GetValue(const VYXUnicodeString& name) override;
  HRESULT SetValue(const VYXUnicodeString& name, const VYXIValue_var& value) override;
};

VYX_DATA_EXTENSION(VYXDrwViewInstanceExt, "View", "View2DL");
VYX_BIND_TIE(VYXIInstance, VYXDrwViewInstanceExt);
VYX_BIND_TIE(VYXIInstanceAttributes, VYXDrwViewInstanceExt);

namespace {

using Name = VYXUnicodeString;

/// Reads or writes through one interface of the view, which it must answer.
template <class Interface, VYXIValue_var (*read)(Interface&, const Name&)>
VYXIValue_var Read(const VYXBaseUnknown_var& view, const Name& name) {
  // For IsViewLocked, Interface is VYXIDrwLock and read is IsLocked. The view is asked for its
  // lock interface, and one that does not answer gives null without the function being called.
  const VYXHandle<Interface> facet(view);
  VYX_REQUIRE_HANDLE(facet, nullptr);
  return read(*facet, name);
}

// The function is a template argument, so each table entry gets a plain function of its own that
// needs no state. A success of any kind is reported as S_OK.
template <class Interface, HRESULT (*write)(Interface&, const VYXIValue&)>
HRESULT Write(const VYXBaseUnknown_var& view, const VYXIValue& value) {
  const VYXHandle<Interface> facet(view);
  VYX_REQUIRE_HANDLE(facet);
  VYX_REQUIRE_OK(write(*facet, value));
  return S_OK;
}

// Returns the name parameter that the view supplies, so the name asked for is not needed.
VYXIValue_var FullName(VYXIView& view, const Name&) { return view.GetNameParameter(); }
VYXIValue_var IsCurrent(VYXIView& view, const Name& name) { return MakeBoolean(name, view.IsCurrent()); }
VYXIValue_var IsPureInteractive(VYXIView& view, const Name& name) {
  return MakeBoolean(name, view.IsPureInteractive());
}
VYXIValue_var IsBackground(VYXIView& view, const Name& name) {
  return MakeBoolean(name, view.GetViewType() == VYXDrwViewType::Background);
}

// Serves Prefix, Ident and Suffix alike, because the attribute's name is passed on as the name of
// the part. Renaming one of these table entries would therefore also change the part that is asked
// for.
VYXIValue_var NamePart(VYXIView& view, const Name& name) {
  const VYXIViewName_var viewName = view.GetViewName();
  VYX_REQUIRE_HANDLE(viewName, nullptr);
  return StoredValue(viewName->GetPart(name.Utf8()));
}

// VYXDrwLock ignores the second argument, so the text passed has no effect there. A failed query
// gives null, so it cannot be mistaken for an unlocked view.
VYXIValue_var IsLocked(VYXIDrwLock& lock, const Name& name) {
  bool locked = false;
  VYX_REQUIRE_OK(lock.IsLocked(locked, ""), nullptr);
  return MakeBoolean(name, locked);
}
HRESULT SetLocked(VYXIDrwLock& lock, const VYXIValue& value) { return lock.SetLock(value.AsBoolean(), ""); }

VYXIValue_var IsFrameVisible(VYXIDftView& view, const Name& name) {
  bool visible = false;
  VYX_REQUIRE_OK(view.GetFrameVisibility(visible), nullptr);
  return MakeBoolean(name, visible);
}
HRESULT SetFrameVisible(VYXIDftView& view, const VYXIValue& value) {
  return view.SetFrameVisibility(value.AsBoolean());
}

VYXIValue_var Type(VYXIDftView& view, const Name& name) {
  // Untyped is the answer when the view sets no type.
  VYXDrwViewType type = VYXDrwViewType::Untyped;
  view.GetViewType(type);
  return MakeEnumeration(name, static_cast<int>(type));
}

using Positioning = VYXIDftViewPositioning;
// Angle and scale are read from their stored parameters but written as plain reals through the
// view's setters. The number is passed as it stands, with no conversion of units here.
VYXIValue_var Angle(Positioning& view, const Name&) { return StoredValue(view.GetAngleParameter()); }
HRESULT SetAngle(Positioning& view, const VYXIValue& value) { return view.SetAngle(value.AsReal()); }
VYXIValue_var Scale(Positioning& view, const Name&) { return StoredValue(view.GetScaleParameter()); }
HRESULT SetScale(Positioning& view, const VYXIValue& value) { return view.SetScale(value.AsReal()); }

// The status goes out as the toolbox's own number. A failed query gives null and not kNoStatus, so
// the two stay distinct.
VYXIValue_var ReadUpdateStatus(const VYXBaseUnknown_var& view, const Name& name) {
  int status = VYXJovUpdateToolbox::kNoStatus;
  VYX_REQUIRE_OK(VYXJovUpdateToolbox::GetViewUpdateStatus(view, status, VYXJovUpdateToolbox::kFullMode), nullptr);
  return MakeEnumeration(name, status);
}

/// A view without framing definition is not clipped, and cannot be.
VYXIValue_var ReadClipping(const VYXBaseUnknown_var& view, const Name& name) {
  bool available = false;
  bool activated = false;
  if (const VYXIDftFramingDefinition_var framing(view); framing) framing->GetClipping(available, activated);
  // One reader serves two attributes, and the name picks the flag. With clipping available but not
  // activated, IsClippingAvailable reads true and IsClippingFrameActivated reads false.
  return MakeBoolean(name, name == "IsClippingAvailable" ? available : activated);
}

/// Answers S_OK even when nothing was written.
HRESULT WriteClipping(const VYXBaseUnknown_var& view, const VYXIValue& value) {
  const VYXIDftFramingDefinition_var framing(view);
  if (VYX_CHECK(framing)) framing->ActivateClippingFrame(value.AsBoolean());
  return S_OK;
}

// The name in an entry is more than a key, since it is also passed to the reader, and NamePart and
// ReadClipping depend on it. Entries without a third member have no writer.
constexpr KnowledgeAttribute kAttributes[] = {
    {"ViewName", Read<VYXIView, FullName>},
    {"IsViewCurrent", Read<VYXIView, IsCurrent>},
    {"IsViewLocked", Read<VYXIDrwLock, IsLocked>, Write<VYXIDrwLock, SetLocked>},
    {"IsViewPureInteractive", Read<VYXIView, IsPureInteractive>},
    {"IsViewBackground", Read<VYXIView, IsBackground>},
    {"IsViewFrameVisible", Read<VYXIDftView, IsFrameVisible>, Write<VYXIDftView, SetFrameVisible>},
    {"ViewAngle", Read<Positioning, Angle>, Write<Positioning, SetAngle>},
    {"ViewScale", Read<Positioning, Scale>, Write<Positioning, SetScale>},
    {"Prefix", Read<VYXIView, NamePart>},
    {"Ident", Read<VYXIView, NamePart>},
    {"Suffix", Read<VYXIView, NamePart>},
    {"ViewType", Read<VYXIDftView, Type>},
    {"GetViewUpdateStatus", ReadUpdateStatus},
    {"IsClippingAvailable", ReadClipping},
    {"IsClippingFrameActivated", ReadClipping, WriteClipping},
};

}  // namespace

// Needs no check that the object is a view, because the readers ask for the interface they need
// and deal with its absence themselves.
VYXIValue_var VYXDrwViewInstanceExt::GetValue(const VYXUnicodeString& name) {
  const KnowledgeAttribute* attribute = FindAttribute(kAttributes, name);
  return attribute != nullptr ? attribute->read(this, name) : BaseClass::GetValue(name);
}

HRESULT VYXDrwViewInstanceExt::SetValue(const VYXUnicodeString& name, const VYXIValue_var& value) {
  VYX_REQUIRE_HANDLE(value);
  // This Write takes the table and a name. The template of the same name above needs explicit
  // arguments and serves only to fill table entries.
  return Write(kAttributes, name, value);
}
