/*
 * Boots the engine for a test, drives it through an engine::Driver and reads back what its objects
 * publish. Start fills in defaults and starts the runtime before it builds the driver; taps,
 * swipes, clicks and the back key become text lines that pass through Do, which keeps the driver's
 * message for the failure output. The runtime is shared by the whole process, so just the handle
 * still marked live shuts it down when destroyed.
 */
#include "tests/support/Game.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "ads/MoreAppsHandler.h"
#include "app/Startup.h"
#include "engine/core/Object.h"
#include "engine/core/Runtime.h"
#include "engine/core/Scene.h"

namespace testing {

const char* const kNoCatalogue = "http://127.0.0.1:9/adsMore.json";

std::string MakeTempDir() {
    std::string tmpl = (std::filesystem::temp_directory_path() / "chatty-test-XXXXXX").string();
    // mkdtemp replaces the trailing XXXXXX in place, so tmpl then holds the real folder name. On
    // failure the result is an empty string.
    if (!mkdtemp(tmpl.data())) return {};
    return tmpl;
}

void RemoveDir(const std::string& dir) {
    std::error_code ec;
    // An empty name, as MakeTempDir gives on failure, is skipped. The error_code overload reports
    // failures without throwing, which matters because the destructor calls this.
    if (!dir.empty()) std::filesystem::remove_all(dir, ec);
}

Game Game::Start(const std::string& scene) {
    Options o;
    o.scene = scene;
    return Start(o);
}

Game Game::Start(const Options& options) {
    Game g;
    g._dataDir = options.dataDir;
    if (g._dataDir.empty()) {
        g._dataDir = MakeTempDir();
        g._ownsDataDir = true;
    }
    // Tests never reach out to the internet: the catalogue comes from a closed local port
    // unless a test points it at a server of its own.
    if (MoreAppsHandler::CatalogUrlOverride.empty()) MoreAppsHandler::CatalogUrlOverride = kNoCatalogue;
    if (MoreAppsHandler::ImageServerOverride.empty()) MoreAppsHandler::ImageServerOverride = "http://127.0.0.1:9";
    Startup::Options s;
    s.app = options.app;
    s.scene = options.scene;
    s.seed = options.seed;
    s.width = options.width;
    s.height = options.height;
    s.clock = options.clock;
    s.dataDir = g._dataDir;
    std::string error;
    bool started = Startup::Start(s, &error);
    // EXPECT rather than ASSERT, since ASSERT cannot be used in a function that returns a value.
    // The handle becomes live even after a failed start, so its destructor still calls Shutdown.
    EXPECT_TRUE(started) << error;
    g._driver = std::make_unique<engine::Driver>(g._out);
    g._driver->frameTime = options.frameTime;
    g._live = true;
    return g;
}

Game::Game(Game&& o) noexcept
    : _dataDir(std::move(o._dataDir)),
      _ownsDataDir(o._ownsDataDir),
      _live(o._live),
      _driver(std::move(o._driver)),
      _lastError(std::move(o._lastError)) {
    // Ownership passes to the new handle; otherwise destroying the old one would shut down the
    // running game and delete its folder.
    o._live = false;
    o._ownsDataDir = false;
    if (_driver) {
        // The driver writes dumps into this game's stream.
        double ft = _driver->frameTime;
        _driver = std::make_unique<engine::Driver>(_out);
        _driver->frameTime = ft;
    }
}

Game::~Game() {
    if (!_live) return;
    engine::Runtime::Shutdown();
    // The folder goes after the shutdown, because the runtime was started on it. A folder passed
    // in by the test is left in place.
    if (_ownsDataDir) RemoveDir(_dataDir);
}

void Game::RunFrames(int frames) { _driver->RunFrames(frames); }
void Game::RunSeconds(double seconds) { _driver->RunSeconds(seconds); }

bool Game::Do(const std::string& line) {
    auto r = _driver->RunLine(line);
    _lastError = r.message;
    return r.ok();
}

// std::to_string writes six decimals, so Tap(10, 20.5) sends "tap 10.000000 20.500000".
void Game::Tap(float x, float y) { EXPECT_TRUE(Do("tap " + std::to_string(x) + " " + std::to_string(y))) << _lastError; }

void Game::Swipe(engine::Vector2 a, engine::Vector2 b, double seconds) {
    EXPECT_TRUE(Do("swipe " + std::to_string(a.x) + " " + std::to_string(a.y) + " " + std::to_string(b.x) + " " +
                   std::to_string(b.y) + " " + std::to_string(seconds)))
        << _lastError;
}

void Game::Back() { EXPECT_TRUE(Do("key back")) << _lastError; }

void Game::Click(const std::string& path) { EXPECT_TRUE(Do("click \"" + path + "\"")) << _lastError; }

std::string Game::Dump() {
    // The stream keeps earlier driver output, so it is emptied first and the result holds this
    // dump alone.
    _out.str("");
    Do("dump scene");
    return _out.str();
}

std::string Game::SceneName() const { return engine::SceneManager::ActiveSceneName(); }

engine::GameObject* Game::Find(const std::string& path) const { return engine::Driver::Resolve(path, true); }

bool Game::Active(const std::string& path) const {
    auto* g = Find(path);
    return g && g->activeInHierarchy();
}

std::string Game::Text(const std::string& path) const {
    auto* g = Find(path);
    if (!g) return "<no object " + path + ">";
    // The first component that publishes "text" wins. The placeholders returned otherwise make a
    // failed comparison show the path.
    for (const auto& c : g->components()) {
        engine::Fields f;
        c->Publish(f);
        if (const std::string* t = f.Find("text")) return *t;
    }
    return "<no text on " + path + ">";
}

std::string Game::Field(const std::string& path, const std::string& componentField) const {
    size_t dot = componentField.find('.');
    // Splits at the first dot: "A.b.c" gives component "A" and field "b.c".
    std::string comp = componentField.substr(0, dot), field = componentField.substr(dot + 1);
    engine::GameObject* g = nullptr;
    if (path == "*") {
        for (auto* o : engine::AllObjects())
            if (o->alive() && o->GetComponentByName(comp)) {
                g = o;
                break;
            }
    } else {
        g = Find(path);
    }
    if (!g) return "<no object " + path + ">";
    engine::Component* c = g->GetComponentByName(comp);
    if (!c) return "<no " + comp + " on " + path + ">";
    engine::Fields f;
    c->Publish(f);
    const std::string* v = f.Find(field);
    return v ? *v : "<no field " + field + ">";
}

}  // namespace testing
