// The pipe puzzle played as a child plays it: every authored level solved by
// its solution tapped cell by cell, the score and stars it gives, the unlocks,
// the countdown with its stars and time-out, extra time, the dialogs and the
// back key.
#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "engine/data/PlayerPrefs.h"
#include "games/pipes/UIEvents.h"
#include "engine/platform/Network.h"
#include "games/pipes/Dialog.h"
#include "games/pipes/GameManager.h"
#include "games/pipes/PipesContent.h"
#include "games/pipes/Progress.h"
#include "games/pipes/Timer.h"
#include "games/pipes/WinDialog.h"
#include "tests/games/PlayedSounds.h"
#include "tests/games/pipes/PipesPlay.h"

using namespace Pipes;
using testing::OpenLevel;
using testing::StartPipes;
using testing::TapCell;

namespace {
// Starts play at once (level 1 first shows the hand for 3 s).
void WaitForPlay(testing::Game& game) {
    game.RunSeconds(3.2);
    ASSERT_TRUE(GameManager::instance && GameManager::instance->isRunning);
}

// Opens every level of mission `id` in the records in use, so a test can go straight to one.
void UnlockLevels(int id) {
    for (auto& l : DataManager::instance->filterdMissionsData->at(size_t(id - 1)).levelsData) l.isLocked = false;
}

void PlaySolution(testing::Game& game, const std::vector<int>& turns) {
    for (size_t i = 0; i < turns.size(); ++i)
        for (int k = 0; k < turns[i]; ++k) TapCell(game, int(i));
}
}  // namespace

TEST(PipesGame, EveryAuthoredLevelIsSolvedByItsSolutionAndNoneAsLaidOut) {
    auto game = StartPipes();
    for (const auto& mission : Content::Missions()) {
        for (int id = 1; id <= int(mission.levels.size()); ++id) {
            SCOPED_TRACE(mission.name + " level " + std::to_string(id));
            UnlockLevels(mission.ID);  // so the test reaches each one through the pages
            OpenLevel(game, mission.ID, id);
            ASSERT_EQ(game.SceneName(), "Game");
            WaitForPlay(game);
            EXPECT_FALSE(GameManager::instance->solved) << "solved as laid out";
            PlaySolution(game, mission.solutions[size_t(id - 1)]);
            EXPECT_TRUE(GameManager::instance->solved);
            game.RunSeconds(2.6);
            EXPECT_EQ(game.Field("//WinDialog", "WinDialog.visible"), "true");
        }
    }
}

TEST(PipesGame, ScoreStarsAndUnlocksOfASolvedLevel) {
    auto game = StartPipes();
    UnlockLevels(1);
    OpenLevel(game, 1, 2);
    WaitForPlay(game);
    // Mission 1 has T = 20, 80 s in all; 37 s left is 43 s used: one star.
    Timer::instance->timeCounter = 43;
    game.RunFrames(1);
    ASSERT_EQ(Timer::instance->timeInSeconds, 37);
    PlaySolution(game, Content::Missions()[0].solutions[1]);
    EXPECT_EQ(GameManager::instance->currentLevelScore, 76);
    const auto& records = *DataManager::instance->filterdMissionsData;
    EXPECT_EQ(records[0].levelsData[1].bestScore, 76);
    EXPECT_EQ(records[0].levelsData[1].starsNumber, LevelData::StarsNumber::ONE);
    EXPECT_FALSE(records[0].levelsData[2].isLocked);  // the next level opens
    EXPECT_TRUE(records[1].isLocked);                 // not the next mission
    // The win dialog counts 19 steps of 4 up to 76 while the time counts down to 0.
    game.RunSeconds(2 + 0.5 + 19 * 0.03 + 0.3);
    EXPECT_EQ(WinDialog::instance->levelScore->text, "Score : 76");
    EXPECT_EQ(WinDialog::instance->timeText->text, "Time : 0");
    EXPECT_EQ(WinDialog::instance->levelBestScore->text, "Best Score : 76");
    game.RunSeconds(1.5);
    EXPECT_EQ(game.Field("//WinDialog", "WinDialog.starsLit"), "1");

    // Played again more slowly, the best score stays.
    engine::SceneManager::LoadScene("Game");
    game.RunFrames(3);
    Timer::instance->timeCounter = 70;
    game.RunFrames(1);
    PlaySolution(game, Content::Missions()[0].solutions[1]);
    EXPECT_EQ(GameManager::instance->currentLevelScore, 20);
    EXPECT_EQ((*DataManager::instance->filterdMissionsData)[0].levelsData[1].bestScore, 76);
}

TEST(PipesGame, TheLastLevelOfAMissionUnlocksTheNextMissionAndNextThenPlaysLocked) {
    auto game = StartPipes();
    UnlockLevels(1);
    OpenLevel(game, 1, 13);
    game.RunFrames(2);
    PlaySolution(game, Content::Missions()[0].solutions[12]);
    EXPECT_FALSE((*DataManager::instance->filterdMissionsData)[1].isLocked);
    const int locked = testing::Played("PipeLocked");
    GameManager::instance->NextLevel();
    EXPECT_EQ(testing::Played("PipeLocked"), locked + 1);
    game.RunFrames(3);
    EXPECT_EQ(engine::SceneManager::ActiveSceneName(), "Game");
    EXPECT_EQ(TableLevel::selectedLevel.ID, 13);
}

TEST(PipesGame, CountdownStarsAndOneTimeOutPerRunningCountdown) {
    auto game = StartPipes();
    UnlockLevels(1);
    OpenLevel(game, 1, 3);
    game.RunFrames(2);
    EXPECT_EQ(game.Text("//Timer"), "01:20");
    struct Case {
        float used;
        int stars;
    };
    for (Case c : {Case{20, 3}, Case{20.5f, 2}, Case{40, 2}, Case{40.5f, 1}, Case{80, 1}}) {
        Progress::instance->SetProgress(c.used);
        EXPECT_EQ(Progress::instance->starsCount, c.stars) << c.used;
    }
    // Each star drops once, however often the bar is set.
    EXPECT_EQ(game.Dump().find("FirstStar-Drop") != std::string::npos, true);
    engine::Log::Clear();
    Timer::instance->timeCounter = 79.9f;
    game.RunSeconds(3);
    EXPECT_EQ(engine::Log::Count("TimeOut"), 1);
    EXPECT_FALSE(GameManager::instance->isRunning);
    EXPECT_EQ(game.Field("//TimeOutDialog", "Dialog.visible"), "true");
    // Play resumed past the end (the no-connection dialog closes) times out once more.
    UIEvents::instance->CloseNoConnectionDialog();
    game.RunSeconds(3);
    EXPECT_EQ(engine::Log::Count("TimeOut"), 2);
}

TEST(PipesGame, ExtraTimeByTimeUsedUsesLeftAndNetwork) {
    auto game = StartPipes();
    UnlockLevels(1);
    OpenLevel(game, 1, 3);
    game.RunFrames(2);
    struct Case {
        float used;
        float after;
        int incAfter;
    };
    // T = 20: one use gives back 17 s.
    for (Case c : {Case{30, 13, 2}, Case{10, 0, 1}, Case{0.5f, 0.5f, 1}}) {
        Timer::instance->timeCounter = c.used;
        Timer::instance->IncreaseTime();
        EXPECT_NEAR(Timer::instance->timeCounter, c.after, 1e-4) << c.used;
        EXPECT_EQ(Timer::instance->incCount, c.incAfter) << c.used;
    }
    EXPECT_EQ(engine::PlayerPrefs::GetInt("TimeIncrement"), 1);
    Timer::instance->incCount = 0;
    Timer::instance->timeCounter = 30;
    game.Click("//TimeIncButtonEvent");
    EXPECT_EQ(game.Field("//IncreaseTimeDialog", "Dialog.visible"), "true");
    EXPECT_TRUE(Timer::instance->isPaused);
    game.Back();  // closes it through its "no" button: play resumes
    EXPECT_EQ(game.Field("//IncreaseTimeDialog", "Dialog.visible"), "false");
    EXPECT_FALSE(Timer::instance->isPaused);
    EXPECT_TRUE(GameManager::instance->isRunning);

    ASSERT_TRUE(game.Do("network off"));
    game.Click("//TimeIncButtonEvent");
    EXPECT_EQ(game.Field("//NoConnectionDialog", "Dialog.visible"), "true");
    EXPECT_FALSE(GameManager::instance->isRunning);
    game.Back();
    EXPECT_EQ(game.Field("//NoConnectionDialog", "Dialog.visible"), "false");
    EXPECT_TRUE(GameManager::instance->isRunning);
    engine::Network::SetReachable(true);
}

TEST(PipesGame, BackKeyClosesThePauseDialogThenLeavesForTheLevels) {
    auto game = StartPipes();
    UnlockLevels(1);
    OpenLevel(game, 1, 2);
    game.RunFrames(2);
    game.Click("//PauseButtonEvent");
    EXPECT_EQ(game.Field("//PauseDialog", "Dialog.visible"), "true");
    EXPECT_TRUE(Timer::instance->isPaused);
    game.Back();
    EXPECT_EQ(game.Field("//PauseDialog", "Dialog.visible"), "false");
    EXPECT_FALSE(Timer::instance->isPaused);
    game.Back();
    game.RunFrames(3);
    EXPECT_EQ(game.SceneName(), "Levels");
}
