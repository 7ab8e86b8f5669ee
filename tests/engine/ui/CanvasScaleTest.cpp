// How a canvas laid out for one screen scales to another.
#include <gtest/gtest.h>

#include "engine/core/Runtime.h"
#include "engine/input/Input.h"
#include "engine/ui/UI.h"

using namespace engine;

TEST(CanvasScale, TheWholeLayoutShowsOnAnyScreenUnlessTheCanvasMatchesASide) {
    struct Case {
        int width, height;
        float scale;  // pixels per canvas unit of a 1280x720 layout
    };
    const Case cases[] = {{1280, 720, 1}, {2560, 1440, 2}, {800, 600, 0.625f}, {720, 1280, 0.5625f}, {2400, 720, 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.width) + "x" + std::to_string(c.height));
        Runtime::Start({});
        Screen::SetSize(c.width, c.height);
        auto& canvas = ui::CreateCanvas("UI", {1280, 720});
        EXPECT_FLOAT_EQ(canvas.scaleFactor(), c.scale);
        // Buttons in the layout's far corners stay wholly on the screen.
        for (Vector2 corner : {Vector2{0, 0}, Vector2{1, 1}}) {
            auto& b = ui::Create<ui::Button>("Corner", canvas);
            b.Place(corner, {(1 - 2 * corner.x) * 60, (1 - 2 * corner.y) * 60}, {100, 100});
            const Rect r = b.ScreenRect();
            EXPECT_GE(r.x, -0.01f);
            EXPECT_GE(r.y, -0.01f);
            EXPECT_LE(r.x + r.width, float(c.width) + 0.01f);
            EXPECT_LE(r.y + r.height, float(c.height) + 0.01f);
        }
        // A canvas that matches the height scales with it alone.
        canvas.matchWidthOrHeight = 1.f;
        EXPECT_FLOAT_EQ(canvas.scaleFactor(), float(c.height) / 720);
    }
    Runtime::Shutdown();
}
