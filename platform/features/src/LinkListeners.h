#pragma once

#include "Feature.h"

namespace platform {

/// Tells the listeners that are registered for the instance's type and for its container's.
void NotifyLinkOutdated(Feature& instance);

}  // namespace platform
