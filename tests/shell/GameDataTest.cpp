// A fresh start removes what the game wrote into its data folder (store, catalogue, icons,
// photos) and nothing else, even when the data folder is a folder of the user's.
#include "shell/GameData.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <set>

#include "ads/MoreAppsHandler.h"
#include "engine/data/DataFiles.h"
#include "engine/data/PlayerPrefs.h"
#include "engine/data/Png.h"
#include "engine/core/Runtime.h"
#include "tests/support/Game.h"

namespace {

namespace fs = std::filesystem;

// Lists the top level only, so a folder counts as one name and changes inside it go unseen.
std::set<std::string> Names(const std::string& dir) {
    std::set<std::string> out;
    for (const auto& e : fs::directory_iterator(dir)) out.insert(e.path().filename().string());
    return out;
}

TEST(FreshData, RemovesWhatTheGameWroteAndLeavesTheUsersFiles) {
    std::string dir = testing::MakeTempDir();
    // Several of these names come close to the game's own: "puppy.jpg" shares an icon's name but
    // not its ending, and "adsMore.json.mine" begins like the catalogue. Removal by a loose
    // pattern would take them too.
    const std::set<std::string> users = {"holiday.png", "notes.txt", "adsMore.json.mine", "Photos", "puppy.jpg"};
    for (const std::string& name : users)
        if (name != "Photos") std::ofstream(dir + "/" + name) << "the user's";
    fs::create_directories(dir + "/Photos");
    // A picture inside the user's folder; comparing names at the top level would miss its loss,
    // hence the separate check at the end.
    std::ofstream(dir + "/Photos/Photo_2026-12-24-10-00-00_1x1.png") << "the user's";
    {
        MoreAppsHandler::CatalogUrlOverride = "http://127.0.0.1:9/adsMore.json";
        testing::Game::Options o;
        o.scene = "GameScene";
        o.clock = "2026-12-24T10:00:00";
        o.dataDir = dir;
        auto game = testing::Game::Start(o);
        game.RunSeconds(0.6);
        game.Click("//CaptureRenderTexture");
        game.Click("//ShareTexture");
        game.Click("//SaveScreenShot");
        ASSERT_TRUE(game.Do("set pref GameCoins 70")) << game.lastError();
        // A stored catalogue with its icons, as a download leaves them.
        auto icon = engine::EncodePng(engine::Image::Filled(4, 4));
        // One icon name has a dot in it: ".png" must be appended to "panda.v2", not put in place
        // of ".v2".
        ASSERT_TRUE(engine::DataFiles::Write(
            "adsMore.json",
            R"({"Version": 2, "games": [{"name": "Puppy", "pkg": "com.chatty.puppy", "icon": "puppy"},
                                        {"name": "Panda", "pkg": "com.chatty.panda", "icon": "panda.v2"}]})"));
        for (const char* name : {"puppy.png", "panda.v2.png"})
            ASSERT_TRUE(engine::DataFiles::Write(name, std::string(icon.begin(), icon.end())));
    }
    // The runtime and the store are closed before the folder is counted and cleared.
    engine::Runtime::Shutdown();
    engine::PlayerPrefs::Close();
    // Five user entries plus 4 means at least ten names in the folder. The catalogue and two icons
    // written above account for three of the game's, so the run itself must have left two or more.
    ASSERT_GT(Names(dir).size(), users.size() + 4) << "the game wrote its files";

    std::string error;
    EXPECT_TRUE(engine::DataFiles::RemoveOwnFiles(dir, GameData::OwnFiles(dir), &error)) << error;
    EXPECT_EQ(Names(dir), users);
    EXPECT_TRUE(fs::exists(dir + "/Photos/Photo_2026-12-24-10-00-00_1x1.png"));
    // The override is static and would otherwise stay set for later tests in the same process.
    MoreAppsHandler::CatalogUrlOverride.clear();
    testing::RemoveDir(dir);
}

}  // namespace
