// Resources found on disk: the assets roots searched in turn, and paths from
// stored text that try to leave them.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "engine/audio/AudioClip.h"
#include "engine/core/Log.h"
#include "engine/data/Png.h"
#include "engine/data/Resources.h"
#include "engine/render/Image.h"
#include "tests/support/Game.h"

using namespace engine;

namespace {
// An assets folder with a game's root and the shared one; removed at the end.
class AssetsFolder : public ::testing::Test {
protected:
    // The files are written before Resources is pointed at the folder, and Resources is cleared
    // first because its state is static and outlives a single test. Both.txt exists in both roots
    // with different text, so the text that comes back tells which root won. Secret.txt lies
    // directly in the assets folder, one level above either root.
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
    // Puts the static Resources state back to no folder and no roots, so a later test in the same
    // process does not look into a folder that is about to be deleted.
    void TearDown() override {
        Resources::Clear();
        Resources::SetAssetsFolder("");
        Resources::SetRoots({});
        testing::RemoveDir(dir);
    }
    // Takes a path relative to the temporary folder and makes the missing parent folders, since a
    // stream cannot create them. The unnamed stream closes at the end of the statement, so the
    // text is on disk before the next line runs.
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
    // Not finding a path is an ordinary miss. Only a malformed path may log a refusal, and SetUp
    // emptied the log, so a hit here comes from the lookups above.
    EXPECT_FALSE(Log::Contains("refused"));
}

TEST_F(AssetsFolder, APathThatWouldLeaveTheRootsIsRefusedWithAWarning) {
    // From game/, "Texts/../../Secret" goes down one folder and up two, which lands on Secret.txt.
    // The entry with a zero byte needs its length given: 11 characters, the zero and ".png" make
    // 16, while a plain literal would end at the zero and become the loadable "Texts/Hello".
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
        // Emptied for each path, so the count of 1 below belongs to this path alone.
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
    // With game/ no longer among the roots, the shared copy is the first one found.
    EXPECT_EQ(TextAt("Texts/Both"), "the shared one");
}

TEST_F(AssetsFolder, AFileThatCannotBeUsedIsLeftOutWithOneWarningNamingItAndWhy) {
    auto bytes = [](const std::vector<std::uint8_t>& b) { return std::string(b.begin(), b.end()); };
    Write("game/Audio/Good.wav", bytes(AudioClip::Create("Good", 10, 1, 8000)->EncodeWav()));
    Write("game/Audio/Noise.wav", "not a sound at all");
    Write("game/Pictures/Good.png", bytes(EncodePng(Image::Filled(2, 2, {1, 2, 3, 255}))));
    // A PNG's signature and header chunk take 33 bytes, so 40 bytes keep a readable size of 8x8
    // and stop inside the start of the next chunk.
    Write("game/Pictures/Torn.png", bytes(EncodePng(Image::Filled(8, 8, {1, 2, 3, 255}))).substr(0, 40));
    Write("game/Pictures/Wide.png", bytes(EncodePng(Image::Filled(kImageMaxSide + 1, 1, {1, 2, 3, 255}))));
    Write("game/Audio/Huge.wav", "RIFF");
    // Growing the file gives it the size without writing the content: 64 x 1024 x 1024 + 1 =
    // 67108865 bytes, the number in the expected message.
    std::filesystem::resize_file(std::filesystem::path(dir) / "game/Audio/Huge.wav", AudioClip::kMaxWavFileBytes + 1);
    struct Case {
        const char* path;
        const char* said;  // "" for a file that loads
    } cases[] = {
        {"Audio/Good", ""},
        {"Pictures/Good", ""},
        {"Audio/Noise", "Resources: a sound left out: '{dir}/game/Audio/Noise.wav': not a RIFF/WAVE file"},
        {"Audio/Huge", "Resources: a sound left out: '{dir}/game/Audio/Huge.wav' is 67108865 bytes, over the 64 MiB"},
        {"Pictures/Torn", "Resources: a picture left out: '{dir}/game/Pictures/Torn.png': truncated PNG"},
        {"Pictures/Wide", "Resources: a picture left out: '{dir}/game/Pictures/Wide.png': PNG too large: 4097x1"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        std::string said = c.said;
        // The temporary folder's name is known only at run time, so the table holds a
        // five-character placeholder that is swapped for it here.
        for (size_t at; (at = said.find("{dir}")) != std::string::npos;) said.replace(at, 5, dir);
        Log::Clear();
        EXPECT_EQ(Resources::Load(c.path) != nullptr, said.empty());
        Resources::Load(c.path);  // asked again: no second warning
        // Counts by the common prefix after two loads, so a repeated or additional warning fails
        // as well, and a good file must log nothing under it.
        EXPECT_EQ(Log::Count("Resources:"), said.empty() ? 0 : 1);
        if (!said.empty()) {
            EXPECT_TRUE(Log::Contains(said)) << (Log::Lines().empty() ? "" : Log::Lines().back().text);
        }
    }
}

// Runs on the assets of the source tree instead of a made-up folder, so renaming one of these
// files or losing its folder from the roots fails here.
TEST(GameAssets, TheSourceTreesGameFoldersAndTheSharedOneAllResolve) {
    auto game = testing::Game::Start("Games");
    EXPECT_NE(Resources::LoadClip("Audio/CardFlip"), nullptr);       // the memory game's
    EXPECT_NE(Resources::LoadClip("Audio/Tick"), nullptr);           // the quiz's
    EXPECT_NE(Resources::LoadClip("Audio/Click"), nullptr);          // shared
    EXPECT_NE(Resources::Load<Texture>("Textures/MemoryApple"), nullptr);
    EXPECT_NE(Resources::Load<Texture>("Selector/GameBreakOut"), nullptr);
}
