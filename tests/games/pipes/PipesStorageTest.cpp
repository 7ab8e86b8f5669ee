// The puzzle's progress in each of its three stored forms: the first run,
// a save after a solve, loading it back in a new run, the reset from the menu,
// out-of-range stars, and damaged files that fail safely.
#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "engine/data/DataFiles.h"
#include "engine/data/PlayerPrefs.h"
#include "games/pipes/PipesContent.h"
#include "games/pipes/ProgressCodec.h"
#include "games/pipes/Timer.h"
#include "games/pipes/UIEvents.h"
#include "tests/games/pipes/PipesPlay.h"

using namespace Pipes;
using testing::OpenLevel;
using testing::StartPipes;
using testing::TapCell;

namespace {
struct Form {
    const char* name;
    const char* file;  // "" for the preference store
};
// Both file names share the nine characters "ductgrid.", so the tests below tell the forms apart
// by file[9], 'b' or 'x'. A renamed file must keep that position or those checks change too.
const Form kForms[] = {{"prefs", ""}, {"binary", "ductgrid.bin"}, {"xml", "ductgrid.xml"}};

int PuzzleKeys() {
    // rfind with position 0 matches only at the start of a key, so "Mission2_isLocked" adds 1 and
    // "Coins" adds 0.
    int n = 0;
    for (const auto& e : engine::PlayerPrefs::All()) n += e.key.rfind("Mission", 0) == 0;
    return n;
}

// Goes through DataManager::instance on every call, so a check after a restart reads the running
// game's records and not those of the one before.
const MissionsData& Records() { return *DataManager::instance->filterdMissionsData; }

// Leaves level 1 solved with a known time. The ASSERT at its end returns only from this helper, so
// the calling test goes on after a failure.
void SolveLevel1(testing::Game& game) {
    OpenLevel(game, 1, 1);
    // Outlasts the 3 s hand of level 1, so the taps below reach a running level.
    game.RunSeconds(3.5);
    Timer::instance->timeCounter = 5;  // 75 s left: three stars
    // One frame lets the timer work out the seconds left from the new counter before the solve is
    // scored.
    game.RunFrames(1);
    // turns[i] is the number of taps cell i needs, with 0 for a cell that stays as laid out.
    const auto& turns = Content::Missions()[0].solutions[0];
    for (size_t i = 0; i < turns.size(); ++i)
        for (int k = 0; k < turns[i]; ++k) TapCell(game, int(i));
    ASSERT_TRUE(GameManager::instance->solved);
}
}  // namespace

// Each inner block ends its game before the next starts on the same directory, so the later blocks
// see only what was stored.
TEST(PipesStorage, FirstRunSolveReloadAndResetInEachForm) {
    for (const Form& form : kForms) {
        SCOPED_TRACE(form.name);
        std::string dir = testing::MakeTempDir();
        {
            auto game = StartPipes(form.name, dir);
            // First run: mission 1 and level 1 of each mission open, nothing else.
            EXPECT_FALSE(Records()[0].isLocked);
            EXPECT_TRUE(Records()[1].isLocked);
            EXPECT_FALSE(Records()[1].levelsData[0].isLocked);
            EXPECT_TRUE(Records()[0].levelsData[1].isLocked);
            // The preference store writes nothing when the screen opens; a file form writes the fresh file.
            if (*form.file) EXPECT_TRUE(engine::DataFiles::Exists(form.file));
            else EXPECT_EQ(PuzzleKeys(), 0);
            SolveLevel1(game);
        }
        {
            auto game = StartPipes(form.name, dir);
            EXPECT_EQ(Records()[0].levelsData[0].starsNumber, LevelData::StarsNumber::THREE);
            // 75 s left is 37.5 pairs of seconds, counted as 38, at 4 points each: 152. In the
            // same way 37 s left gives 19 * 4 = 76 in the game test.
            EXPECT_EQ(Records()[0].levelsData[0].bestScore, 4 * 38);
            EXPECT_FALSE(Records()[0].levelsData[1].isLocked);
            EXPECT_TRUE(Records()[0].levelsData[2].isLocked);
            auto* count = game.Find("//Mission-01")->transform().Find("Score/StarsCount");
            // Three stars won out of 13 levels * 3 = 39.
            EXPECT_EQ(count->gameObject().GetComponent<engine::ui::Label>()->text, "3 / 39");
            // Reset from the menu: everything back to fresh, written to the store.
            engine::SceneManager::LoadScene("Main");
            game.RunFrames(3);
            // Emptied first, so the line found below can only come from this reset.
            engine::Log::Clear();
            game.Click("//ShowResetGameConfirmDialog");
            game.Click("//ResetGameConfirmDialogEvent_YesButton");
            EXPECT_TRUE(engine::Log::Contains("Game Data has been reset successfully"));
        }
        {
            auto game = StartPipes(form.name, dir);
            EXPECT_EQ(Records()[0].levelsData[0].starsNumber, LevelData::StarsNumber::ZERO);
            EXPECT_EQ(Records()[0].levelsData[0].bestScore, 0);
            EXPECT_TRUE(Records()[0].levelsData[1].isLocked);
            EXPECT_FALSE(Records()[0].isLocked);
            EXPECT_TRUE(Records()[1].isLocked);
        }
        testing::RemoveDir(dir);
    }
}

TEST(PipesStorage, ResetFromTheMenuBeforeTheMissionsScreenWritesOnlyThePuzzlesKeys) {
    // This test starts on "Main" without StartPipes, so it sets the form itself; the static may
    // still hold "xml" from the loop of an earlier test.
    Pipes::DataManager::defaultSerilizationMethod = DataManager::SerilizationMethod::PLAYER_PREFS;
    testing::Game::Options o;
    o.app = "pipes";
    o.scene = "Main";
    auto game = testing::Game::Start(o);
    game.RunFrames(2);
    // Two keys planted before the reset: one that is not the puzzle's and must survive, and one of
    // the puzzle's that must go back to 0.
    engine::PlayerPrefs::SetInt("Coins", 80);
    engine::PlayerPrefs::SetInt("Mission1_Level3_starsNumber", 2);
    game.Click("//ShowResetGameConfirmDialog");
    game.Click("//ResetGameConfirmDialogEvent_YesButton");
    EXPECT_EQ(engine::PlayerPrefs::GetInt("Mission1_Level3_starsNumber"), 0);
    EXPECT_EQ(engine::PlayerPrefs::GetInt("Mission2_isLocked"), 1);
    EXPECT_EQ(engine::PlayerPrefs::GetInt("Mission2_Level1_isLocked"), 0);
    EXPECT_EQ(engine::PlayerPrefs::GetInt("Coins"), 80);
    int expected = 0;
    // One key for the mission's lock and three for each level: a mission of 13 levels has 1 + 3 *
    // 13 = 40. An extra or missing puzzle key breaks the total.
    for (const auto& m : Content::Missions()) expected += 1 + 3 * int(m.levels.size());
    EXPECT_EQ(PuzzleKeys(), expected);
}

TEST(PipesStorage, StarsOutsideZeroToThreeLoadAsZero) {
    // One mission with one level keeps the star's place fixed: a single known byte in the binary
    // form, and the only "ZERO" in the XML.
    MissionsData one{{1, false, {{1, false, LevelData::StarsNumber::ZERO, 5}}}};
    for (const Form& form : kForms) {
        SCOPED_TRACE(form.name);
        for (int stars : {7, -1}) {
            std::string dir = testing::MakeTempDir();
            {
                auto game = StartPipes(form.name, dir);
                if (!*form.file) {
                    engine::PlayerPrefs::SetInt("Mission1_Level1_starsNumber", stars);
                } else {
                    std::string bytes = form.file[9] == 'b' ? ProgressCodec::EncodeBinary(one) : ProgressCodec::EncodeXml(one);
                    // Offset 24 fits only this one-level record: ten bytes of header, as spelled
                    // out in the oversized string of the damaged-file test, then 14 up to the
                    // level's star. Here -1 is stored as the byte 0xFF.
                    if (form.file[9] == 'b') bytes[4 + 2 + 4 + 9 + 5] = char(stars);
                    else bytes.replace(bytes.find("ZERO"), 4, std::to_string(stars));
                    engine::DataFiles::Write(form.file, bytes);
                }
            }
            auto game = StartPipes(form.name, dir);
            EXPECT_EQ(Records()[0].levelsData[0].starsNumber, LevelData::StarsNumber::ZERO) << stars;
            testing::RemoveDir(dir);
        }
    }
}

TEST(PipesStorage, MergeKeepsStoredMissionsAndStartsOverOnesWhoseLevelCountChanged) {
    DataManager data;
    MissionsData scene{{1, false, std::vector<LevelData>(3)}, {2, true, std::vector<LevelData>(2)}, {3, true, {}}};
    // Stored out of order on purpose: mission 2 comes first, so its 50 points reach merged[1] only
    // if missions are matched by ID. Mission 1 has four levels here against three in the scene,
    // and mission 9 is not in the scene, so the result keeps three missions.
    MissionsData stored{{2, false, std::vector<LevelData>(2)}, {1, false, std::vector<LevelData>(4)}, {9, false, {}}};
    stored[0].levelsData[0].bestScore = 50;
    auto merged = data.GetFilterdMissionsData(scene, stored);
    ASSERT_EQ(merged.size(), 3u);
    EXPECT_EQ(merged[0].levelsData.size(), 3u);        // grew in an update: starts over
    EXPECT_EQ(merged[1].levelsData[0].bestScore, 50);  // kept
    EXPECT_FALSE(merged[1].isLocked);
    EXPECT_EQ(merged[2].ID, 3);                        // new: fresh
    EXPECT_TRUE(data.needsToSaveNewData);
}

TEST(PipesStorage, DamagedFilesFailWithAnExceptionLineAndAKilledSaveKeepsTheOldFile) {
    MissionsData played{{1, false, {{1, false, LevelData::StarsNumber::TWO, 40}, {2, false, {}, 0}}}};
    for (const Form& form : kForms) {
        if (!*form.file) continue;
        SCOPED_TRACE(form.name);
        const bool binary = form.file[9] == 'b';
        const std::string good = binary ? ProgressCodec::EncodeBinary(played) : ProgressCodec::EncodeXml(played);
        std::string flipped = good;
        // XOR with a nonzero value always changes the byte. In the binary form byte 8 lies in the
        // four bytes after the six-byte start, the ones the oversized string fills with a huge
        // number.
        flipped[binary ? 8 : good.size() / 2] ^= 0x5A;
        // The length 10 is needed because the literal holds a zero byte, where a plain C string
        // would end. Its last four bytes, low byte first, are 2147483647, with no records behind
        // them.
        std::string oversized = binary ? std::string("DGRD\x01\x00\xff\xff\xff\x7f", 10) : good;
        // Adds 20000 spaces and an empty 14-character element before the first mission, 20014
        // bytes more.
        if (!binary) oversized.insert(oversized.find("<MissionData>"), std::string(20000, ' ') + "<MissionData/>");
        for (const std::string& bad : {good.substr(0, good.size() - 3), flipped, oversized}) {
            MissionsData out;
            std::string error;
            // Decoded directly first, so that only bytes the codec refuses go on to the check in a
            // started game.
            bool ok = binary ? ProgressCodec::DecodeBinary(bad, out, &error) : ProgressCodec::DecodeXml(bad, out, &error);
            if (ok) continue;  // a flip inside a number can still be a valid file
            std::string dir = testing::MakeTempDir();
            {
                auto game = StartPipes(form.name, dir);
                // Written after the game has started, because a first start writes its own fresh
                // file, which this one has to replace.
                engine::DataFiles::Write(form.file, bad);
            }
            engine::Log::Clear();
            auto game = StartPipes(form.name, dir);
            EXPECT_TRUE(engine::Log::Contains("Exception : ")) << error;
            EXPECT_FALSE(Records()[0].isLocked);  // the fresh records took its place
            testing::RemoveDir(dir);
        }
        // A save killed before its rename leaves a temporary file beside the old one: the old one loads.
        std::string dir = testing::MakeTempDir();
        {
            auto game = StartPipes(form.name, dir);
            // A copy of the full records, not `played`: the merge starts a mission over when its
            // level count differs from the scene's, which would lose the two stars checked below.
            MissionsData kept = Records();
            kept[0].levelsData[0].starsNumber = LevelData::StarsNumber::TWO;
            engine::DataFiles::Write(form.file, binary ? ProgressCodec::EncodeBinary(kept) : ProgressCodec::EncodeXml(kept));
            // Only the first seven bytes, under the file's name with a dot before it and ".tmp"
            // after it, such as ".ductgrid.bin.tmp".
            engine::DataFiles::Write(std::string(".") + form.file + ".tmp", good.substr(0, 7));
        }
        auto game = StartPipes(form.name, dir);
        // Fresh records hold ZERO here, so TWO shows that the old file was the one loaded.
        EXPECT_EQ(Records()[0].levelsData[0].starsNumber, LevelData::StarsNumber::TWO);
        testing::RemoveDir(dir);
    }
}
