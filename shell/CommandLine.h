#pragma once
// Command-line options that set game settings (catalogue and image server addresses).
#include <functional>
#include <string>

namespace CommandLine {
// Takes `option` when it is a game option; `value` fetches its argument. True when taken.
bool TakeGameOption(const std::string& option, const std::function<bool(std::string&)>& value);
}  // namespace CommandLine
