#pragma once

#include <string>
#include <vector>

/// For what happens once per process. Runs the current test again in a new process with these further environment
/// variables, each as "NAME=value", and fails it if that fails. Answers true only in that process:
///
///     if (!InOwnProcess({"WITHOUT_DEFAULTCONT=1"})) return;
bool InOwnProcess(const std::vector<std::string>& environment = {});
