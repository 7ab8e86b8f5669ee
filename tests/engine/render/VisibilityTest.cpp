// Became-visible and became-invisible calls: out of every camera's view, and switched off.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Runtime.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Visibility.h"

using namespace engine;

namespace {
// Moves one block in and out of a camera's view and checks the log of visibility callbacks it
// gets. The listener component on the block appends one word per callback, so comparing the whole
// log catches a repeated call as well as a missing one. Changes to position, switch or camera show
// up only after a Step, so each is followed by one before anything is read.
class Watcher : public Component, public VisibilityListener {
    ENGINE_TYPE(Watcher)
public:
    std::vector<std::string> log;
    void OnBecameVisible() override { log.push_back("visible"); }
    void OnBecameInvisible() override { log.push_back("invisible"); }
};
}  // namespace

TEST(Visibility, ABlockOutOfViewOrSwitchedOffBecomesInvisibleOnce) {
    Runtime::Start({});
    auto& cam = GameObject::Create("Main Camera");
    cam.tag = "MainCamera";
    cam.transform().localPosition = {0, 0, -10};
    cam.AddComponent<Camera>();
    auto& block = CreatePrimitive("Block", PrimitiveType::Box);
    auto& watcher = block.gameObject().AddComponent<Watcher>();
    auto step = [] { Runtime::Get().Step(1.0 / 60); };
    step();
    EXPECT_EQ(watcher.log, (std::vector<std::string>{"visible"}));
    block.transform().localPosition = {0, -40, 0};  // fallen out of view
    step();
    // A second step while still out of view: a call made per frame rather than per change would
    // log "invisible" twice.
    step();
    EXPECT_EQ(watcher.log, (std::vector<std::string>{"visible", "invisible"}));
    block.transform().localPosition = {0, 0, 0};
    step();
    block.visible = false;  // its renderer switched off
    step();
    block.transform().localPosition = {0, 0, -20};  // behind the camera: still nothing new
    block.visible = true;
    step();
    EXPECT_EQ(watcher.log, (std::vector<std::string>{"visible", "invisible", "visible", "invisible"}));
    cam.SetActive(false);  // no camera at all
    // Back where it was seen before, so only the missing camera can make isVisible() false.
    block.transform().localPosition = {0, 0, 0};
    step();
    EXPECT_FALSE(watcher.isVisible());
    Runtime::Shutdown();
}
