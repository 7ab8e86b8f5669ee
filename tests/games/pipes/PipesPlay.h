#pragma once
// Driving the pipe puzzle through its screens: to a mission's level, and the
// taps that turn a cell's piece.
#include <string>

#include "engine/core/Scene.h"
#include "engine/ui/UI.h"
#include "games/pipes/DataManager.h"
#include "games/pipes/GameManager.h"
#include "games/pipes/GridCell.h"
#include "games/pipes/LevelsTable.h"
#include "games/pipes/Mission.h"
#include "games/pipes/ScrollSlider.h"
#include "games/pipes/TableLevel.h"
#include "tests/support/Game.h"

namespace testing {

// A pipes-app game started on "Missions", with the storage form `form` ("prefs", "binary", "xml").
inline Game StartPipes(const std::string& form = "prefs", const std::string& dataDir = "") {
    Pipes::ParseSerilizationMethod(form, Pipes::DataManager::defaultSerilizationMethod);
    Pipes::Mission::selectedMission = {};
    Pipes::TableLevel::selectedLevel = {};
    Game::Options o;
    o.app = "pipes";
    o.scene = "Missions";
    o.dataDir = dataDir;
    Game game = Game::Start(o);
    game.RunFrames(2);
    return game;
}

// From "Missions": opens the mission, then level `level` through the level pages.
inline void OpenLevel(Game& game, int mission, int level) {
    if (game.SceneName() != "Missions") {
        engine::SceneManager::LoadScene("Missions");
        game.RunFrames(3);
    }
    game.Click("//Mission-0" + std::to_string(mission));
    game.RunSeconds(0.5);
    // The button of a later page is reached by turning the pages as a child would.
    for (int turns = 0; turns < 4 && Pipes::ScrollSlider::instance &&
                        Pipes::ScrollSlider::instance->currentGroupIndex != (level - 1) / 12;
         ++turns) {
        game.Click("//NextGroup");
        game.RunSeconds(1);
    }
    game.Click("//Level-" + std::to_string(level));
    game.RunFrames(4);
}

// Taps the middle of grid cell `index`.
inline void TapCell(Game& game, int index) {
    auto* cell = game.Find("//GridCell-" + std::to_string(index));
    ASSERT_NE(cell, nullptr) << "no cell " << index;
    engine::Rect r = cell->GetComponent<engine::ui::Widget>()->ScreenRect();
    game.Tap(r.x + r.width / 2, r.y + r.height / 2);
}

}  // namespace testing
