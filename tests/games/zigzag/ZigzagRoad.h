#pragma once
// The zigzag runner as a test drives it: the scene started (or opened from the
// selector), the controller and the car at hand, and a child who taps at the
// middle of each turn tile.
#include <cmath>
#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "games/zigzag/ZIRGameController.h"
#include "games/zigzag/ZIRPlayer.h"
#include "tests/support/Game.h"

namespace testing {

struct ZigzagRoad {
    explicit ZigzagRoad(uint64_t seed = 1) : ZigzagRoad(Start(seed)) {}
    explicit ZigzagRoad(Game&& started) : game(std::move(started)) {
        game.RunFrames(1);
        zz = engine::GameObject::FindObjectOfType<ZIRGameController>();
        car = zz ? zz->playerObjects[size_t(zz->currentPlayer)]->GetComponent<Zigzag::ZIRPlayer>() : nullptr;
    }
    static Game Start(uint64_t seed) {
        Game::Options o;
        o.scene = "GameZigzag";
        o.seed = seed;
        return Game::Start(o);
    }

    // A message to the controller, as the scene's blocks and buttons send them.
    void Send(const std::string& operation, const engine::MessageArg& arg = {}) { zz->gameObject().SendMessage(operation, arg); }

    // The tiles of the road in the order they were laid.
    static std::vector<engine::GameObject*> Tiles() {
        std::vector<engine::GameObject*> out;
        for (engine::GameObject* g : engine::AllObjects())
            if (g->alive() && !g->transform().parent() && (g->name == "RoadStraight" || g->name == "RoadTurn"))
                out.push_back(g);
        return out;
    }
    static int Count(const std::string& name) {
        int n = 0;
        for (engine::GameObject* g : engine::AllObjects()) n += g->alive() && g->name == name;
        return n;
    }

    // Runs `seconds`, tapping the tap area once the car reaches the middle of each turn tile.
    void DriveWell(double seconds) {
        const int frames = int(seconds * 60);
        for (int i = 0; i < frames; ++i) {
            if (NeedsTurn()) game.Click("//TurnPlayer");
            game.RunFrames(1);
        }
    }
    // The car stands at the middle of a turn tile and still heads the way it came.
    bool NeedsTurn() const {
        const engine::Vector3 p = car->transform().position();
        for (engine::GameObject* tile : Tiles()) {
            if (tile->name != "RoadTurn") continue;
            const engine::Vector3 t = tile->transform().position();
            const bool upTurn = tile->transform().forward().z > 0.5f;  // from +z to +x (else from +x to +z)
            const float wanted = upTurn ? 90.f : 0.f;
            const float along = upTurn ? t.z - p.z : t.x - p.x;
            const float across = upTurn ? std::fabs(t.x - p.x) : std::fabs(t.z - p.z);
            if (across < 0.9f && along < 0.15f && along > -0.9f && car->turnDirection != wanted) return true;
        }
        return false;
    }

    Game game;
    ZIRGameController* zz = nullptr;
    Zigzag::ZIRPlayer* car = nullptr;
};

}  // namespace testing
