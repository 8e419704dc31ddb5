#pragma once

#include <VYXISpecAttrKey.h>

struct TextKeys {
  using enum VYXAttrKind;

  // A text; only a view text has a kind.
  const VYXAttrKey x = VYXISpecAttrKey::Intern("TextX", Double);
  const VYXAttrKey y = VYXISpecAttrKey::Intern("TextY", Double);
  const VYXAttrKey string = VYXISpecAttrKey::Intern("String", String);
  const VYXAttrKey links = VYXISpecAttrKey::Intern("ParameterLinks", List, Component);
  const VYXAttrKey kind = VYXISpecAttrKey::Intern("ViewTextKind", Integer);

  // One of its links, which are listed in the order in which they show.
  const VYXAttrKey parameter = VYXISpecAttrKey::Intern("Parameter", Link);
  const VYXAttrKey position = VYXISpecAttrKey::Intern("LinkPosition", Integer);

  static const TextKeys& Get() {
    static const TextKeys keys;
    return keys;
  }
};
