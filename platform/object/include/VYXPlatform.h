#pragma once

// The vocabulary that all code on the platform shares: components, handles, lists, text, checks and traces.

#include <VYXBaseUnknown_WR.h>
#include <VYXCheck.h>
#include <VYXDictionary.h>
#include <VYXHandle.h>
#include <VYXList.h>
#include <VYXScopeExit.h>
#include <VYXTrace.h>
#include <VYXUnicodeString.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <ranges>
#include <span>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <variant>
#include <vector>
