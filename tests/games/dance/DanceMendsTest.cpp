// Indices past the end of the dance games' lists: a settings row beyond the songs, a
// song title the table lacks, a sequence longer than the arrow rows, a slot a row lacks
// and a move class without an effect each leave the game as it was, with a warning.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Scene.h"
#include "engine/data/PlayerPrefs.h"
#include "games/dance/DanceAction.h"
#include "games/dance/DanceSceneUI.h"
#include "games/dance/rhythm/DanceControl.h"
#include "games/dance/rhythm/DanceData.h"
#include "games/dance/rhythm/DownProgress.h"
#include "games/dance/rhythm/ArrowCombination.h"
#include "tests/support/Game.h"

using engine::GameObject;

namespace {
// Drives each out-of-range case from one table: a case names a scene, an action that passes an
// index or size too far, the warning expected in the log and a check of what the scene shows
// afterwards. The loop starts a new game for each case, so nothing done to one scene reaches the
// next. The template helper fetches a scene component by its type and dereferences the result at
// once, so the scene must hold one.
template <class T>
T& The() {
    return *GameObject::FindObjectOfType<T>(true);
}
}  // namespace

TEST(DanceMends, PastTheEndOfTheSongsRowsSlotsAndEffectsNothingChangesButAWarning) {
    struct Row {
        const char* what;
        const char* scene;
        std::function<void(testing::Game&)> act;
        const char* warning;
        std::function<void(testing::Game&)> after;  // what the child sees then
    };
    const std::string songs = "UI Root/DancePanelSet/Box/Songs/";
    const Row rows[] = {
        {"a settings row named beyond the songs", "GameDance",
         [&](testing::Game& g) {
             g.Click("//PanelSet");
             // Renaming the third row gives the click a real object whose name stands for a fourth
             // song. Row 3 stands for tag 2, so row 4 would mean tag 3; the tag must stay at 0.
             GameObject::Find(songs + "3")->name = "4";
             g.Click(songs + "4");
             g.Click("//Sure");
         },
         "DancePanelSet: no song row 4",
         [](testing::Game& g) {
             EXPECT_EQ(The<Rhythm::DanceControl>().GetCurrentMusicTag(), 0);
             EXPECT_EQ(g.Text("//_music_name"), "Hey Now");
         }},
        {"a song the table lacks", "GameDance",
         [](testing::Game& g) {
             // The setter itself takes the tag 3. The missing title comes to light when the begin
             // panel fills in its song name again, which closing the settings brings about.
             The<Rhythm::DanceControl>().SetCurrentMusicTag(3);
             g.Click("//PanelSet");
             g.Click("//Close");  // the begin panel shows the song again
         },
         "DanceData: no song 3",
         [](testing::Game& g) {
             EXPECT_EQ(g.Text("//_music_name"), "");
             EXPECT_EQ(Rhythm::DanceData::Title(-1), "");
         }},
        {"a sequence longer than the longest row", "GameDance",
         [](testing::Game&) {
             // The rows are ArrowCombination1 to ArrowCombination7, so eight arrows are one more
             // than the longest can hold. No row may be left showing.
             The<Rhythm::DownProgress>().SetCurrentArrowCombination(
                 std::vector<Rhythm::ArrowOrientation>(8, Rhythm::ArrowOrientation::UP));
         },
         "DownProgress: no row for 8 arrows",
         [](testing::Game& g) {
             EXPECT_EQ(g.Field("//DownProgress", "DownProgress._current_tag"), "0");
             for (int k = 1; k <= 7; ++k) EXPECT_FALSE(g.Active("//ArrowCombination" + std::to_string(k))) << k;
         }},
        {"a slot the row lacks", "GameDance",
         [](testing::Game&) {
             // The list counts from 0 and the object names from 1, so index 1 is
             // ArrowCombination2. Its slots are 0 and 1, which makes slot 2 the first one past the
             // end.
             Rhythm::ArrowCombination& two = *The<Rhythm::DownProgress>()._arrowcombination[1];
             two.SetArrowSprite({Rhythm::ArrowOrientation::Left, Rhythm::ArrowOrientation::Down});
             two.SetArrowhideSprite(2);
         },
         "ArrowCombination: no slot 2",
         [](testing::Game& g) {
             EXPECT_EQ(g.Field("//ArrowCombination2", "ArrowCombination._arrowcombination"),
                       "arrow_left arrow_down");
         }},
        {"a move class without an effect", "DanceScene",
         [](testing::Game&) {
             // Cutting the list to one entry leaves index 0 alone, and the Right move asks for
             // index 1.
             The<DanceSceneUI>().additionParticle.resize(1);
             The<DanceAction>().PlayAction(DanceAction::DanceType::Right, true);
         },
         "SwipeDance: no effect for move class 1",
         [](testing::Game& g) {
             EXPECT_EQ(GameObject::Find("particleParent")->transform().childCount(), 0);
             EXPECT_EQ(g.Field("//DanceSceneUI", "DanceSceneUI.score"), "1");  // the move still counts
             EXPECT_EQ(g.Field("//DanceSceneUI", "DanceSceneUI._current_state"), "Dance");
         }},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        auto game = testing::Game::Start(row.scene);
        engine::PlayerPrefs::SetInt("DanceHow", 0);  // the settings are dead while the tutorial runs
        // Loading the scene again after the preference is written lets its objects start with the
        // tutorial off.
        engine::SceneManager::LoadScene(row.scene);
        game.RunSeconds(1);
        row.act(game);
        game.RunFrames(1);
        EXPECT_TRUE(engine::Log::Contains(row.warning));
        row.after(game);
    }
}
