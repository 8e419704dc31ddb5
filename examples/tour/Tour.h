#pragma once

#include <VYXDraftingSession.h>

#include <iostream>

// One function a topic, in the order in which they run.

void ShowContainers(VYXDraftingSession& session);
