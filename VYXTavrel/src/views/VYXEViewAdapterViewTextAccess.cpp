/*
 * Finds the text that labels a view, through the view's dress-up, and creates it if there is none.
 * AddViewText asks GetViewText first, then gathers the name, the scale and the kind of text, and
 * leaves the creation to the annotation factory.
 */
#include <VYXEViewAdapterViewTextAccess.h>
#include <VYXIDftViewPositioning.h>
#include <VYXIView.h>

#include "views/PrincipalViews.h"

VYX_IMPLEMENTATION(VYXEViewAdapterViewTextAccess);

namespace {

using Type = VYXDrwViewType;
using Kind = VYXDrwViewTextKind;

// Principal types are absent because TextKindOf settles them by comparison. An unfolded view is
// labelled like a principal one.
constexpr std::pair<Type, Kind> kTextKinds[] = {
    {Type::Auxiliary, Kind::Auxiliary},     {Type::Isometric, Kind::Isometric}, {Type::Section, Kind::Section},
    {Type::SectionCut, Kind::SectionCut},   {Type::Detail, Kind::Detail},       {Type::Unfolded, Kind::Principal},
    {Type::Axonometric, Kind::Axonometric},
};

std::optional<Kind> TextKindOf(Type type, Type principal) {
  if (IsPrincipal(type)) {
    // Without a known principal type, there is no telling the principal view from its projections.
    VYX_REQUIRE(principal != Type::Untyped, std::nullopt);
    return type == principal ? Kind::Principal : Kind::Projection;
  }
  for (const auto& [listed, kind] : kTextKinds) {
    if (listed == type) return kind;
  }
  if (type == Type::Background || type == Type::Main || type == Type::PureSketch) {
    VYX_FAIL("unsupported view type for view text creation");
  } else if (type != Type::Untyped) {
    VYX_FAIL("unexpected view type");
  }
  // An untyped view gets here without a message, but still has no kind, so AddViewText refuses it.
  return std::nullopt;
}

bool IsShownWithoutScale(const VYXIAnn2DPresentationContext_var& view) {
  return view && view->GetPresentationMode() == VYXIAnn2DPresentationContext::Mode::InSpace;
}

}  // namespace

HRESULT VYXEViewAdapterViewTextAccess::GetViewText(VYXBaseUnknown_var& text) {
  const VYXIView_var view(GetTextView());
  VYX_REQUIRE_HANDLE(view);
  const VYXIDrwDressUp_var dressUp = view->GetDressUp();
  VYX_REQUIRE_HANDLE(dressUp);
  VYXBaseUnknown_var found;
  const HRESULT result = dressUp->GetViewText(found);
  VYX_REQUIRE_OK(result);
  // Written only after success, so a failure leaves the caller's text alone.
  text = found;
  VYX_REQUIRE(result == (found ? S_OK : S_FALSE));
  return result;
}

HRESULT VYXEViewAdapterViewTextAccess::AddViewText() {
  VYXBaseUnknown_var text;
  const HRESULT found = GetViewText(text);
  // S_FALSE has to pass this check, since it only says that there is no text yet.
  VYX_REQUIRE_OK(found);
  if (found == S_OK) {
    VYX_REQUIRE_HANDLE(text);
    return S_FALSE;
  }

  const VYXIViewNameOwner_var owner(this);
  const VYXIHuxParm_var name = owner ? owner->GetViewNameAsLiteral() : nullptr;
  VYX_REQUIRE_HANDLE(name);
  // Stays null for a view presented in space, and the factory is then given no scale.
  VYXIHuxParm_var scale;
  if (!IsShownWithoutScale(this)) {
    const VYXIDftViewPositioning_var positioning(this);
    VYX_REQUIRE_HANDLE(positioning);
    scale = positioning->GetScaleParameter();
  }

  const VYXIDrwAnnotationFactory_var factory(GetTextView());
  VYX_REQUIRE_HANDLE(factory);
  const std::optional<Kind> kind = TextKindOf(GetTextViewType(), GetPrincipalViewType());
  VYX_REQUIRE(kind);
  VYX_REQUIRE_OK(factory->CreateViewText(*kind, name, scale, text));
  VYX_REQUIRE_HANDLE(text);
  return S_OK;
}
