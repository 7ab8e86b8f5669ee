#pragma once
// A test's handle on a running game: headless, fixed 1/60 s frames, a fresh
// data folder, driven like a child would (taps, swipes, the back key, the clock)
// through the same driver that scripts use.
//
//   auto game = testing::Game::Start("Main");
//   game.RunSeconds(0.55);
//   EXPECT_EQ(game.SceneName(), "GameScene");
#include <cstdint>
#include <memory>
#include <sstream>
#include <string>

#include "engine/driver/Driver.h"
#include "engine/core/Math.h"

namespace engine {
class GameObject;
}

namespace testing {

class Game {
public:
    struct Options {
        std::string app;          // empty: the default app
        std::string scene;        // empty: the app's start scene
        uint64_t seed = 1;        // the run's random seed
        int width = 1280, height = 720;
        std::string clock;        // device clock, e.g. "2026-12-24T10:00:00"
        std::string dataDir;      // empty: a fresh temporary folder, removed at the end
        double frameTime = 1.0 / 60;
    };

    static Game Start(const Options& options);
    static Game Start(const std::string& scene);
    Game(Game&& other) noexcept;
    Game(const Game&) = delete;
    Game& operator=(const Game&) = delete;
    ~Game();

    // Time.
    void RunFrames(int frames);
    void RunSeconds(double seconds);

    // Input, in screen pixels from the lower left corner.
    void Tap(float x, float y);
    void Swipe(engine::Vector2 from, engine::Vector2 to, double seconds);
    void Back();
    // Taps the widget or scene object at PATH (see docs/driver.md); fails the test when it can't.
    void Click(const std::string& path);

    // Runs one driver line ("expect text //ScoreLabel 63"); false when it fails, with lastError().
    bool Do(const std::string& line);
    const std::string& lastError() const { return _lastError; }
    // What `dump scene` prints.
    std::string Dump();

    // What a player sees.
    std::string SceneName() const;
    engine::GameObject* Find(const std::string& path) const;
    bool Active(const std::string& path) const;
    std::string Text(const std::string& path) const;
    // The published value of "Component.field" on the object at PATH ("*": the first with it).
    std::string Field(const std::string& path, const std::string& componentField) const;

    const std::string& dataDir() const { return _dataDir; }
    engine::Driver& driver() { return *_driver; }

private:
    Game() = default;
    std::string _dataDir;
    bool _ownsDataDir = false;
    bool _live = false;
    std::ostringstream _out;
    std::unique_ptr<engine::Driver> _driver;
    std::string _lastError;
};

// The catalogue address a game started by a test uses unless the test sets another:
// a closed local port, so no test reaches out to the internet.
extern const char* const kNoCatalogue;

// A fresh temporary directory (removed by the caller).
std::string MakeTempDir();
void RemoveDir(const std::string& dir);

}  // namespace testing
