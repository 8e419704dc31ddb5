#pragma once

#include <VYXIDftView.h>
#include <VYXSpecObjectExt.h>

#include "ViewsTest.h"

/// Stands for the application that generates views. A feature of its type also serves as a sheet extension.
struct Generator {
  using State = VYXIDftExtractableViewInfo::State;

  static constexpr const char* kIdentifier = "`TestGenerator`@`Test.feat`";
  static inline const VYXAttrKey kGeometry = VYXISpecAttrKey::Intern("Geometry", VYXAttrKind::Integer);
  static inline const VYXAttrKey kModel = VYXISpecAttrKey::Intern("Model", VYXAttrKind::Integer);
  static inline const VYXAttrKey kPending = VYXISpecAttrKey::Intern("Pending", VYXAttrKind::Boolean);

  /// Makes a view a generated one.
  static void Attach(const VYXIDftView_var& view, State geometry = State::UpToDate, State model = State::UpToDate,
                     bool pending = false);
};
