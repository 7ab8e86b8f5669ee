// The line puzzle from level to level: cups, best cups and coins for a win,
// the stages one after the other, the 20-second countdown and the leave
// confirmation that pauses it, coins reaching the balance once, every authored
// level solved by search, and content that does not fit the board refused.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/data/PlayerPrefs.h"
#include "engine/core/Scene.h"
#include "shell/PlayerPrefsKey.h"
#include "tests/games/PlayedSounds.h"
#include "tests/games/line/LineBoard.h"
#include "tests/support/Selector.h"

using engine::GameObject;
using testing::LevelSolver;
using testing::LineBoard;

namespace {
// The authored stages with the first cut down to its first three levels.
LineBoard::Stages ShortFirstStage() {
    LineBoard::Stages stages = DrawLineLevels::Authored();
    stages[0].levels.resize(3);
    return stages;
}
// The leave button, "Yes", then the result panel's way out.
void Leave(LineBoard& t) {
    t.game.Click("//ButtonIsExitGame");
    t.game.Click("//ButtonYes");
    t.game.Click("//BackTOSelectGameScene");  // the result panel's, the first of that name
    t.game.RunFrames(3);
}
}  // namespace

TEST(LineWinning, ALevelEarnsACupAndTheStagesCoinsAndTheNextLevelLoads) {
    LineBoard t;
    EXPECT_EQ(t.game.Text("//currentlevel"), "Level 1");
    t.WinLevel();
    EXPECT_EQ(t.game.SceneName(), "GameDrawLine");
    EXPECT_EQ(GameDrawLineData::Current_Cup, 1);
    EXPECT_EQ(GameDrawLineData::Current_Coin, 1);
    EXPECT_EQ(engine::PlayerPrefs::GetInt("GameDrawLineCup", 0), 1);
    // The new load shows it all.
    EXPECT_EQ(t.game.Text("//currentlevel"), "Level 2");
    EXPECT_EQ(t.game.Text("//cup1"), "1");
    EXPECT_EQ(t.game.Text("//coin"), "1");
    EXPECT_EQ(t.game.Field("//GameManager", "GameManager.isRunning"), "true");
    EXPECT_EQ(t.game.Field("//GameManager", "GameManager.current_time"), "20");
}

TEST(LineWinning, TheBestCupIsKeptWhenTheRunHasFewer) {
    LineBoard t;
    engine::PlayerPrefs::SetInt("GameDrawLineCup", 5);
    t.WinLevel();
    EXPECT_EQ(engine::PlayerPrefs::GetInt("GameDrawLineCup", 0), 5);
    EXPECT_EQ(t.game.Text("//cup2_best"), "5");
}

TEST(LineWinning, TheLastLevelOfAStageLeadsToTheNextStageWhoseLevelsPayMore) {
    LineBoard t(ShortFirstStage());
    for (int level = 1; level <= 3; ++level) t.WinLevel();
    EXPECT_EQ(GameDrawLineData::Current_Big_Level, 1);
    EXPECT_EQ(GameDrawLineData::Wantlevel_id, 1);
    EXPECT_EQ(GameDrawLineData::Current_Coin, 3);
    EXPECT_EQ(t.game.Field("//GameManager", "GameManager.rows"), "5");  // the 5x5 board is up
    t.WinLevel();
    EXPECT_EQ(GameDrawLineData::Current_Coin, 5);
    EXPECT_EQ(GameDrawLineData::Wantlevel_id, 2);
}

TEST(LineWinning, TheFourthStageStartsAgainFromItsFirstLevel) {
    LineBoard t;
    GameDrawLineData::Current_Big_Level = 3;
    GameDrawLineData::Wantlevel_id = int(DrawLineLevels::Authored()[3].levels.size());
    engine::SceneManager::LoadScene("GameDrawLine");
    t.game.RunFrames(2);
    EXPECT_EQ(t.game.Field("//GameManager", "GameManager.rows"), "7");
    t.WinLevel();
    EXPECT_EQ(GameDrawLineData::Current_Big_Level, 3);
    EXPECT_EQ(GameDrawLineData::Wantlevel_id, 1);
    EXPECT_EQ(GameDrawLineData::Current_Coin, 4);
    EXPECT_EQ(t.game.Text("//currentlevel"), "Level 1");
}

TEST(LineCountdown, EndsAfterTwentyWholeSecondsWithTheGameOverPanel) {
    LineBoard t;
    t.Draw({0, 1}, true);  // a line half drawn when the time runs out
    t.game.RunSeconds(19.9);
    EXPECT_FALSE(t.game.Active("//over_obj"));
    EXPECT_EQ(t.game.Field("//GameManager", "GameManager.current_time"), "1");
    t.game.RunSeconds(0.6);  // a whole second is counted once the frames reach it
    EXPECT_TRUE(t.game.Active("//over_obj"));
    EXPECT_EQ(t.game.Field("//GameManager", "GameManager.current_time"), "0");
    EXPECT_EQ(t.game.Field("//GameManager", "GameManager.isRunning"), "false");
    EXPECT_EQ(t.game.Text("//coin_over"), "0");
    EXPECT_EQ(LineBoard::PathOf(0), "");  // the unfinished line went with the time
    EXPECT_EQ(testing::Played("GameOver"), 1);
    // The board takes no more strokes.
    const int steps = testing::Played("LineStep");
    t.Draw({0, 1, 2});
    EXPECT_EQ(testing::Played("LineStep"), steps);
    EXPECT_EQ(LineBoard::PathOf(0), "");
}

TEST(LineCountdown, TheLeaveConfirmationPausesItAndNoResumesIt) {
    LineBoard t;
    t.game.RunSeconds(5.2);
    EXPECT_EQ(t.game.Field("//GameManager", "GameManager.current_time"), "15");
    t.game.Back();
    EXPECT_TRUE(t.game.Active("//_obj_isexit"));
    t.game.RunSeconds(30);
    EXPECT_EQ(t.game.Field("//GameManager", "GameManager.current_time"), "15");
    EXPECT_FALSE(t.game.Active("//over_obj"));
    t.game.Click("//ButtonNo");
    EXPECT_FALSE(t.game.Active("//_obj_isexit"));
    t.game.RunSeconds(14.9);
    EXPECT_FALSE(t.game.Active("//over_obj"));
    t.game.RunSeconds(0.6);
    EXPECT_TRUE(t.game.Active("//over_obj"));
}

TEST(LineLeaving, YesShowsTheResultPanelWhereTheBackKeyLeaves) {
    LineBoard t;
    t.WinLevel();
    t.game.Click("//ButtonIsExitGame");
    t.game.Click("//ButtonYes");
    EXPECT_FALSE(t.game.Active("//_obj_isexit"));
    EXPECT_TRUE(t.game.Active("//_obj_result"));
    EXPECT_EQ(t.game.Text("//result_cup"), "1");
    EXPECT_EQ(t.game.Text("//result_coin"), "1");
    t.game.Back();
    t.game.RunFrames(3);
    EXPECT_EQ(t.game.SceneName(), "Games");
}

TEST(LineLeaving, EachLeaveCreditsOnlyTheCoinsNotCreditedBefore) {
    LineBoard t;
    const int start = PlayerPrefsKey::GetGameCoins();
    for (int i = 0; i < 3; ++i) t.WinLevel();
    Leave(t);
    ASSERT_EQ(t.game.SceneName(), "Games");
    EXPECT_EQ(PlayerPrefsKey::GetGameCoins(), start + 3);

    testing::OpenFromSelector(t.game, "GameDrawLine");
    EXPECT_EQ(t.game.Text("//coin"), "3");  // the run's coins are still shown
    Leave(t);
    EXPECT_EQ(PlayerPrefsKey::GetGameCoins(), start + 3);

    testing::OpenFromSelector(t.game, "GameDrawLine");
    for (int i = 0; i < 2; ++i) t.WinLevel();
    Leave(t);
    EXPECT_EQ(PlayerPrefsKey::GetGameCoins(), start + 5);
    EXPECT_EQ(GameDrawLineData::Current_Coin, 5);
}

TEST(LineLevels, EveryAuthoredLevelCanBeSolvedQuickly) {
    const auto& stages = DrawLineLevels::Authored();
    ASSERT_EQ(stages.size(), 4u);
    for (size_t s = 0; s < stages.size(); ++s) {
        const auto& stage = stages[s];
        EXPECT_EQ(stage.rows, int(s) + 4);
        EXPECT_EQ(stage.columns, stage.rows);  // square cells
        EXPECT_GE(stage.levels.size(), 6u);
        for (size_t l = 0; l < stage.levels.size(); ++l) {
            SCOPED_TRACE("stage " + std::to_string(s + 1) + " level " + std::to_string(l + 1));
            const Level& level = stage.levels[l];
            EXPECT_GE(level.dotsPairs.size(), 2u);
            EXPECT_LE(level.dotsPairs.size(), 9u);  // one bright colour each
            const auto paths = LevelSolver(stage.rows, stage.columns, level).Solve();
            ASSERT_EQ(paths.size(), level.dotsPairs.size()) << "no solution";
            size_t steps = 0;
            for (const auto& p : paths) steps += p.size() - 1;
            // At 2.5 cells a second, the lines fit in the 20 seconds.
            EXPECT_LE(steps, 50u);
        }
    }
}

TEST(LineContent, ALevelThatDoesNotFitTheScreenIsRefusedWithTheFailureLine) {
    struct Case {
        const char* name;
        LineBoard::Stages stages;
        int stage, level;
    };
    // Ten pairs: more than the colour table holds.
    const std::vector<std::string> tenPairs = {"ABCDE", "FGHIJ", ".....", "ABCDE", "FGHIJ"};
    const std::vector<Case> cases = {
        {"more pairs than colours", {LineBoard::StageOf(5, 5, {tenPairs})}, 0, 1},
        {"a level the stage does not have", {}, 0, 99},
        {"a stage the screen does not have", {}, 7, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        LineBoard t(c.stages);
        GameDrawLineData::Current_Big_Level = c.stage;
        GameDrawLineData::Wantlevel_id = c.level;
        engine::Log::Clear();
        engine::SceneManager::LoadScene("GameDrawLine");
        t.game.RunFrames(2);
        EXPECT_TRUE(engine::Log::Contains(GameDrawLine::GameManager::FailureLine));
        EXPECT_EQ(t.game.Field("//GameManager", "GameManager.isRunning"), "false");
        // The child still has the way out.
        t.game.Back();
        EXPECT_TRUE(t.game.Active("//_obj_isexit"));
    }
}
