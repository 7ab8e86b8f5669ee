// The random-input soak over a small app with planted faults: it finds them, says where, and a seed replays them.
#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "app/Monkey.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Scene.h"
#include "engine/data/PlayerPrefs.h"
#include "engine/ui/UI.h"
#include "shell/PlayerPrefsKey.h"
#include "tests/support/Game.h"

namespace {
using namespace engine;

// A big button filling the left half of the screen that runs `click`.
void BigButton(const std::string& name, std::function<void()> click) {
    ui::Canvas& canvas = ui::CreateCanvas("Canvas");
    auto& button = ui::Create<ui::Button>(name, canvas.transform());
    button.Place({0.25f, 0.5f}, {0, 0}, {600, 680});
    button.AddListener(std::move(click));
}

// The two scenes form a one-way chain: the tap in Calm loads Faulty, so the soak has to cross a
// scene change before it can meet a fault. One tap on Break then plants two kinds at once, a
// logged error and a negative coin balance.
void RegisterPlantedFaults() {
    SceneManager::Register("Calm", [] { BigButton("GoFaulty", [] { SceneManager::LoadScene("Faulty"); }); });
    SceneManager::Register("Faulty", [] {
        BigButton("Break", [] {
            Log::Error("the planted fault");
            PlayerPrefs::SetInt(PrefKeys::GameCoins, -5);
        });
    });
    AppDefinition app;
    app.name = "monkey-test";
    app.scenes = {"Calm", "Faulty"};
    SceneManager::RegisterApp(app);
}

// Each run gets a fresh data directory, so the balance of -5 saved by one run cannot colour the
// next. The same stream is passed for both outputs, which puts everything the run prints into the
// one returned string.
std::string Soak(uint64_t seed, int* status) {
    Monkey::Settings settings;
    settings.start.app = "monkey-test";
    settings.start.seed = seed;
    settings.start.dataDir = testing::MakeTempDir();
    settings.events = 300;
    std::ostringstream out;
    *status = Monkey::Run(settings, out, out);
    testing::RemoveDir(settings.start.dataDir);
    return out.str();
}
}  // namespace

TEST(Monkey, FindsPlantedFaultsSaysWhereAndTheSameSeedReplaysThem) {
    RegisterPlantedFaults();
    int status = 0;
    std::string first = Soak(11, &status);
    EXPECT_EQ(status, 1) << first;
    EXPECT_NE(first.find("monkey: 300 events in monkey-test (seed 11"), std::string::npos) << first;
    EXPECT_NE(first.find("  Calm "), std::string::npos) << first;
    EXPECT_NE(first.find("  Faulty "), std::string::npos) << first;
    EXPECT_NE(first.find("in Faulty: error logged: the planted fault (after tap "), std::string::npos) << first;
    EXPECT_NE(first.find("in Faulty: the coin balance is -5"), std::string::npos) << first;
    EXPECT_NE(first.find("replay with the same options and --seed 11"), std::string::npos) << first;

    int again = 0;
    // The whole reports are compared, so nothing that differs between two runs, such as the
    // temporary directory's path or the time taken, may appear in what the soak prints.
    EXPECT_EQ(Soak(11, &again), first);  // the same events, the same event numbers
    EXPECT_EQ(again, 1);
}
