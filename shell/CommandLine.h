#pragma once
// Command-line options that set game settings (catalogue and image server addresses).
#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace CommandLine {
// Takes `option` when it is a game option; `value` fetches its argument. True when taken.
bool TakeGameOption(const std::string& option, const std::function<bool(std::string&)>& value);
// One line per game option for --help: the option with its value, then what it does.
std::vector<std::pair<std::string, std::string>> GameOptionHelp();
}  // namespace CommandLine
