// Resources found on disk: the assets roots searched in turn, and paths from
// stored text that try to leave them.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "engine/core/Log.h"
#include "engine/data/Resources.h"
#include "tests/support/Game.h"

using namespace engine;

namespace {
// An assets folder with a game's root and the shared one; removed at the end.
class AssetsFolder : public ::testing::Test {
protected:
    void SetUp() override {
        dir = testing::MakeTempDir();
        Write("game/Texts/Hello.txt", "from the game");
        Write("game/Texts/Both.txt", "the game's");
        Write("shared/Texts/Both.txt", "the shared one");
        Write("shared/Texts/Shared.txt", "from the shared folder");
        Write("Secret.txt", "outside the roots");
        Resources::Clear();
        Resources::SetAssetsFolder(dir);
        Resources::SetRoots({"game", "shared"});
        Log::Clear();
    }
    void TearDown() override {
        Resources::Clear();
        Resources::SetAssetsFolder("");
        Resources::SetRoots({});
        testing::RemoveDir(dir);
    }
    void Write(const std::string& path, const std::string& text) {
        const std::filesystem::path p = std::filesystem::path(dir) / path;
        std::filesystem::create_directories(p.parent_path());
        std::ofstream(p) << text;
    }
    static std::string TextAt(const std::string& path) {
        auto t = Resources::Load<TextAsset>(path);
        return t ? t->text : "<none>";
    }
    std::string dir;
};
}  // namespace

TEST_F(AssetsFolder, APathIsFoundInTheFirstRootThatHoldsIt) {
    EXPECT_EQ(TextAt("Texts/Hello"), "from the game");
    EXPECT_EQ(TextAt("Texts/Shared"), "from the shared folder");
    EXPECT_EQ(TextAt("Texts/Both"), "the game's");
    EXPECT_EQ(TextAt("Texts/Nothing"), "<none>");
    // Files beside the roots are not resources.
    EXPECT_EQ(TextAt("Secret"), "<none>");
    EXPECT_FALSE(Log::Contains("refused"));
}

TEST_F(AssetsFolder, APathThatWouldLeaveTheRootsIsRefusedWithAWarning) {
    const std::string refused[] = {
        "/etc/hostname",
        "../Secret",
        "Texts/../../Secret",
        "Texts/./Hello",
        "Texts//Hello",
        "Texts/Hello/",
        "Texts\\Hello",
        std::string("Texts/Hello\0.png", 16),
        "",
    };
    for (const std::string& path : refused) {
        SCOPED_TRACE(path);
        Log::Clear();
        EXPECT_EQ(Resources::Load(path), nullptr);
        EXPECT_EQ(Log::Count("Resources: refused the path"), 1);
    }
    // A name with two dots in it is still a name.
    Write("game/Texts/Hi..there.txt", "dots");
    EXPECT_EQ(TextAt("Texts/Hi..there"), "dots");
    // A root that would leave the assets folder is dropped.
    Resources::SetRoots({"../", "shared"});
    EXPECT_EQ(Resources::roots(), std::vector<std::string>{"shared"});
    EXPECT_EQ(TextAt("Texts/Both"), "the shared one");
}

TEST(GameAssets, TheSourceTreesGameFoldersAndTheSharedOneAllResolve) {
    auto game = testing::Game::Start("Games");
    EXPECT_NE(Resources::LoadClip("Audio/CardFlip"), nullptr);       // the memory game's
    EXPECT_NE(Resources::LoadClip("Audio/Tick"), nullptr);           // the quiz's
    EXPECT_NE(Resources::LoadClip("Audio/Click"), nullptr);          // shared
    EXPECT_NE(Resources::Load<Texture>("Textures/MemoryApple"), nullptr);
    EXPECT_NE(Resources::Load<Texture>("Selector/GameBreakOut"), nullptr);
}
