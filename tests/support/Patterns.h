#pragma once

#include <gmock/gmock.h>

#include <regex>
#include <string>

// GoogleTest reads its own regular expressions in another dialect on each system; these read POSIX extended ones on
// every system, in which "." matches a line break too.

/// The whole text matches the pattern.
MATCHER_P(MatchesPattern, pattern, std::string(negation ? "does not match " : "matches ") + pattern) {
  return std::regex_match(std::string(arg), std::regex(pattern, std::regex::extended));
}

/// A part of the text matches the pattern.
MATCHER_P(ContainsPattern, pattern, std::string(negation ? "does not contain " : "contains ") + pattern) {
  return std::regex_search(std::string(arg), std::regex(pattern, std::regex::extended));
}
