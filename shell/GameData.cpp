#include "shell/GameData.h"

#include <filesystem>
#include <fstream>
#include <iterator>

#include "ads/MoreAppsHandler.h"

namespace GameData {

std::vector<std::string> OwnFiles(const std::string& folder) {
    std::vector<std::string> names = {
        MoreAppsHandler::DescriptorFile,
        "SharePhoto.png",                // ScreenShotControl's picture for sharing
        // photos: NAME_YYYY-MM-DD-hh-mm-ss[_WxH][-N] (split so that no "??-" trigraph is read)
        "*_????" "-??" "-??" "-??" "-??" "-??" "*.png",
        "*_????" "-??" "-??" "-??" "-??" "-??" "*.jpg",
    };
    // Icons are named by the catalogue; one over the cap is not read (nor were its icons saved).
    std::filesystem::path file = std::filesystem::path(folder) / MoreAppsHandler::DescriptorFile;
    std::error_code ec;
    if (std::filesystem::file_size(file, ec) > MoreAppsHandler::CatalogMaxBytes || ec) return names;
    std::ifstream in(file, std::ios::binary);
    std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (auto catalogue = MoreAppsHandler::Parse(text))
        for (const auto& item : catalogue->Items) names.push_back(item.IconUrl + ".png");
    return names;
}

}  // namespace GameData
