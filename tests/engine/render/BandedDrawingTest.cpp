// A frame drawn by several threads, each a band of rows, against the same frame
// drawn by one: real scenes after a little play, compared byte for byte, and
// the things a recorded frame must not lose before its bands are drawn.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Runtime.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/render/Fonts.h"
#include "engine/render/Image.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Renderer.h"
#include "engine/render/Sprites.h"
#include "engine/ui/UI.h"
#include "tests/support/Game.h"

using namespace engine;

namespace {

// Draws the screen at `width` x `height` with `threads` threads.
Image Drawn(int threads, int width, int height) {
    const int before = RendererOptions().threads;
    RendererOptions().threads = threads;
    Image img;
    EXPECT_TRUE(RenderToImage(img, width, height));
    RendererOptions().threads = before;
    return img;
}

// The first differing pixel's row, or -1 when the pictures are the same to the byte.
int FirstDifferentRow(const Image& a, const Image& b) {
    if (a.width != b.width || a.height != b.height) return 0;
    for (std::size_t i = 0; i < a.rgba.size(); ++i)
        if (a.rgba[i] != b.rgba[i]) return int(i / 4 / std::size_t(a.width));
    return -1;
}

struct SceneCase {
    const char* scene;
    double seconds;  // played before the pictures are taken
};

class BandedScene : public ::testing::TestWithParam<SceneCase> {};

TEST_P(BandedScene, AnyNumberOfThreadsDrawsTheSamePictureAsOne) {
    testing::Game::Options o;
    o.scene = GetParam().scene;
    auto game = testing::Game::Start(o);
    game.RunSeconds(GetParam().seconds);
    game.Tap(640, 360);  // something moves, a panel may open
    game.RunSeconds(0.5);
    // The screen's size and an odd one, whose bands do not divide its rows evenly.
    for (auto [w, h] : {std::pair{1280, 720}, std::pair{997, 563}}) {
        const Image one = Drawn(1, w, h);
        for (int threads : {2, 3, 8}) {
            const Image banded = Drawn(threads, w, h);
            EXPECT_EQ(FirstDifferentRow(one, banded), -1) << w << "x" << h << " on " << threads << " threads";
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Scenes, BandedScene,
                         ::testing::Values(SceneCase{"GameScene", 1.5}, SceneCase{"GameMemory", 1.0},
                                           SceneCase{"GameZigzag", 2.0}, SceneCase{"DestroyScene", 1.5}),
                         [](const auto& info) { return std::string(info.param.scene); });

struct BandedDrawing : ::testing::Test {
    void SetUp() override {
        Runtime::Start({});
        Screen::SetSize(320, 240);
    }
    void TearDown() override {
        Runtime::Shutdown();
        Screen::SetSize(1280, 720);
    }
};

TEST_F(BandedDrawing, MoreTextsInOneFrameThanTheFontCacheKeepsAreAllDrawn) {
    if (!Fonts::Available()) GTEST_SKIP() << "no TrueType font on this machine";
    // Each label a text of its own: drawing the later ones makes the font cache forget the
    // earlier masks before the bands are drawn.
    {
        BuildScope scope;
        auto& canvas = ui::CreateCanvas("UI", {320, 240});
        ui::Create<ui::Panel>("Paper", canvas).Stretch().color = {1, 1, 1};
        for (int i = 0; i < 400; ++i) {
            auto& l = ui::Create<ui::Label>("Number", canvas);
            l.Place({(float(i % 20) + 0.5f) / 20, (float(i / 20) + 0.5f) / 20}, {}, {16, 12});
            l.text = std::to_string(i * 7919);
            l.fontSize = 9 + i % 5;
            l.color = {0, 0, 0};
        }
    }
    const Image one = Drawn(1, 320, 240);
    const Image banded = Drawn(4, 320, 240);
    EXPECT_EQ(FirstDifferentRow(one, banded), -1);
}

TEST_F(BandedDrawing, ScaledWidgetsAreTheSameOnAnyNumberOfThreads) {
    // A popping label drawn as its scaled text block, a shrunk button and a mirrored picture,
    // at scales whose edges fall inside pixels.
    {
        BuildScope scope;
        auto& canvas = ui::CreateCanvas("UI", {320, 240});
        auto& panel = ui::Create<ui::Panel>("Paper", canvas);
        panel.Place({0.5f, 0.5f}, {3, -7}, {250, 190});
        panel.color = {0.9f, 0.9f, 1, 0.8f};
        panel.transform().localScale = {1.13f, 0.91f, 1};
        auto& label = ui::Create<ui::Label>("Count", panel);
        label.Place({0.5f, 0.7f}, {}, {200, 60});
        label.text = "Ready 3";
        label.fontSize = 27;
        label.color = {0.8f, 0.1f, 0.2f};
        label.transform().localScale = {1.37f, 1.37f, 1};
        auto& button = ui::Create<ui::Button>("Play", panel);
        button.Place({0.3f, 0.25f}, {}, {90, 50});
        button.transform().localScale = {0.77f, 0.83f, 1};
        auto& picture = ui::Create<ui::Image>("Mirrored", panel);
        picture.Place({0.75f, 0.25f}, {}, {60, 60});
        picture.sprite = kCircleSprite;
        picture.color = {0.2f, 0.7f, 0.3f};
        picture.transform().localScale = {-1.21f, 0.87f, 1};
    }
    const Image one = Drawn(1, 320, 240);
    for (int threads : {2, 5}) EXPECT_EQ(FirstDifferentRow(one, Drawn(threads, 320, 240)), -1) << threads << " threads";
}

TEST_F(BandedDrawing, ACameraPhotoIsTheSameOnAnyNumberOfThreads) {
    BuildScope scope;
    auto& g = GameObject::Create("Main Camera");
    g.transform().localPosition = {0, 1, -6};
    auto& cam = g.AddComponent<Camera>();
    for (int i = 0; i < 5; ++i)
        CreatePrimitive("Ball", PrimitiveType::Sphere, nullptr, {float(i) - 2, 0.5f * float(i % 2), float(i)}, {1, 1, 1},
                        {0.2f * float(i), 0.6f, 1 - 0.2f * float(i)});
    Image one, banded;
    RendererOptions().threads = 1;
    ASSERT_TRUE(RenderCamera(cam, 211, 157, one));
    RendererOptions().threads = 5;
    ASSERT_TRUE(RenderCamera(cam, 211, 157, banded));
    RendererOptions().threads = 0;
    EXPECT_EQ(FirstDifferentRow(one, banded), -1);
}

}  // namespace
