#include "shell/CommandLine.h"

namespace CommandLine {

bool TakeGameOption(const std::string& option, const std::function<bool(std::string&)>& value) {
    (void)option;
    (void)value;
    return false;  // the more-apps catalogue adds --catalog-url and --image-server here
}

}  // namespace CommandLine
