// Scene loads: the switch at the end of the frame, background loads held at 0.9,
// objects that survive loads, unknown scenes.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/core/Scene.h"

using namespace engine;

namespace {
// Drives scene loads one frame at a time and looks at what stands before and after each switch.
// Two tiny scenes each create one named object, so finding inA or inB tells which scene's objects
// exist. Loads are only requested by the tests; the switch comes when Frame steps the runtime.
// Marker reports its own destruction through a bool that belongs to the test, which must outlive
// the component or be detached from it.
struct Marker : Component {
    ENGINE_TYPE(Marker)
public:
    bool* destroyed = nullptr;
    void OnDestroy() override {
        if (destroyed) *destroyed = true;
    }
};

// Registering a scene gives it a builder, but only the names in the running app's list can be
// loaded. NotListed has the first without the second, for the unknown scene test.
struct Scenes : ::testing::Test {
    void SetUp() override {
        SceneManager::Register("A", [] { GameObject::Create("inA"); });
        SceneManager::Register("B", [] { GameObject::Create("inB"); });
        SceneManager::Register("NotListed", [] {});
        AppDefinition app;
        app.name = "scene-test";
        app.scenes = {"A", "B"};
        SceneManager::RegisterApp(app);
        SceneManager::UseApp("scene-test");
        Runtime::Start({});
        // Switches at once, without a frame, so each test body begins with A active and inA
        // present.
        SceneManager::LoadSceneNow("A");
    }
    void TearDown() override { Runtime::Shutdown(); }
    void Frame() { Runtime::Get().Step(1.0 / 60); }
};
}  // namespace

TEST_F(Scenes, ALoadSwitchesAtTheEndOfTheFrameNotInsideTheCaller) {
    SceneManager::LoadScene("B");
    EXPECT_EQ(SceneManager::ActiveSceneName(), "A");
    EXPECT_NE(GameObject::Find("inA"), nullptr);
    Frame();
    EXPECT_EQ(SceneManager::ActiveSceneName(), "B");
    EXPECT_EQ(GameObject::Find("inA"), nullptr);
    EXPECT_NE(GameObject::Find("inB"), nullptr);
}

TEST_F(Scenes, ABackgroundLoadHoldsAtNineTenthsUntilTheSwitchIsAllowed) {
    auto load = SceneManager::LoadSceneAsync("B");
    // Set before the first frame, since a load that is allowed to switch could do so as soon as a
    // frame runs.
    load->allowSceneActivation = false;
    // Far more frames than a load needs here, so 0.9 is a hold and not a load still on its way.
    for (int i = 0; i < 10; ++i) Frame();
    EXPECT_FLOAT_EQ(load->progress, 0.9f);
    EXPECT_FALSE(load->isDone);
    EXPECT_EQ(SceneManager::ActiveSceneName(), "A");
    load->allowSceneActivation = true;
    Frame();
    EXPECT_TRUE(load->isDone);
    EXPECT_EQ(SceneManager::ActiveSceneName(), "B");
}

TEST_F(Scenes, PersistentObjectsSurviveLoadsAndTheOthersAreDestroyed) {
    bool keptDestroyed = false, goneDestroyed = false;
    auto& kept = GameObject::Create("kept");
    auto& keptMarker = kept.AddComponent<Marker>();
    keptMarker.destroyed = &keptDestroyed;
    DontDestroyOnLoad(kept);
    GameObject::Create("gone").AddComponent<Marker>().destroyed = &goneDestroyed;
    SceneManager::LoadScene("B");
    Frame();
    EXPECT_FALSE(keptDestroyed);
    EXPECT_TRUE(goneDestroyed);
    EXPECT_NE(GameObject::Find("kept"), nullptr);
    // The kept object is still alive when TearDown shuts the runtime down, and by then the local
    // bool is gone. With null, OnDestroy skips the write.
    keptMarker.destroyed = nullptr;  // the flag lives no longer than this test
}

TEST_F(Scenes, AKeptObjectHearsWhichSceneCameOnceItsObjectsAreThere) {
    auto& kept = GameObject::Create("kept");
    DontDestroyOnLoad(kept);
    std::vector<std::string> heard;
    bool sawNewObject = false;
    // The listener is tied to the kept object, and that tie is what ends the calls once the object
    // is destroyed.
    SceneManager::sceneLoaded().Add(&kept, "Heard", [&](const std::string& name) {
        heard.push_back(name);
        // True only if the new scene's builder has already run when the event is raised.
        sawNewObject = GameObject::Find(name == "B" ? "inB" : "inA") != nullptr;
    });
    SceneManager::LoadScene("B");
    Frame();
    EXPECT_EQ(heard, (std::vector<std::string>{"B"}));
    EXPECT_TRUE(sawNewObject);
    SceneManager::LoadScene("Nowhere");  // refused: no switch, nothing raised
    Frame();
    Destroy(&kept);
    // Lets the destruction finish before the next load is asked for.
    Frame();
    SceneManager::LoadScene("A");  // a destroyed listener is not called
    Frame();
    EXPECT_EQ(heard, (std::vector<std::string>{"B"}));
}

TEST_F(Scenes, AnUnknownSceneIsALoggedErrorAndNothingChanges) {
    // The first name was never registered; the second was, but is missing from the app's list.
    // Both must be refused alike.
    for (const char* name : {"Nowhere", "NotListed"}) {
        Log::Clear();
        SceneManager::LoadScene(name);
        auto load = SceneManager::LoadSceneAsync(name);
        Frame();
        Frame();
        EXPECT_EQ(SceneManager::ActiveSceneName(), "A") << name;
        EXPECT_FALSE(load->isDone);
        // One error from each kind of load. The log is cleared for each name, so the counts don't
        // add up across the loop.
        EXPECT_EQ(Log::Count("couldn't be loaded"), 2) << name;
    }
}

TEST_F(Scenes, ASceneThatWantsPortraitTurnsTheScreenAndALandscapeOneTurnsItBack) {
    SceneManager::Register("Tall", [] {}, ScreenOrientation::Portrait);
    SceneManager::Register("Wide", [] {}, ScreenOrientation::Landscape);
    AppDefinition app;
    app.name = "turning";
    // A has to be listed again, because the new app's list replaces the one from SetUp. Its
    // builder is still registered.
    app.scenes = {"A", "Tall", "Wide"};
    SceneManager::RegisterApp(app);
    SceneManager::UseApp("turning");
    // Begins in landscape, so Tall must swap the sides to 720 by 1280 and Wide must swap them
    // back.
    Screen::SetSize(1280, 720);
    SceneManager::LoadScene("Tall");
    Frame();
    EXPECT_EQ(Screen::width(), 720);
    EXPECT_EQ(Screen::height(), 1280);
    SceneManager::LoadScene("A");  // says nothing: the screen stays as it is
    Frame();
    EXPECT_EQ(Screen::width(), 720);
    SceneManager::LoadScene("Wide");
    Frame();
    EXPECT_EQ(Screen::width(), 1280);
    EXPECT_EQ(Screen::height(), 720);
}
