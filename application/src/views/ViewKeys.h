#pragma once

#include <VYXKeySetDraftCatalog.h>

/// The attributes of the application's views and make-ups, beyond those of the drafting catalog's key set.
struct ViewKeys {
  using enum VYXAttrKind;

  // A view.
  const VYXAttrKey viewName = VYXISpecAttrKey::Intern("ViewName", Component);
  const VYXAttrKey name = VYXISpecAttrKey::Intern("Name", Component);
  const VYXAttrKey dressUp = VYXISpecAttrKey::Intern("DressUp", Component);
  const VYXAttrKey pictures = VYXISpecAttrKey::Intern("PictureList", List, Component);
  const VYXAttrKey callouts = VYXISpecAttrKey::Intern("CalloutList", List, Link);
  const VYXAttrKey extensions = VYXISpecAttrKey::Intern("ApplicativeExtensions", List, Component);
  const VYXAttrKey reframeArea = VYXISpecAttrKey::Intern("ReframeArea", List, Double);
  const VYXAttrKey version = VYXISpecAttrKey::Intern("ViewVersion", Integer);
  const VYXAttrKey clipping = VYXISpecAttrKey::Intern("ClippingFrameActive", Boolean);

  // A view of a 2D layout. A section is defined by the first two points of a profile, drawn in another view.
  const VYXAttrKey observedView = VYXISpecAttrKey::Intern("ObservedView", Link);
  const VYXAttrKey profileView = VYXISpecAttrKey::Intern("ProfileView", Link);
  const VYXAttrKey profilePoints = VYXISpecAttrKey::Intern("ProfilePoints", List, Double);

  // A view's name.
  const VYXAttrKey formula = VYXISpecAttrKey::Intern("Formula", Component);

  // A make-up.
  const VYXAttrKey relation = VYXISpecAttrKey::Intern("Relation", Component);
  const VYXAttrKey frameVisible = VYXISpecAttrKey::Intern("FrameVisible", Boolean);

  static const ViewKeys& Get() {
    static const ViewKeys keys;
    return keys;
  }
};
