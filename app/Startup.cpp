/*
 * Turns the options into a running app, with the checks first, so an unknown name or a missing
 * folder is reported before the runtime starts. The app must be chosen before the scene can be
 * checked, because the default scene comes from the app's own list. Only then are the screen, the
 * runtime and the resource folders set up, and the first scene loads last, on top of them.
 */
#include "app/Startup.h"

#include <filesystem>
#include <system_error>
#include <vector>

#include "app/Apps.h"
#include "engine/input/Input.h"
#include "engine/data/Resources.h"
#include "engine/core/Runtime.h"
#include "engine/core/Scene.h"
#include "games/Catalogue.h"

#ifndef CHATTY_ASSETS_DIR
#define CHATTY_ASSETS_DIR "assets"
#endif

namespace Startup {

namespace {
std::string Joined(const std::vector<std::string>& names) {
    std::string s;
    for (const std::string& n : names) s += (s.empty() ? "" : ", ") + n;
    return s;
}
}  // namespace

std::string DefaultAssetsFolder() { return CHATTY_ASSETS_DIR; }

bool Start(const Options& o, std::string* error) {
    // A mistyped assets folder would start a game with no pictures or sounds: stop at once instead.
    if (!o.assets.empty()) {
        std::error_code ec;
        // The error code form does not throw: a path that cannot be examined counts as not found.
        if (!std::filesystem::is_directory(o.assets, ec)) {
            if (error) *error = "assets folder not found: " + o.assets;
            return false;
        }
    }
    Apps::RegisterAll();
    std::string appName = o.app.empty() ? Apps::DefaultApp : o.app;
    if (!engine::SceneManager::UseApp(appName)) {
        if (error) *error = "unknown app: " + appName + " (the apps: " + Joined(engine::SceneManager::AppNames()) + ")";
        return false;
    }
    const engine::AppDefinition& app = engine::SceneManager::app();
    std::string scene = o.scene.empty() ? (app.scenes.empty() ? "" : app.scenes.front()) : o.scene;
    if (!engine::SceneManager::IsInBuild(scene)) {
        if (error) *error = "unknown scene: " + scene + " (the scenes of " + app.name + ": " + Joined(app.scenes) + ")";
        return false;
    }
    engine::RuntimeOptions ro;
    ro.seed = o.seed;
    ro.dataDir = o.dataDir;
    // Each side falls back alone: a width of 800 with height 0 keeps 800 and takes the app's
    // height.
    ro.width = o.width > 0 ? o.width : app.width;
    ro.height = o.height > 0 ? o.height : app.height;
    ro.clock = o.clock;
    engine::Screen::SetSize(ro.width, ro.height);
    engine::Runtime::Start(ro);
    engine::Resources::Clear();
    engine::Resources::SetAssetsFolder(o.assets.empty() ? DefaultAssetsFolder() : o.assets);
    engine::Resources::SetRoots(Catalogue::AssetRoots());
    if (!engine::SceneManager::LoadSceneNow(scene)) {
        if (error) *error = "unknown scene: " + scene;
        return false;
    }
    return true;
}

}  // namespace Startup
