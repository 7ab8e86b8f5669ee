// A widget's local scale: it scales the rectangle about the pivot and everything inside with
// it, on screen, in hit tests and in clipping; a scale of 0 hides the widget.
#include <gtest/gtest.h>

#include <memory>

#include "engine/core/Runtime.h"
#include "engine/input/Input.h"
#include "engine/render/Fonts.h"
#include "engine/render/Image.h"
#include "engine/render/Renderer.h"
#include "engine/tween/Tween.h"
#include "engine/ui/ScrollPanel.h"
#include "engine/ui/TextureImage.h"
#include "engine/ui/UI.h"

using namespace engine;

namespace {
struct Scaled : ::testing::Test {
    void SetUp() override {
        Runtime::Start({});
        Screen::SetSize(1280, 720);
    }
    void TearDown() override { Runtime::Shutdown(); }

    static void ExpectRect(const Rect& r, Rect want) {
        EXPECT_FLOAT_EQ(r.x, want.x);
        EXPECT_FLOAT_EQ(r.y, want.y);
        EXPECT_FLOAT_EQ(r.width, want.width);
        EXPECT_FLOAT_EQ(r.height, want.height);
    }
    // How many pixels of the drawn screen are mostly red.
    static int RedPixels() {
        Image img;
        EXPECT_TRUE(RenderToImage(img, 1280, 720));
        int n = 0;
        for (int y = 0; y < img.height; ++y)
            for (int x = 0; x < img.width; ++x) {
                Pixel p = img.Get(x, y);
                n += p.r > 128 && p.g < 100 && p.b < 100;
            }
        return n;
    }
    static void Tap(Vector2 p) {
        InputFeed::Press(0, p);
        Runtime::Get().Step(1.0 / 60);
        InputFeed::Release(0, p);
        Runtime::Get().Step(1.0 / 60);
    }
};
}  // namespace

TEST_F(Scaled, TheRectangleGrowsAndShrinksAboutThePivot) {
    struct Case {
        Vector2 pivot;
        Vector3 scale;
        Rect want;  // a 200x100 widget whose pivot sits at the screen's centre
    };
    const Case cases[] = {
        {{0.5f, 0.5f}, {2, 2, 1}, {440, 260, 400, 200}},
        {{0, 0}, {2, 0.5f, 1}, {640, 360, 400, 50}},
        {{1, 1}, {0.5f, 0.5f, 7}, {540, 310, 100, 50}},  // z plays no part
        {{0.5f, 0.5f}, {-1, 1, 1}, {540, 310, 200, 100}},  // mirrored: the size is the same
        {{0.25f, 0.5f}, {0, 0, 0}, {640, 360, 0, 0}},
    };
    auto& canvas = ui::CreateCanvas("UI");
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "pivot " << c.pivot.x << "," << c.pivot.y << " scale " << c.scale.x);
        auto& w = ui::Create<ui::Panel>("Box", canvas);
        w.Place({0.5f, 0.5f}, {}, {200, 100});
        w.pivot = c.pivot;
        w.transform().localScale = c.scale;
        ExpectRect(w.ScreenRect(), c.want);
        EXPECT_FLOAT_EQ(w.ScreenScale().x, c.scale.x);
        EXPECT_FLOAT_EQ(w.ScreenScale().y, c.scale.y);
    }
}

TEST_F(Scaled, AChildIsScaledWithItsParentAboutTheParentsPivot) {
    // On a screen twice the layout's size, so the canvas's own scale compounds too.
    Screen::SetSize(2560, 1440);
    auto& canvas = ui::CreateCanvas("UI");
    auto& parent = ui::Create<ui::Panel>("Parent", canvas);
    parent.Place({0.5f, 0.5f}, {}, {400, 200});
    parent.transform().localScale = {2, 2, 1};
    // A plain object between the two carries no widget: its scale is not the layout's.
    auto& holder = GameObject::Create("Holder", &parent.transform());
    holder.transform().localScale = {5, 5, 5};
    auto& child = ui::Create<ui::Panel>("Child", holder.transform());
    child.Place({1, 1}, {-50, -25}, {100, 50});
    child.transform().localScale = {1, 0.5f, 1};
    auto& fill = ui::Create<ui::Panel>("Fill", child);
    fill.Stretch();

    ExpectRect(parent.ScreenRect(), {480, 320, 1600, 800});  // 800x400 pixels doubled about the centre
    // The child's anchor is the scaled parent's corner (2080, 1120); its offset and size are
    // doubled with the parent, and its height halved by its own scale.
    ExpectRect(child.ScreenRect(), {2080 - 200 - 200, 1120 - 100 - 50, 400, 100});
    ExpectRect(fill.ScreenRect(), child.ScreenRect());
    EXPECT_FLOAT_EQ(fill.ScreenScale().x, 2);
    EXPECT_FLOAT_EQ(fill.ScreenScale().y, 1);
    // Placing the child's pivot on a point gives back the offset that puts it there.
    Vector2 back = child.AnchoredPositionAt({1880, 1020});
    EXPECT_FLOAT_EQ(back.x, -50);
    EXPECT_FLOAT_EQ(back.y, -25);
    Screen::SetSize(1280, 720);
}

TEST_F(Scaled, AScaleTweenGrowsAButtonsPixelsAndItsHitArea) {
    auto& canvas = ui::CreateCanvas("UI");
    auto& button = ui::Create<ui::Button>("Play", canvas);
    button.Place({0.5f, 0.5f}, {}, {100, 100});
    button.color = {1, 0, 0, 1};
    int clicks = 0;
    button.AddListener([&] { ++clicks; });
    const Vector2 beside{640 + 80, 360};  // outside the button until it has grown
    EXPECT_EQ(ui::WidgetAt(beside), nullptr);

    const int before = RedPixels();
    Tween::Scale(button.transform(), {2, 2, 1}, 1);
    int last = before;
    for (int i = 0; i < 4; ++i) {
        Runtime::Get().Step(0.25);
        const int now = RedPixels();
        EXPECT_GT(now, last) << "after " << (i + 1) * 0.25 << " s";
        last = now;
    }
    Runtime::Get().Step(0.1);
    EXPECT_NEAR(float(RedPixels()) / float(before), 4.f, 0.1f);
    EXPECT_EQ(ui::WidgetAt(beside), &button);
    Tap(beside);
    EXPECT_EQ(clicks, 1);
}

TEST_F(Scaled, ScaleZeroDrawsNothingAndTakesNoTouch) {
    auto& canvas = ui::CreateCanvas("UI");
    auto& back = ui::Create<ui::Panel>("Back", canvas);
    back.Place({0.5f, 0.5f}, {}, {400, 400});
    back.color = {0, 0, 1, 1};
    auto& button = ui::Create<ui::Button>("Play", canvas);
    button.Place({0.5f, 0.5f}, {}, {100, 100});
    button.color = {1, 0, 0, 1};
    auto& caption = ui::Create<ui::Label>("Caption", button);
    caption.Stretch();
    caption.text = "Go";
    caption.color = {1, 0, 0, 1};
    int clicks = 0;
    button.AddListener([&] { ++clicks; });
    ASSERT_GT(RedPixels(), 0);

    for (Vector3 hidden : {Vector3{0, 0, 0}, Vector3{0, 1, 1}, Vector3{1, 0, 1}}) {
        SCOPED_TRACE(testing::Message() << "scale " << hidden.x << "," << hidden.y);
        button.transform().localScale = hidden;
        EXPECT_EQ(RedPixels(), 0);  // neither the button nor its label
        EXPECT_EQ(ui::WidgetAt({640, 360}), &back);  // the touch goes to what lies below
        Tap({640, 360});
        EXPECT_EQ(clicks, 0);
    }
    button.transform().localScale = {1, 1, 1};
    Tap({640, 360});
    EXPECT_EQ(clicks, 1);
}

TEST_F(Scaled, APoppingLabelDrawsBiggerGlyphs) {
    if (!Fonts::Available()) GTEST_SKIP() << "no TrueType font on this machine";
    auto& canvas = ui::CreateCanvas("UI");
    auto& label = ui::Create<ui::Label>("Ready", canvas);
    label.Place({0.5f, 0.5f}, {}, {400, 100});
    label.text = "Ready";
    label.fontSize = 40;
    label.color = {1, 0, 0, 1};
    const int plain = RedPixels();
    ASSERT_GT(plain, 0);
    label.transform().localScale = {1.6f, 1.6f, 1};
    // The glyphs' area grows with the square of the scale (not merely the room around them).
    EXPECT_NEAR(float(RedPixels()) / float(plain), 1.6f * 1.6f, 0.3f);
}

TEST_F(Scaled, AScaledScrollPanelClipsToItsScaledRectangleAndItsContentFollowsTheFinger) {
    auto& canvas = ui::CreateCanvas("UI");
    auto& scroll = ui::Create<ui::ScrollPanel>("Scroll", canvas);
    scroll.Place({0.5f, 0.5f}, {}, {400, 400});
    scroll.raycastTarget = false;
    scroll.transform().localScale = {0.5f, 0.5f, 1};  // 200x200 on screen
    auto& entry = ui::Create<ui::Button>("Entry", scroll);
    entry.Place({0.5f, 0.5f}, {}, {600, 100});  // 300x50 on screen: wider than the panel
    entry.color = {1, 0, 0, 1};
    EXPECT_EQ(ui::WidgetAt({730, 360}), &entry);
    EXPECT_EQ(ui::WidgetAt({760, 360}), nullptr);  // inside the entry, outside the panel
    EXPECT_NEAR(float(RedPixels()), 200.f * 50.f, 200.f);

    // Dragged 50 pixels to the left, the content moves 50 pixels with the finger: 100 of its
    // units at half the scale.
    scroll.content = &entry;
    scroll.contentSize = {600, 100};
    scroll.horizontal = true;
    const float before = entry.ScreenRect().x;
    InputFeed::Press(0, {700, 360});
    Runtime::Get().Step(1.0 / 60);
    InputFeed::Move(0, {650, 360});
    Runtime::Get().Step(1.0 / 60);
    InputFeed::Release(0, {650, 360});
    Runtime::Get().Step(1.0 / 60);
    EXPECT_FLOAT_EQ(scroll.clipOffset().x, 100);
    EXPECT_FLOAT_EQ(entry.ScreenRect().x, before - 50);
}

TEST_F(Scaled, ANegativeScaleMirrorsThePicture) {
    auto& canvas = ui::CreateCanvas("UI");
    auto texture = std::make_shared<Texture>();
    texture->image = std::make_shared<Image>(Image::Filled(8, 8, {0, 0, 255, 255}));
    for (int y = 0; y < 8; ++y)
        for (int x = 0; x < 4; ++x) texture->image->Set(x, y, {255, 0, 0, 255});  // red on the left
    auto& picture = ui::Create<ui::TextureImage>("Picture", canvas);
    picture.Place({0.5f, 0.5f}, {-100, 0}, {100, 100});  // its pivot left of the centre
    picture.texture = texture;
    auto redLeft = [] {
        Image img;
        EXPECT_TRUE(RenderToImage(img, 1280, 720));
        return img.Get(540 - 30, 360).r > 200 && img.Get(540 + 30, 360).r < 50;
    };
    EXPECT_TRUE(redLeft());
    picture.transform().localScale = {-1, 1, 1};
    ExpectRect(picture.ScreenRect(), {490, 310, 100, 100});  // laid out as before
    EXPECT_FALSE(redLeft());
    Image img;
    ASSERT_TRUE(RenderToImage(img, 1280, 720));
    EXPECT_GT(img.Get(540 + 30, 360).r, 200);  // red is now on the right
}
