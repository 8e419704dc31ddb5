#pragma once

#include <VYXEvents.h>
#include <VYXIHuxParm.h>

/// Shows a scale as older releases did. It answers VYXIParmFormat.
class VYXHuxOldScaleFormat final : public VYXEventSubscriber {
  VYX_CLASS(VYXHuxOldScaleFormat, VYXEventSubscriber)
 public:
  VYXUnicodeString Show(const VYXIHuxParm_var& parameter);
};
