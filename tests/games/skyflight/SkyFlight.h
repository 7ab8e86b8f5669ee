#pragma once
// A sky flight opened from the selector as a child opens it: the menu, the
// play button, then the flight, with the scripted ad service and the pointer
// held where a finger would be.
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "ads/MobileAdsManager.h"
#include "engine/core/Object.h"
#include "engine/data/PlayerPrefs.h"
#include "games/skyflight/SFGGameController.h"
#include "games/skyflight/SFGPlayerControls.h"
#include "games/skyflight/SFGRing.h"
#include "tests/support/Game.h"
#include "tests/support/ScriptedAdProvider.h"
#include "tests/support/Selector.h"

namespace testing {

class SkyFlight {
public:
    // The menu, from the selector; `guided`: the tutorial was done before.
    explicit SkyFlight(bool guided = true, uint64_t seed = 3) : game(StartGame(seed)) {
        ads = std::make_shared<ScriptedAdProvider>();
        engine::GameObject::Create("MobileAdsManager").AddComponent<MobileAdsManager>().SetProvider(ads);
        if (guided) engine::PlayerPrefs::SetInt("HaveGuide", 1);
        OpenFromSelector(game, "SFGMenu");
    }
    // From the menu's play button into the flight, past its start delay.
    void Fly() {
        game.Click("//LoadLevel_SFGGame");
        game.RunSeconds(1.1);
        ASSERT_EQ(game.SceneName(), "SFGGame");
        Find();
        game.RunSeconds(1.05);
    }
    void Find() {
        controller = engine::GameObject::FindObjectOfType<SkyFlightGame::SFGGameController>();
        bird = engine::GameObject::FindObjectOfType<SkyFlightGame::SFGPlayerControls>();
        ring = engine::GameObject::FindObjectOfType<SkyFlightGame::SFGRing>(true);
    }

    void Press(float x, float y) { ASSERT_TRUE(game.Do("press " + Num(x) + " " + Num(y))) << game.lastError(); }
    void Release() { ASSERT_TRUE(game.Do("release 0 0")) << game.lastError(); }
    // Runs frames until `done` (at most `seconds`); false when it never came.
    bool RunUntil(const std::function<bool()>& done, double seconds = 30) {
        for (int i = 0; i < int(seconds * 60) && !done(); ++i) game.RunFrames(1);
        return done();
    }
    // Flies on, without steering, until the ring has been judged `count` more times.
    bool Judged(int count) {
        for (int k = 0; k < count; ++k) {
            const float z = ring->targetPosition.z;
            if (!RunUntil([&] { return ring->targetPosition.z != z || controller->isPaused || controller->isGameOver; }))
                return false;
        }
        return true;
    }
    std::string RingNumber() { return game.Text("Ring/RingNumber/Text"); }

    Game game;
    std::shared_ptr<ScriptedAdProvider> ads;
    SkyFlightGame::SFGGameController* controller = nullptr;
    SkyFlightGame::SFGPlayerControls* bird = nullptr;
    SkyFlightGame::SFGRing* ring = nullptr;

private:
    static Game StartGame(uint64_t seed) {
        Game::Options o;
        o.scene = "Games";
        o.seed = seed;
        auto g = Game::Start(o);
        g.RunSeconds(0.6);  // past the selector's guard after the start
        return g;
    }
    static std::string Num(float v) { return std::to_string(int(v)); }
};

}  // namespace testing
