#pragma once
// The wardrobe tests' fixture: an app's "DressScene" (or another scene) with a
// fresh store, what to store before it starts, and the scripted ad provider.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

#include "ads/MobileAdsManager.h"
#include "ads/MoreAppsHandler.h"
#include "engine/core/Scene.h"
#include "tests/support/Game.h"
#include "tests/support/ScriptedAdProvider.h"

namespace testing {

struct Wardrobe : ::testing::Test {
    void SetUp() override { MoreAppsHandler::CatalogUrlOverride = "http://127.0.0.1:9/adsMore.json"; }
    void TearDown() override { MoreAppsHandler::CatalogUrlOverride.clear(); }

    // Starts `scene` (empty: "DressScene") of `app`; `before` stores what the child chose earlier.
    static Game Start(const std::string& app, const std::string& scene = "", const std::function<void()>& before = {},
                      uint64_t seed = 1) {
        Game::Options o;
        o.app = app;
        o.scene = before ? "Logo" : (scene.empty() ? "DressScene" : scene);
        o.seed = seed;
        Game game = Game::Start(o);
        game.RunFrames(1);
        if (before) {
            before();
            engine::SceneManager::LoadScene(scene.empty() ? "DressScene" : scene);
            game.RunFrames(2);
        }
        return game;
    }
    // Starts `scene` of `app` on the data folder `dataDir`, as the app starting again would.
    static Game StartOn(const std::string& dataDir, const std::string& app, const std::string& scene) {
        Game::Options o;
        o.app = app;
        o.scene = scene;
        o.dataDir = dataDir;
        Game game = Game::Start(o);
        game.RunFrames(1);
        return game;
    }
    static ScriptedAdProvider& Ads() {
        auto& service = engine::GameObject::Create("MobileAdsManager").AddComponent<MobileAdsManager>();
        auto provider = std::make_shared<ScriptedAdProvider>();
        service.SetProvider(provider);
        return *provider;
    }
};

}  // namespace testing
