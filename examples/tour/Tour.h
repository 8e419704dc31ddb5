#pragma once

#include <VYXDraftingSession.h>

#include <iostream>

// One function a topic, in the order in which they run.

void ShowContainers(VYXDraftingSession& session);
void ShowStandards(VYXDraftingSession& session);
void ShowSheetsAndViews(VYXDraftingSession& session);
void ShowEditing(VYXDraftingSession& session);
void ShowStyles(VYXDraftingSession& session);
void ShowKnowledge(VYXDraftingSession& session);
void ShowLinkedViews(VYXDraftingSession& session);
void ShowDittos(VYXDraftingSession& session);
void ShowExternalDetail(VYXDraftingSession& session);
void ShowPaste(VYXDraftingSession& session);

// What several topics share.

/// Two design sheets, with a front and a top view and with a section, and a detail sheet.
VYXIDrawing_var BuildSampleDrawing(VYXDraftingSession& session);
void PrintTree(const char* caption, const VYXIDrawing_var& drawing);
