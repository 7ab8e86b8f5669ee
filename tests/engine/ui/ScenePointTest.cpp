// Widgets put over scene points: the pivot lands where the camera shows the
// point, whatever the canvas scale and the widget's anchors and parents.
#include <gtest/gtest.h>

#include "engine/core/Runtime.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/ui/ScenePoint.h"
#include "engine/ui/UI.h"

using namespace engine;

namespace {
// Places widgets over points in the scene and compares the widget's pivot on screen with where the
// camera projects the point. The fixture sets the screen size before any canvas exists and keeps
// the camera, which the tests use both as the reference projection and as something to switch off.
// One test places widgets directly, one checks the cases where placing is refused, and one lets a
// component do it on every step.
struct ScenePoint : ::testing::Test {
    Camera* camera = nullptr;
    void SetUp() override {
        Runtime::Start({});
        Screen::SetSize(1920, 1080);  // a canvas of 1280x720 drawn 1.5 times bigger
        auto& g = GameObject::Create("Main Camera");
        g.tag = "MainCamera";
        g.transform().localPosition = {0, 1, -10};
        camera = &g.AddComponent<Camera>();
    }
    void TearDown() override { Runtime::Shutdown(); }

    // The pivot is a fraction of the rectangle, counted from its x and y: an 80 unit widget drawn
    // 120 pixels wide with pivot 0.1 has it 12 pixels in from x.
    static Vector2 PivotOnScreen(const ui::Widget& w) {
        Rect r = w.ScreenRect();
        return {r.x + r.width * w.pivot.x, r.y + r.height * w.pivot.y};
    }
};
}  // namespace

TEST_F(ScenePoint, ThePivotLandsWhereTheCameraShowsThePoint) {
    auto& canvas = ui::CreateCanvas("UI");
    auto& frame = ui::Create<ui::Panel>("Frame", canvas);
    // Set off from the canvas corner, so nested widgets come out wrong if the parent's own
    // position is left out.
    frame.Place({0, 0}, {200, 100}, {600, 400});
    frame.pivot = {0, 0};
    struct Case {
        const char* name;
        Vector2 anchorMin, anchorMax, pivot;
        bool nested;
    };
    const Case cases[] = {
        {"centred on the canvas", {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, false},
        {"top right corner, pivot at its fingertip", {1, 1}, {1, 1}, {0.1f, 0.9f}, false},
        {"inside a panel, lower left", {0, 0}, {0, 0}, {0, 0}, true},
        {"stretched across a panel", {0.2f, 0.1f}, {0.8f, 0.6f}, {0.5f, 0.3f}, true},
    };
    // 10, 13 and 6 units in front of the camera, and off its axis in the last two, so perspective
    // matters and not just direction.
    const Vector3 points[] = {{0, 1, 0}, {2, 2.5f, 3}, {-3, -0.5f, -4}};
    for (const Case& c : cases) {
        auto& w = ui::Create<ui::Image>(c.name, c.nested ? frame.transform() : canvas.transform());
        w.anchorMin = c.anchorMin;
        w.anchorMax = c.anchorMax;
        w.pivot = c.pivot;
        w.sizeDelta = {80, 80};
        // The same widget is placed again for each point, so the result must not depend on where
        // the previous placement left it.
        for (Vector3 p : points) {
            SCOPED_TRACE(std::string(c.name) + " at " + std::to_string(p.x) + "," + std::to_string(p.y));
            ASSERT_TRUE(ui::PlaceOver(w, p));
            Vector3 seen = camera->WorldToScreenPoint(p);
            Vector2 at = PivotOnScreen(w);
            EXPECT_NEAR(at.x, seen.x, 0.01f);
            EXPECT_NEAR(at.y, seen.y, 0.01f);
        }
    }
}

TEST_F(ScenePoint, APointBehindTheCameraOrNoCameraLeavesTheWidgetAlone) {
    auto& canvas = ui::CreateCanvas("UI");
    auto& w = ui::Create<ui::Image>("Hand", canvas);
    w.anchoredPosition = {12, 34};
    // The point lies on the camera's axis, so only its depth can be the reason for the refusal.
    EXPECT_FALSE(ui::PlaceOver(w, {0, 1, -12}));  // two units behind
    EXPECT_EQ(w.anchoredPosition, (Vector2{12, 34}));
    camera->gameObject().SetActive(false);
    // This point is straight ahead and was placeable a moment ago; with the camera off there is no
    // position to return, so the optional is empty.
    EXPECT_FALSE(ui::AnchoredPositionOver(w, {0, 1, 0}).has_value());
}

TEST_F(ScenePoint, AFollowerStaysOverAMovingObject) {
    auto& canvas = ui::CreateCanvas("UI");
    auto& w = ui::Create<ui::Button>("Badge", canvas);
    auto& head = GameObject::Create("Head");
    auto& follow = w.gameObject().AddComponent<ui::StayOverScenePoint>();
    follow.target = &head;
    follow.offset = {0, 0.5f, 0};
    for (Vector3 p : {Vector3{0, 1, 0}, Vector3{1.5f, 0, 2}}) {
        head.transform().localPosition = p;
        // The follower moves its widget during the step, so the comparison has to come after it.
        Runtime::Get().Step(1.0 / 60);
        Vector3 seen = camera->WorldToScreenPoint(p + Vector3{0, 0.5f, 0});
        EXPECT_NEAR(PivotOnScreen(w).x, seen.x, 0.01f);
        EXPECT_NEAR(PivotOnScreen(w).y, seen.y, 0.01f);
        EXPECT_TRUE(follow.onScreen);
    }
    Destroy(&head);
    // This step lets the destruction take effect. The position is recorded only afterwards, so the
    // next step tests a follower whose target is already gone.
    Runtime::Get().Step(1.0 / 60);
    Vector2 kept = w.anchoredPosition;
    Runtime::Get().Step(1.0 / 60);
    EXPECT_EQ(w.anchoredPosition, kept);  // the target gone: it stays put
}
