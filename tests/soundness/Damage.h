#pragma once

#include <string>

#include "Trials.h"

/// An XML text with a few faults: in its bytes, or in its lines, values and identifiers, which leaves it well-formed.
std::string Damage(std::string text, Random& random);
