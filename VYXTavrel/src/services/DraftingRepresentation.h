#pragma once

// The values of the PLM attributes "V_discipline" and "V_usage" that mark a drafting representation.

inline constexpr const char* kDraftingDiscipline = "Drafting";
inline constexpr const char* kDraftingUsage = "DraftingRepresentation";
