/*
 * Keeps the registered scene builders and apps in one process-wide state and replaces the current
 * scene when a load asks for it. LoadScene and LoadSceneAsync only record a request, which
 * EndOfFrame, hooked into the Runtime, acts on later; LoadSceneNow acts at once. They all end in
 * Switch, which destroys the roots that are not persistent, runs the new builder and raises the
 * loaded event. A name loads only when it has a builder and is listed by the app in use, so
 * Register and UseApp come before a load.
 */
#include "engine/core/Scene.h"

#include <algorithm>
#include <map>

#include "engine/core/Log.h"
#include "engine/core/Runtime.h"

namespace engine {

namespace {
struct State {
    std::map<std::string, SceneBuilder> builders;
    std::map<std::string, ScreenOrientation> orientations;
    std::map<std::string, AppDefinition> apps;
    AppDefinition app;
    std::string active;
    // One slot, not a queue: of several LoadScene calls in one frame the last wins.
    std::string pendingNow;
    bool hasPendingNow = false;
    std::vector<std::shared_ptr<AsyncLoad>> loads;
    // Runs parallel to loads: entry i is the unscaled time at which load i was requested, so both
    // are pushed, erased and cleared together.
    std::vector<double> loadStarted;
    float simulatedLoad = 0;
    Event<const std::string&> loaded;
};
State& S() {
    static State s;
    return s;
}

void Switch(const std::string& name);

void EndOfFrame() {
    State& s = S();
    if (s.hasPendingNow) {
        // Flag and name are taken out before Switch, because the builder or a loaded handler may
        // call LoadScene again, which must then hold for a later frame end.
        s.hasPendingNow = false;
        std::string name = s.pendingNow;
        // A direct load cancels the background loads; their handles never become done.
        s.loads.clear();
        s.loadStarted.clear();
        Switch(name);
        return;
    }
    if (s.loads.empty()) return;
    // Only the oldest load advances; the others wait behind it.
    auto load = s.loads.front();
    double elapsed = Runtime::Get().clocks.unscaledTime - s.loadStarted.front();
    // With 2 simulated seconds, 1 elapsed second gives 0.45 and 2 or more give 0.9.
    float p = s.simulatedLoad <= 0 ? 0.9f : float(std::min(0.9, 0.9 * elapsed / s.simulatedLoad));
    load->progress = std::max(load->progress, p);
    if (load->progress >= 0.9f && load->allowSceneActivation) {
        s.loads.erase(s.loads.begin());
        s.loadStarted.erase(s.loadStarted.begin());
        Switch(load->sceneName);
        load->progress = 1;
        load->isDone = true;
    }
}

struct SceneSystem : System {
    // Ends the run's loads and handlers but keeps builders, orientations, apps and the app in use.
    void Reset() override {
        State& s = S();
        s.active.clear();
        s.hasPendingNow = false;
        s.loads.clear();
        s.loadStarted.clear();
        s.simulatedLoad = 0;
        s.loaded.Clear();
    }
};
SceneSystem sceneSystem;

void Hook() {
    Runtime::AddSystem(&sceneSystem);
    Runtime::Get().endOfFrame = EndOfFrame;
}

void Switch(const std::string& name) {
    Runtime& rt = Runtime::Get();
    rt.SceneUnloading();
    for (GameObject* g : rt.roots())
        if (!g->persistent()) rt.DestroyObject(g);
    S().active = name;
    auto it = S().builders.find(name);
    if (it == S().builders.end()) return;
    auto turn = S().orientations.find(name);
    if (turn != S().orientations.end()) Screen::SetOrientation(turn->second);
    {
        // The inner block closes the BuildScope before the event is raised, so handlers meet
        // finished objects.
        BuildScope scope;
        it->second();
    }
    S().loaded.Raise(name);
}

bool Known(const std::string& name) {
    if (!SceneManager::IsInBuild(name)) {
        Log::Error("Scene '" + name +
                   "' couldn't be loaded because it has not been added to the build settings or the app's scene list");
        return false;
    }
    return true;
}
}  // namespace

void SceneManager::Register(const std::string& name, SceneBuilder builder, ScreenOrientation orientation) {
    S().builders[name] = std::move(builder);
    S().orientations[name] = orientation;
}

void SceneManager::RegisterApp(const AppDefinition& app) { S().apps[app.name] = app; }

const AppDefinition* SceneManager::FindApp(const std::string& name) {
    auto it = S().apps.find(name);
    return it == S().apps.end() ? nullptr : &it->second;
}

std::vector<std::string> SceneManager::AppNames() {
    std::vector<std::string> out;
    for (const auto& [name, app] : S().apps) out.push_back(name);
    return out;
}

bool SceneManager::UseApp(const std::string& name) {
    const AppDefinition* app = FindApp(name);
    if (!app) return false;
    // A copy: registering the app again has no effect here until the next UseApp.
    S().app = *app;
    return true;
}

const AppDefinition& SceneManager::app() { return S().app; }

bool SceneManager::IsInBuild(const std::string& name) {
    const auto& list = S().app.scenes;
    return S().builders.count(name) && std::find(list.begin(), list.end(), name) != list.end();
}

void SceneManager::LoadScene(const std::string& name) {
    Hook();
    if (!Known(name)) return;
    S().pendingNow = name;
    S().hasPendingNow = true;
}

std::shared_ptr<AsyncLoad> SceneManager::LoadSceneAsync(const std::string& name) {
    Hook();
    auto load = std::make_shared<AsyncLoad>();
    load->sceneName = name;
    if (!Known(name)) return load;  // stays at 0 and never completes
    S().loads.push_back(load);
    S().loadStarted.push_back(Runtime::Get().clocks.unscaledTime);
    return load;
}

bool SceneManager::LoadSceneNow(const std::string& name) {
    Hook();
    if (!Known(name)) return false;
    Switch(name);
    return true;
}

const std::string& SceneManager::ActiveSceneName() { return S().active; }

void SceneManager::SetSimulatedLoadSeconds(float seconds) { S().simulatedLoad = seconds; }

Event<const std::string&>& SceneManager::sceneLoaded() {
    Hook();
    return S().loaded;
}

}  // namespace engine
