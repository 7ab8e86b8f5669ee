#include "shell/CommandLine.h"

#include "ads/MoreAppsHandler.h"
#include "games/pipes/DataManager.h"

namespace CommandLine {

bool TakeGameOption(const std::string& option, const std::function<bool(std::string&)>& value) {
    // Where the more-apps catalogue and its icons come from, so a person or a test can use a server of their own.
    if (option == "--catalog-url") return value(MoreAppsHandler::CatalogUrlOverride);
    if (option == "--image-server") return value(MoreAppsHandler::ImageServerOverride);
    // The pipe puzzle's storage form: prefs, binary or xml (a developer switch).
    if (option == "--pipes-storage") {
        std::string form;
        return value(form) && Pipes::ParseSerilizationMethod(form, Pipes::DataManager::defaultSerilizationMethod);
    }
    return false;
}

std::vector<std::pair<std::string, std::string>> GameOptionHelp() {
    return {
        {"--catalog-url URL", "where the more-apps catalogue is downloaded from (none: no download is tried)"},
        {"--image-server URL", "where the catalogue's icons are downloaded from"},
        {"--pipes-storage prefs|binary|xml", "how the pipe puzzle stores its progress (a developer switch)"},
    };
}

}  // namespace CommandLine
