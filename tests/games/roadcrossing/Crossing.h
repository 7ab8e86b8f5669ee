#pragma once
// A road crossing game as a test drives it: the real scene, opened directly or
// from the selector, with helpers that clear the road of everything that reacts,
// hop the character by its big arrows and wait for hops to end.
#include <gtest/gtest.h>

#include <string>
#include <utility>

#include "engine/core/Object.h"
#include "engine/core/Time.h"
#include "engine/data/PlayerPrefs.h"
#include "games/roadcrossing/RCGBlock.h"
#include "games/roadcrossing/RCGGameController.h"
#include "games/roadcrossing/RCGPlayer.h"
#include "tests/support/Game.h"

namespace testing {

class Crossing {
public:
    // The scene started directly; `before` may change the controller before its first frame.
    template <class Setup>
    explicit Crossing(Setup before, std::uint64_t seed = 5) : game(StartScene(seed)) {
        Find();
        before(*controller);
        game.RunFrames(1);
    }
    Crossing() : Crossing([](RoadCrossing::RCGGameController&) {}) {}
    // A game that has already opened the scene (from the selector).
    explicit Crossing(Game&& opened) : game(std::move(opened)) { Find(); }

    // The shown character's player component.
    RoadCrossing::RCGPlayer* player() const {
        for (engine::GameObject* g : controller->playerObjects)
            if (g && g->activeSelf()) return g->GetComponent<RoadCrossing::RCGPlayer>();
        return nullptr;
    }
    engine::Vector3 where() const { return player()->transform().position(); }

    // Removes everything that reacts to the character but the side walls, and stops the death line.
    void ClearTheWay() {
        for (RoadCrossing::RCGBlock* b : engine::GameObject::FindObjectsOfType<RoadCrossing::RCGBlock>(true)) {
            const std::string& n = b->gameObject().name;
            if (n != "LimitLeft" && n != "LimitRight") engine::Destroy(&b->gameObject());
        }
        controller->deathLineObject = nullptr;
        game.RunFrames(1);
    }
    void Play() {
        game.Click("//Unpause");
        game.RunFrames(1);
    }
    // One hop by its arrow, waited out.
    void Hop(const std::string& direction) {
        game.Click("//MovePlayer_" + direction);
        WaitStill();
    }
    void WaitStill() {
        for (int i = 0; i < 240 && (player()->isMoving || player()->nextMove != "stop"); ++i) game.RunFrames(1);
        game.RunFrames(2);
    }

    Game game;
    RoadCrossing::RCGGameController* controller = nullptr;

private:
    void Find() { controller = engine::GameObject::FindObjectOfType<RoadCrossing::RCGGameController>(); }
    static Game StartScene(std::uint64_t seed) {
        Game::Options o;
        o.scene = "GameRoadCrossing";
        o.seed = seed;
        return Game::Start(o);
    }
};

}  // namespace testing
