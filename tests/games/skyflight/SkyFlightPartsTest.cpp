// The sky flight's small parts: the times of day from run to run, the sound
// button, the pause that gives back the time scale, and scenery placed anew.
#include <gtest/gtest.h>

#include <cmath>
#include <set>

#include "engine/audio/Audio.h"
#include "engine/core/Random.h"
#include "engine/core/Runtime.h"
#include "engine/core/Time.h"
#include "engine/render/Renderer.h"
#include "games/skyflight/SFGPause.h"
#include "games/skyflight/SFGRandomizeTransform.h"
#include "games/skyflight/SFGTimesOfDay.h"
#include "tests/games/skyflight/SkyFlight.h"

using engine::Color;
using engine::GameObject;
using testing::SkyFlight;

// The index is static: a restart of the flight moves it on, while a new run sets it back to 0.
// Three lights take turns, so the fourth flight shows Light_Day again.
TEST(SkyFlightTimesOfDay, EachFlightMovesOnToTheNextAndAFreshRunStartsFromTheFirstAgain) {
    const struct {
        const char* light;
        Color sky;
    } expected[] = {{"Light_Day", Color::Hex(0x7FD3FF)},
                    {"Light_Evening", Color::Hex(0xFFB58A)},
                    {"Light_Morning", Color::Hex(0xA8E0FF)},
                    {"Light_Day", Color::Hex(0x7FD3FF)}};
    SkyFlight f;
    f.Fly();
    for (const auto& e : expected) {
        SCOPED_TRACE(e.light);
        EXPECT_TRUE(f.game.Active("//" + std::string(e.light)));
        EXPECT_EQ(engine::SceneRenderSettings().skyColor, e.sky);
        int lit = 0;
        // Each Active result adds 0 or 1, so the sum catches a light left on from the flight
        // before as well as a dark scene.
        for (const char* l : {"Light_Morning", "Light_Day", "Light_Evening"}) lit += f.game.Active(std::string("//") + l);
        EXPECT_EQ(lit, 1);
        f.game.Click("//Pause");
        f.game.Click("//Restart");
        f.game.RunSeconds(0.2);
    }
    SkyFlight fresh;
    EXPECT_EQ(SkyFlightGame::SFGTimesOfDay::index, 0);
    fresh.Fly();
    EXPECT_TRUE(fresh.game.Active("//Light_Day"));
}

TEST(SkyFlightSound, TheSoundButtonSwitchesTheSoundObjectAndIsRememberedByTheNextFlight) {
    SkyFlight f;
    f.Fly();
    // Both helpers look their object up anew on each call, because the restart below loads the
    // scene again and a pointer kept from before would belong to the old one.
    auto volume = [&] { return GameObject::FindWithTag("Sound")->GetComponent<engine::AudioSource>()->volume; };
    auto alpha = [&] {
        return f.game.Find("//ToggleSound")->transform().Find("Icon")->gameObject().GetComponent<engine::ui::Image>()->color.a;
    };
    EXPECT_EQ(volume(), 1);
    f.game.Click("//ToggleSound");
    EXPECT_EQ(volume(), 0);
    EXPECT_EQ(alpha(), 0.5f);
    EXPECT_TRUE(f.game.Do("expect pref SoundVolume 0")) << f.game.lastError();
    f.game.Click("//Pause");
    f.game.Click("//Restart");
    f.game.RunFrames(3);
    // The muted state has to come from the stored SoundVolume, as the sound object and the icon
    // are new after the restart.
    EXPECT_EQ(volume(), 0);
    EXPECT_EQ(alpha(), 0.5f);
    f.game.Click("//ToggleSound");
    EXPECT_EQ(volume(), 1);
    EXPECT_EQ(alpha(), 1);
    EXPECT_TRUE(f.game.Do("expect pref SoundVolume 1")) << f.game.lastError();
}

namespace {
// Gives a test the runtime without a scene, for components that need no more than a game object.
// Frame steps one sixtieth of a second.
struct Bare : ::testing::Test {
    void SetUp() override { engine::Runtime::Start({}); }
    void TearDown() override { engine::Runtime::Shutdown(); }
    void Frame() { engine::Runtime::Get().Step(1.0 / 60); }
};
}  // namespace

TEST_F(Bare, SkyFlightPauseGivesBackTheScaleItFoundEvenWhenPausedTwice) {
    // Half speed rather than 1, so that giving back the found scale can be told from simply
    // setting it to 1.
    engine::Time::SetTimeScale(0.5f);
    auto& pause = GameObject::Create("Pause").AddComponent<SkyFlightGame::SFGPause>();
    Frame();
    EXPECT_EQ(engine::Time::timeScale(), 0);  // paused at the start
    pause.Pause();                             // a second pause must not store the 0
    pause.Resume();
    EXPECT_EQ(engine::Time::timeScale(), 0.5f);
}

TEST_F(Bare, SkyFlightSceneryTurnsByWholeDegreesAndShiftsSidewaysWithinItsRange) {
    std::set<int> turns;
    for (uint64_t seed = 1; seed <= 8; ++seed) {
        // The seed is set before the component exists, so whatever it draws depends on this number
        // alone.
        engine::Random::InitState(seed);
        auto& g = GameObject::Create("Balloon");
        g.transform().localPosition = {5, 9, 30};
        g.AddComponent<SkyFlightGame::SFGRandomizeTransform>();
        Frame();
        const engine::Vector3 p = g.transform().position();
        EXPECT_LE(std::fabs(p.x - 5), 2);
        EXPECT_EQ(p.y, 9);
        EXPECT_EQ(p.z, 30);
        const float yaw = g.transform().eulerAngles().y;
        EXPECT_NEAR(yaw, std::round(yaw), 1e-3f);
        turns.insert(int(std::round(yaw)));
        engine::Destroy(&g);
    }
    // At least five different turns in eight seeds: a few repeats are allowed, a constant turn is
    // not.
    EXPECT_GT(turns.size(), 4u);
}
