#pragma once
// Scenes and apps. A scene is built by a builder function registered under its
// name; an app is a scene list (the first scene is where it starts). Several
// apps can be built from one code base; the program picks one with --app.
//
// Loads never switch inside the caller: the switch happens at the end of the
// frame. A background load reports progress up to 0.9 while it loads and holds
// there until `allowSceneActivation` is set; then the switch happens at the end
// of that frame and the load is done. A scene that is not in the app's list is
// a logged error; its load never completes. `sceneLoaded` tells the objects kept
// across loads which scene came.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "engine/input/Input.h"
#include "engine/core/Routine.h"

namespace engine {

// Builds a scene's objects (and sets their content) inside a BuildScope.
using SceneBuilder = std::function<void()>;

struct AppDefinition {
    std::string name;
    std::vector<std::string> scenes;  // build order; the first is the start scene
    int width = 1280;                 // preferred window size
    int height = 720;
    std::string productName;          // shown to people (share texts, window title); set by the app
    std::string packageId;            // the app's store identity; set by the app
};

// A background scene load.
class AsyncLoad : public AsyncOperation {
public:
    std::string sceneName;
    bool allowSceneActivation = true;  // false holds the switch at progress 0.9
};

class SceneManager {
public:
    // Registers the scene `name`; `orientation` turns the screen when it loads (Any: leaves it).
    static void Register(const std::string& name, SceneBuilder builder,
                         ScreenOrientation orientation = ScreenOrientation::Any);
    static void RegisterApp(const AppDefinition& app);
    static const AppDefinition* FindApp(const std::string& name);
    static std::vector<std::string> AppNames();
    // Picks the app whose scene list is in use (does not load anything).
    static bool UseApp(const std::string& name);
    static const AppDefinition& app();

    // Replaces the current scene by `name` at the end of this frame.
    static void LoadScene(const std::string& name);
    // Starts loading `name` in the background.
    static std::shared_ptr<AsyncLoad> LoadSceneAsync(const std::string& name);
    // Builds `name` at once (start-up and tests); false when unknown.
    static bool LoadSceneNow(const std::string& name);
    static const std::string& ActiveSceneName();
    static bool IsInBuild(const std::string& name);
    // Seconds a background load takes before it reports 0.9 (0: by the next frame).
    static void SetSimulatedLoadSeconds(float seconds);
    // Raised with the scene's name after each switch, once its objects are built and awake
    // (handlers are cleared by a fresh run).
    static Event<const std::string&>& sceneLoaded();
};

}  // namespace engine
