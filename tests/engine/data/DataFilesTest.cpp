// The data folder's own operations: name patterns, the removal of only what the game
// wrote, and the folder check behind a clear start-up error.
#include "engine/data/DataFiles.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <set>

#include "tests/support/Game.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

TEST(DataFilesTest, NamePatterns) {
    struct Case {
        const char* pattern;
        const char* name;
        bool matches;
    };
    const Case cases[] = {
        {"adsMore.json", "adsMore.json", true},      {"adsMore.json", "adsMore.json.bak", false},
        {"*.png", "puppy.png", true},                {"*.png", "puppy.png.txt", false},
        {"prefs.db.damaged-*", "prefs.db.damaged-20260310-101500", true},
        {"prefs.db.damaged-*", "prefs.db", false},   {".x.??????", ".x.Ab12Cd", true},
        {".x.??????", ".x.Ab12C", false},            {"*_????" "-??" "-??*.png", "Photo_2026-03-10_720x1280.png", true},
        {"*_????" "-??" "-??*.png", "Photo_26-03-10.png", false}, {"*a*b*", "xxaxxbxx", true},
        {"*a*b", "ab_ba", false},                    {"", "", true},
        {"*", "", true},
    };
    for (const Case& c : cases)
        EXPECT_EQ(DataFiles::NameMatches(c.pattern, c.name), c.matches) << c.pattern << " ~ " << c.name;
}

// A data folder that cannot be made (a file in the way, a parent that is a file) fails with
// a message naming the folder: the program shows it as its start-up error.
TEST(DataFilesTest, AFolderThatCannotBeCreatedSaysWhy) {
    std::string dir = testing::MakeTempDir();
    std::ofstream(dir + "/file") << "in the way";
    for (const std::string& folder : {dir + "/file", dir + "/file/data", std::string()}) {
        std::string error;
        EXPECT_FALSE(DataFiles::CreateFolder(folder, &error)) << folder;
        EXPECT_NE(error.find(folder.empty() ? "no folder" : folder), std::string::npos) << error;
    }
    std::string error;
    EXPECT_TRUE(DataFiles::CreateFolder(dir + "/a/b/c", &error)) << error;
    testing::RemoveDir(dir);
}

TEST(DataFilesTest, RemovingOwnFilesLeavesEverythingElse) {
    std::string dir = testing::MakeTempDir();
    for (const char* name : {"prefs.db", "prefs.db-wal", "prefs.db-shm", "prefs.db.damaged-20260310-101500",
                             "mine.dat", ".mine.dat.Ab12Cd", ".probe.x1y2z3"})
        std::ofstream(dir + "/" + name) << "game";
    for (const char* name : {"notes.txt", "mine.dat.bak", "prefs.dbx", ".mine.dat.toolong1"})
        std::ofstream(dir + "/" + name) << "user";
    fs::create_directories(dir + "/sub");
    std::ofstream(dir + "/sub/prefs.db") << "user";
    fs::create_symlink(dir + "/notes.txt", dir + "/mine.dat2");

    std::string error;
    EXPECT_TRUE(DataFiles::RemoveOwnFiles(dir, {"mine.dat", "mine.dat2"}, &error)) << error;
    std::set<std::string> left;
    for (const auto& e : fs::directory_iterator(dir)) left.insert(e.path().filename().string());
    EXPECT_EQ(left, (std::set<std::string>{"notes.txt", "mine.dat.bak", "prefs.dbx", ".mine.dat.toolong1", "sub",
                                           "mine.dat2"}));
    EXPECT_TRUE(fs::exists(dir + "/sub/prefs.db"));
    EXPECT_TRUE(DataFiles::RemoveOwnFiles(dir + "/absent", {"*"}, &error)) << "nothing to remove is fine";
    testing::RemoveDir(dir);
}

}  // namespace
}  // namespace engine
