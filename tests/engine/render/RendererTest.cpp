// The software renderer on small known scenes: what ends up at chosen pixels.
// It runs without a window or a display.
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "engine/render/Camera.h"
#include "engine/driver/Driver.h"
#include "engine/render/Fonts.h"
#include "engine/render/Image.h"
#include "engine/input/Input.h"
#include "engine/core/Log.h"
#include "engine/render/Light.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/PrimitiveMesh.h"
#include "engine/render/ProjectedMesh.h"
#include "engine/data/Png.h"
#include "engine/render/Renderer.h"
#include "engine/render/ScreenOverlay.h"
#include "engine/data/Resources.h"
#include "engine/core/Runtime.h"
#include "engine/ui/ScrollPanel.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextMesh.h"
#include "engine/ui/TextureImage.h"
#include "engine/ui/UI.h"

using namespace engine;

namespace engine {
// Pixels in failure messages.
static std::ostream& operator<<(std::ostream& o, Pixel p) {
    return o << "(" << int(p.r) << "," << int(p.g) << "," << int(p.b) << "," << int(p.a) << ")";
}
}  // namespace engine

namespace {
constexpr int kW = 160, kH = 120;
constexpr Color kSkyBlue = Color::Hex(0x3050C0);

struct Renderer : ::testing::Test {
    void SetUp() override {
        Runtime::Start({});
        Screen::SetSize(kW, kH);
    }
    void TearDown() override {
        Runtime::Shutdown();
        Screen::SetSize(1280, 720);
    }

    // A camera at `position` looking along +z (or down, with `lookDown`).
    Camera& MakeCamera(Vector3 position = {0, 0, -10}, bool lookDown = false) {
        BuildScope scope;
        auto& g = GameObject::Create("Main Camera");
        g.tag = "MainCamera";
        g.transform().localPosition = position;
        if (lookDown) g.transform().SetLocalEulerAngles({90, 0, 0});
        auto& cam = g.AddComponent<Camera>();
        cam.backgroundColor = kSkyBlue;
        return cam;
    }
    MeshRenderer& Shape(PrimitiveType type, Vector3 position, float scale, Color color) {
        BuildScope scope;
        return CreatePrimitive("Shape", type, nullptr, position, {scale, scale, scale}, color);
    }
    Image Screenshot(int w = kW, int h = kH) {
        Image img;
        EXPECT_TRUE(RenderToImage(img, w, h));
        return img;
    }
};

// The pixel at screen position (x, y), y counted up from the bottom like the game's screen.
Pixel At(const Image& img, int x, int y) { return img.Get(x, img.height - 1 - y); }

bool Near(Pixel p, Color c, int tolerance = 3) {
    Pixel q{std::uint8_t(c.r * 255 + 0.5f), std::uint8_t(c.g * 255 + 0.5f), std::uint8_t(c.b * 255 + 0.5f), 255};
    return std::abs(p.r - q.r) <= tolerance && std::abs(p.g - q.g) <= tolerance && std::abs(p.b - q.b) <= tolerance;
}

// Mostly red, mostly green, ...: the channel that clearly leads.
char Hue(Pixel p) {
    if (p.r > p.g + 40 && p.r > p.b + 40) return 'r';
    if (p.g > p.r + 40 && p.g > p.b + 40) return 'g';
    if (p.b > p.r + 40 && p.b > p.g + 40) return 'b';
    return '?';
}

int CountNear(const Image& img, Color c, int x0, int y0, int x1, int y1, int tolerance) {
    int n = 0;
    for (int y = y0; y < y1; ++y)
        for (int x = x0; x < x1; ++x) n += Near(At(img, x, y), c, tolerance);
    return n;
}
}  // namespace

TEST_F(Renderer, ANearerBoxHidesTheSphereBehindItWhicheverIsMadeFirst) {
    for (bool boxFirst : {true, false}) {
        SCOPED_TRACE(boxFirst ? "box first" : "sphere first");
        Runtime::Start({});
        MakeCamera();
        if (boxFirst) Shape(PrimitiveType::Box, {0, 0, -4}, 1, {0, 1, 0});
        Shape(PrimitiveType::Sphere, {0, 0, 0}, 6, {1, 0, 0});
        if (!boxFirst) Shape(PrimitiveType::Box, {0, 0, -4}, 1, {0, 1, 0});
        Image img = Screenshot();
        // The box covers about 9 pixels around the centre, the sphere about 30.
        for (int dx : {-6, 0, 6})
            for (int dy : {-6, 0, 6}) EXPECT_EQ(Hue(At(img, kW / 2 + dx, kH / 2 + dy)), 'g') << dx << "," << dy;
        EXPECT_EQ(Hue(At(img, kW / 2 + 20, kH / 2)), 'r') << At(img, kW / 2 + 20, kH / 2);
        EXPECT_TRUE(Near(At(img, 2, 2), kSkyBlue)) << At(img, 2, 2);                     // the background
        EXPECT_EQ(At(img, 2, 2).a, 255);
    }
}

TEST_F(Renderer, EveryShapeShowsItsOutsideAndPlanesShowOnlyTheirFront) {
    struct Case {
        PrimitiveType type;
        bool fromBehind;  // camera on its back side (under a plane, behind a quad)
        bool seen;
    };
    const Case cases[] = {
        {PrimitiveType::Box, false, true},      {PrimitiveType::Sphere, false, true},
        {PrimitiveType::Capsule, false, true},  {PrimitiveType::Cylinder, false, true},
        {PrimitiveType::Plane, false, true},    {PrimitiveType::Plane, true, false},
        {PrimitiveType::Quad, false, true},     {PrimitiveType::Quad, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(int(c.type));
        SCOPED_TRACE(c.fromBehind);
        Runtime::Start({});
        bool plane = c.type == PrimitiveType::Plane;
        if (plane) {
            // A camera above the plane looking down, or below it looking up.
            auto& cam = MakeCamera({0, c.fromBehind ? -5.f : 5.f, 0}, true);
            if (c.fromBehind) cam.transform().SetLocalEulerAngles({-90, 0, 0});
        } else {
            MakeCamera({0, 0, c.fromBehind ? 10.f : -10.f});
            if (c.fromBehind) Camera::main()->transform().SetLocalEulerAngles({0, 180, 0});
        }
        Shape(c.type, {}, plane ? 0.3f : 2, {1, 0, 0});
        Image img = Screenshot();
        EXPECT_EQ(Hue(At(img, kW / 2, kH / 2)) == 'r', c.seen) << At(img, kW / 2, kH / 2);
    }
}

TEST_F(Renderer, FacesTowardsTheLightAreBrighter) {
    MakeCamera();
    Shape(PrimitiveType::Sphere, {}, 6, {1, 1, 1});
    SceneLighting().direction = {-1, 0, 0};  // light shines to the left: the right side is lit
    Image img = Screenshot();
    Pixel lit = At(img, kW / 2 + 25, kH / 2), dark = At(img, kW / 2 - 25, kH / 2);
    EXPECT_GT(int(lit.r), int(dark.r) + 40) << lit << " " << dark;
    EXPECT_GE(int(dark.r), 100) << "the shadowed side keeps the ambient light";
}

TEST_F(Renderer, AMaterialTextureIsDrawnOnTheShape) {
    MakeCamera();
    auto texture = std::make_shared<Texture>();
    texture->image = std::make_shared<Image>(Image::Filled(2, 1, {255, 0, 0, 255}));
    texture->image->Set(1, 0, {0, 0, 255, 255});  // left half red, right half blue
    auto material = std::make_shared<Material>();
    material->texture = texture;
    Shape(PrimitiveType::Quad, {}, 8, {1, 1, 1}).material = material;
    SceneLighting().ambient = 1;
    Image img = Screenshot();
    EXPECT_EQ(Hue(At(img, kW / 2 - 20, kH / 2)), 'r') << At(img, kW / 2 - 20, kH / 2);
    EXPECT_EQ(Hue(At(img, kW / 2 + 20, kH / 2)), 'b') << At(img, kW / 2 + 20, kH / 2);
}

TEST_F(Renderer, AFloorReachingBehindTheCameraIsClippedNotLost) {
    auto& cam = MakeCamera({0, 1, 0});
    cam.transform().SetLocalEulerAngles({20, 0, 0});  // looking ahead and a little down
    Shape(PrimitiveType::Plane, {0, 0, 0}, 10, {0, 1, 0});
    Image img = Screenshot();
    EXPECT_EQ(Hue(At(img, kW / 2, 2)), 'g') << At(img, kW / 2, 2);                // the floor under the camera
    EXPECT_TRUE(Near(At(img, kW / 2, kH - 3), kSkyBlue)) << At(img, kW / 2, kH - 3);  // the sky above the horizon
}

TEST_F(Renderer, CamerasDrawInDepthOrderEachInItsViewport) {
    auto& back = MakeCamera();
    back.depth = 5;
    auto& front = MakeCamera();
    front.depth = -1;  // drawn first, then covered where the other one clears
    front.backgroundColor = {1, 1, 0};
    back.viewport = {0.5f, 0, 0.5f, 1};
    Image img = Screenshot();
    EXPECT_TRUE(Near(At(img, 10, kH / 2), {1, 1, 0})) << At(img, 10, kH / 2);
    EXPECT_TRUE(Near(At(img, kW - 10, kH / 2), kSkyBlue)) << At(img, kW - 10, kH / 2);

    back.clearColor = false;  // now it draws over what the first one left
    img = Screenshot();
    EXPECT_TRUE(Near(At(img, kW - 10, kH / 2), {1, 1, 0})) << At(img, kW - 10, kH / 2);
}

TEST_F(Renderer, AScreenOverlayWashesItsCamerasViewByItsIntensityAndNotTheOthers) {
    auto& left = MakeCamera();
    left.viewport = {0, 0, 0.5f, 1};
    left.backgroundColor = {0, 0, 0};
    auto& right = MakeCamera();
    right.viewport = {0.5f, 0, 0.5f, 1};
    right.backgroundColor = {0, 0, 0};
    ScreenOverlay* wash;
    {
        BuildScope scope;
        wash = &left.gameObject().AddComponent<ScreenOverlay>();
    }
    wash->color = {1, 0, 0, 1};
    struct Row {
        float intensity;
        bool on;
        int red;  // at the left camera's middle
    };
    for (Row row : {Row{1, true, 255}, Row{0.5f, true, 128}, Row{1, false, 0}, Row{0, true, 0}}) {
        wash->intensity = row.intensity;
        wash->SetEnabled(row.on);
        Image img = Screenshot();
        EXPECT_NEAR(At(img, kW / 4, kH / 2).r, row.red, 2) << row.intensity << " " << row.on;
        EXPECT_TRUE(Near(At(img, 3 * kW / 4, kH / 2), {0, 0, 0}));  // the other camera's view
        Image own;
        ASSERT_TRUE(RenderCamera(left, 32, 24, own));
        EXPECT_NEAR(At(own, 16, 12).r, row.red, 2);
    }
}

TEST_F(Renderer, OneCameraAloneFillsThePictureWithoutTheUI) {
    auto& cam = MakeCamera();
    cam.viewport = {0.5f, 0, 0.5f, 1};
    Shape(PrimitiveType::Box, {}, 2, {1, 0, 0});
    {
        BuildScope scope;
        auto& canvas = ui::CreateCanvas("UI");
        ui::Create<ui::Panel>("Cover", canvas).Stretch().color = {1, 1, 1};
    }
    Image img;
    ASSERT_TRUE(RenderCamera(cam, 64, 48, img));
    EXPECT_EQ(img.width, 64);
    EXPECT_EQ(img.height, 48);
    EXPECT_EQ(Hue(At(img, 32, 24)), 'r') << At(img, 32, 24);
    EXPECT_TRUE(Near(At(img, 1, 1), kSkyBlue));

    Image bad;
    EXPECT_FALSE(RenderCamera(cam, 0, 48, bad));
    EXPECT_FALSE(RenderToImage(bad, 64, 9000));
}

TEST_F(Renderer, UIPanelsCoverTheSceneAndScaleWithThePicture) {
    MakeCamera();
    Shape(PrimitiveType::Box, {0, 0, 10}, 20, {1, 0, 0});
    {
        BuildScope scope;
        auto& canvas = ui::CreateCanvas("UI", {kW, kH});
        auto& p = ui::Create<ui::Panel>("Left", canvas);
        p.anchorMin = {0, 0};
        p.anchorMax = {0.5f, 1};
        p.sizeDelta = {};
        p.color = {1, 1, 0};
        auto& half = ui::Create<ui::Panel>("Glass", canvas);
        half.Place({0.75f, 0.5f}, {}, {20, 20}).color = {1, 1, 1, 0.5f};
    }
    for (int scale : {1, 2}) {
        SCOPED_TRACE(scale);
        Image img = Screenshot(kW * scale, kH * scale);
        EXPECT_TRUE(Near(At(img, 10 * scale, 60 * scale), {1, 1, 0}, 0));
        EXPECT_TRUE(Near(At(img, 79 * scale, 60 * scale), {1, 1, 0}, 0));
        EXPECT_EQ(Hue(At(img, 81 * scale, 60 * scale)), 'r') << At(img, 81 * scale, 60 * scale);
        Pixel glass = At(img, 120 * scale, 60 * scale);  // half white over the lit red box
        EXPECT_GT(int(glass.g), 100) << glass;
        EXPECT_GT(int(glass.r), int(glass.g)) << glass;
    }
}

TEST_F(Renderer, FilledImagesShowOnlyTheirFilledPart) {
    struct Case {
        ui::FilledImage::FillMethod method;
        int filledX, filledY, emptyX, emptyY;  // screen points in a 100x100 image at the centre
    };
    const Case cases[] = {
        {ui::FilledImage::FillMethod::Horizontal, 40, 60, 120, 60},
        {ui::FilledImage::FillMethod::Vertical, 80, 30, 80, 90},
        {ui::FilledImage::FillMethod::Radial360, 110, 80, 50, 80},  // a clock's first half: the right side
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(int(c.method));
        Runtime::Start({});
        {
            BuildScope scope;
            auto& canvas = ui::CreateCanvas("UI", {kW, kH});
            auto& f = ui::Create<ui::FilledImage>("Bar", canvas);
            f.Place({0.5f, 0.5f}, {}, {100, 100});
            f.color = {0, 1, 0};
            f.fillMethod = c.method;
            f.fillAmount = 0.5f;
        }
        Image img = Screenshot();
        EXPECT_TRUE(Near(At(img, c.filledX, c.filledY), {0, 1, 0})) << At(img, c.filledX, c.filledY);
        EXPECT_TRUE(Near(At(img, c.emptyX, c.emptyY), {0, 0, 0})) << At(img, c.emptyX, c.emptyY);
    }
}

TEST_F(Renderer, ImagesDrawTheirSpriteAndAMissingOneIsAWarnedBlock) {
    auto texture = std::make_shared<Texture>();
    texture->image = std::make_shared<Image>(Image::Filled(4, 4, {0, 0, 255, 255}));
    Resources::Add("Textures/Star", texture);
    {
        BuildScope scope;
        auto& canvas = ui::CreateCanvas("UI", {kW, kH});
        auto& star = ui::Create<ui::Image>("Star", canvas);
        star.Place({0.25f, 0.5f}, {}, {40, 40});
        star.sprite = "Star";
        auto& lost = ui::Create<ui::Image>("Lost", canvas);
        lost.Place({0.75f, 0.5f}, {}, {40, 40});
        lost.sprite = "NoSuchPicture";
        lost.color = {1, 0, 0};
    }
    Image img = Screenshot();
    EXPECT_TRUE(Near(At(img, 40, 60), {0, 0, 1})) << At(img, 40, 60);
    EXPECT_TRUE(Near(At(img, 120, 60), {1, 0, 0})) << At(img, 120, 60);
    Screenshot();
    EXPECT_EQ(Log::Count("no picture for sprite \"NoSuchPicture\""), 1);
}

// A button with a normal sprite shows that picture instead of its rounded block; changing the
// name changes the picture at the next frame.
TEST_F(Renderer, AButtonShowsItsNormalSpriteByName) {
    for (auto [name, rgb] : {std::pair{"Blue", Color{0, 0, 1}}, std::pair{"Green", Color{0, 1, 0}}}) {
        auto texture = std::make_shared<Texture>();
        texture->image = std::make_shared<Image>(Image::Filled(4, 4, {0, std::uint8_t(rgb.g * 255), std::uint8_t(rgb.b * 255), 255}));
        Resources::Add(std::string("Textures/") + name, texture);
    }
    ui::Button* button = nullptr;
    {
        BuildScope scope;
        auto& canvas = ui::CreateCanvas("UI", {kW, kH});
        button = &ui::Create<ui::Button>("Walk", canvas);
        button->Place({0.5f, 0.5f}, {}, {60, 60});
        button->color = {1, 0, 0};
    }
    EXPECT_EQ(Hue(At(Screenshot(), 80, 60)), 'r');
    button->sprite = "Blue";
    EXPECT_TRUE(Near(At(Screenshot(), 80, 60), {0, 0, 1})) << At(Screenshot(), 80, 60);
    button->sprite = "Green";
    EXPECT_TRUE(Near(At(Screenshot(), 80, 60), {0, 1, 0})) << At(Screenshot(), 80, 60);
}

// A picture whose object is turned about the screen axis is drawn turned about its middle:
// a clockwise quarter (z = -90) brings its left half to the top; half a quarter leaves the
// rectangle's corners empty and reaches past its sides.
TEST_F(Renderer, ATurnedPictureIsDrawnTurnedAboutItsMiddle) {
    auto texture = std::make_shared<Texture>();
    texture->image = std::make_shared<Image>(Image::Filled(8, 8, {0, 200, 0, 255}));
    for (int y = 0; y < 8; ++y)
        for (int x = 0; x < 4; ++x) texture->image->Set(x, y, {220, 0, 0, 255});  // the left half red
    auto draw = [&](float z) {
        Runtime::Shutdown();
        Runtime::Start({});
        Resources::Add("Textures/Halves", texture);
        {
            BuildScope scope;
            MakeCamera();
            auto& pic = ui::Create<ui::Image>("Halves", ui::CreateCanvas("UI", {kW, kH}));
            pic.Place({0.5f, 0.5f}, {}, {40, 40});
            pic.sprite = "Halves";
            pic.transform().SetLocalEulerAngles({0, 0, z});
        }
        return Screenshot();
    };
    // Hues 12 px left, right, above and below the middle (80, 60), away from the seam.
    struct Case {
        float z;
        std::string leftRightTopBottom;
    };
    const Case cases[] = {{0, "rg??"}, {-90, "??rg"}, {90, "??gr"}, {180, "gr??"}, {-450, "??rg"}};
    for (const Case& c : cases) {
        Image img = draw(c.z);
        std::string seen{Hue(At(img, 68, 60)), Hue(At(img, 92, 60)), Hue(At(img, 80, 72)), Hue(At(img, 80, 48))};
        for (char& h : seen)
            if (h == 'b') h = '?';
        for (size_t i = 0; i < 4; ++i)
            if (c.leftRightTopBottom[i] == '?') seen[i] = '?';
        EXPECT_EQ(seen, c.leftRightTopBottom) << "z = " << c.z;
    }
    Image img = draw(45);
    EXPECT_TRUE(Near(At(img, 62, 42), kSkyBlue)) << "a corner of the upright rectangle is empty";
    EXPECT_NE(Hue(At(img, 80 - 25, 60)), 'b') << "the turned square reaches past the rectangle's left side";
    EXPECT_TRUE(Near(At(img, 80 - 31, 60), kSkyBlue)) << "but no further than its corner";
}

TEST_F(Renderer, AScrollPanelShowsItsContentOnlyInsideItself) {
    {
        BuildScope scope;
        auto& canvas = ui::CreateCanvas("UI", {kW, kH});
        auto& scroll = ui::Create<ui::ScrollPanel>("Scroll", canvas);
        scroll.Place({0.5f, 0.5f}, {}, {60, 60});  // x 50..110, y 30..90
        auto& content = ui::Create<ui::Widget>("Content", scroll);
        content.Place({0.5f, 0.5f}, {}, {140, 100});
        scroll.content = &content;
        auto& photo = ui::Create<ui::TextureImage>("Photo", content);
        photo.Stretch();
        photo.preserveAspect = false;
        photo.texture = std::make_shared<Texture>();
        photo.texture->image = std::make_shared<Image>(Image::Filled(2, 2, {0, 255, 0, 255}));
    }
    Image img = Screenshot();
    EXPECT_TRUE(Near(At(img, 80, 60), {0, 1, 0})) << At(img, 80, 60);
    EXPECT_TRUE(Near(At(img, 52, 32), {0, 1, 0})) << At(img, 52, 32);
    EXPECT_TRUE(Near(At(img, 30, 60), {0, 0, 0})) << At(img, 30, 60);  // content that lies outside
    EXPECT_TRUE(Near(At(img, 80, 100), {0, 0, 0})) << At(img, 80, 100);
}

TEST_F(Renderer, AHeldButtonTakesItsPressedTint) {
    ui::Button* button = nullptr;
    {
        BuildScope scope;
        auto& canvas = ui::CreateCanvas("UI", {kW, kH});
        button = &ui::Create<ui::Button>("Play", canvas);
        button->Place({0.5f, 0.5f}, {}, {80, 40});
        button->color = {1, 1, 1};
        button->pressedColor = {0.5f, 0.5f, 0.5f};
    }
    Runtime::Get().Step(1.0 / 60);
    EXPECT_TRUE(Near(At(Screenshot(), 80, 60), {1, 1, 1}));
    InputFeed::Press(0, {80, 60});
    Runtime::Get().Step(1.0 / 60);
    ASSERT_TRUE(button->pressed());
    EXPECT_TRUE(Near(At(Screenshot(), 80, 60), {0.5f, 0.5f, 0.5f})) << At(Screenshot(), 80, 60);
}

TEST_F(Renderer, ALabelDrawsItsTextInsideItsRectangle) {
    if (!Fonts::Available()) GTEST_SKIP() << "no TrueType font on this machine";
    {
        BuildScope scope;
        auto& canvas = ui::CreateCanvas("UI", {kW, kH});
        ui::Create<ui::Panel>("Paper", canvas).Stretch().color = {1, 1, 1};
        auto& label = ui::Create<ui::Label>("Title", canvas);
        label.Place({0.5f, 0.5f}, {}, {120, 30});
        label.text = "Hello";
        label.fontSize = 24;
        label.color = {0, 0, 0};
        auto& icon = ui::Create<ui::Label>("Sound", canvas);
        icon.Place({0.5f, 0.15f}, {}, {40, 30});
        icon.text = "\xEF\x80\xA6";  // the speaker icon
        icon.fontSize = 24;
        icon.color = {1, 0, 0};
    }
    Image img = Screenshot();
    // The label spans x 20..140, y 45..75; its text is black on the white paper.
    EXPECT_GT(CountNear(img, {0, 0, 0}, 20, 45, 140, 75, 60), 40);
    EXPECT_EQ(CountNear(img, {0, 0, 0}, 0, 80, kW, kH, 60), 0);
    EXPECT_GT(CountNear(img, {1, 0, 0}, 60, 3, 100, 33, 60), 20) << "the speaker icon";
}

// A new text takes the mask of a text not asked for in a while: never a mask still held, its
// picture made again from the new text, and the text it leaves laid out again as it was.
TEST_F(Renderer, TheFontCacheGivesANewTextOnlyAMaskNothingHolds) {
    if (!Fonts::Available()) GTEST_SKIP() << "no TrueType font on this machine";
    auto held = Fonts::Render("held 11", 20);
    auto left = Fonts::Render("left 11", 20);
    ASSERT_TRUE(held && left);
    const std::vector<std::uint8_t> heldAlpha = held->alpha, leftAlpha = left->alpha;
    left->picture();
    left.reset();
    for (int i = 0; i < 130; ++i) Runtime::Get().Step(1.0 / 60);
    for (const char* text : {"new 2222", "new 3333"}) {
        auto mask = Fonts::Render(text, 20);
        ASSERT_TRUE(mask);
        EXPECT_NE(mask, held);
        const Image& picture = mask->picture();
        ASSERT_EQ(picture.rgba.size(), mask->alpha.size() * 4) << text;
        for (std::size_t i = 0; i < mask->alpha.size(); ++i)
            ASSERT_EQ(picture.rgba[i * 4 + 3], mask->alpha[i]) << text << " at " << i;
    }
    EXPECT_EQ(held->alpha, heldAlpha);
    EXPECT_EQ(Fonts::Render("left 11", 20)->alpha, leftAlpha);
}

TEST_F(Renderer, TextTooBigForItsLabelIsDrawnSmallerInsideIt) {
    if (!Fonts::Available()) GTEST_SKIP() << "no TrueType font on this machine";
    {
        BuildScope scope;
        auto& canvas = ui::CreateCanvas("UI", {kW, kH});
        ui::Create<ui::Panel>("Paper", canvas).Stretch().color = {1, 1, 1};
        auto& label = ui::Create<ui::Label>("Answer", canvas);
        label.Place({0.5f, 0.5f}, {}, {40, 30});  // x 60..100, y 45..75
        label.text = "1000";
        label.fontSize = 60;
        label.color = {0, 0, 0};
    }
    Image img = Screenshot();
    EXPECT_GT(CountNear(img, {0, 0, 0}, 60, 45, 100, 75, 60), 10);
    EXPECT_EQ(CountNear(img, {0, 0, 0}, 0, 0, 58, kH, 60), 0);   // nothing left of the label
    EXPECT_EQ(CountNear(img, {0, 0, 0}, 102, 0, kW, kH, 60), 0);  // nor right of it
}

TEST_F(Renderer, SpritesFollowTheirSortingOrder) {
    auto& cam = MakeCamera();
    cam.orthographic = true;
    auto sprite = [](const char* name, float z, int order, Color c) {
        BuildScope scope;
        auto& g = GameObject::Create(name);
        g.transform().localPosition = {0, 0, z};
        auto& s = g.AddComponent<SpriteRenderer>();
        s.size = {4, 4};
        s.sortingOrder = order;
        s.color = c;
    };
    sprite("Near", -1, 0, {1, 0, 0});
    sprite("Far", 1, 3, {0, 1, 0});  // farther, but a higher order: on top
    Image img = Screenshot();
    EXPECT_EQ(Hue(At(img, kW / 2, kH / 2)), 'g') << At(img, kW / 2, kH / 2);
}

TEST_F(Renderer, LinesTextAndParticlesAppearInTheScene) {
    MakeCamera();
    {
        BuildScope scope;
        auto& line = GameObject::Create("Line").AddComponent<LineRenderer>();
        line.positions = {{-3, -2, 0}, {3, -2, 0}};
        line.SetWidth(0.5f);
        line.SetColor({1, 0, 0});
        auto& sparks = GameObject::Create("Sparks").AddComponent<ParticleSystem>();
        sparks.transform().localPosition = {-3, 2, 0};
        sparks.startSpeed = 0;
        sparks.startSize = 1;
        sparks.emissionRate = 0;
        sparks.burst = 5;
        sparks.startColor = {0, 0, 1};
        auto& text = GameObject::Create("Number").AddComponent<TextMesh>();
        text.transform().localPosition = {2, 2, 0};
        text.text = "8";
        text.fontSize = 20;
        text.color = {0, 1, 0};
    }
    Image img = Screenshot();
    // The line crosses the lower part of the view; the particles sit up left, the text up right.
    EXPECT_GT(CountNear(img, {1, 0, 0}, 0, 0, kW, kH / 2, 10), 100);
    EXPECT_GT(CountNear(img, {0, 0, 1}, 0, kH / 2, kW / 2, kH, 10), 20);
    if (Fonts::Available()) {
        EXPECT_GT(CountNear(img, {0, 1, 0}, kW / 2, kH / 2, kW, kH, 60), 10);
    }
}

TEST_F(Renderer, ALongLabelBreaksBetweenWordsToFitItsWidth) {
    if (!Fonts::Available()) GTEST_SKIP() << "no TrueType font on this machine";
    {
        BuildScope scope;
        auto& canvas = ui::CreateCanvas("UI", {kW, kH});
        auto& label = ui::Create<ui::Label>("Tip", canvas);
        label.Place({0.5f, 0.5f}, {}, {70, 100});
        label.text = "tap the cat";
        label.fontSize = 16;
        label.color = {1, 1, 1};
    }
    Image img = Screenshot();
    // Three short lines stacked in the middle column, none of them wider than the label.
    EXPECT_GT(CountNear(img, {1, 1, 1}, 45, 72, 115, 90, 80), 10);
    EXPECT_GT(CountNear(img, {1, 1, 1}, 45, 30, 115, 48, 80), 10);
    EXPECT_EQ(CountNear(img, {1, 1, 1}, 0, 0, 44, kH, 80), 0);
    EXPECT_EQ(CountNear(img, {1, 1, 1}, 116, 0, kW, kH, 80), 0);
}

TEST_F(Renderer, TheDriversScreenshotWritesThePictureAndReportsAFailedWrite) {
    MakeCamera();
    std::ostringstream out;
    Driver driver(out);
    std::string path = ::testing::TempDir() + "renderer-screenshot.png";
    DriverResult shot = driver.RunLine("screenshot " + path);
    ASSERT_TRUE(shot.ok()) << shot.message;
    std::ifstream in(path, std::ios::binary);
    std::vector<std::uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    Image img;
    ASSERT_TRUE(DecodePng(bytes.data(), bytes.size(), img, nullptr));
    EXPECT_EQ(img.width, kW);
    EXPECT_EQ(img.height, kH);
    EXPECT_TRUE(Near(At(img, kW / 2, kH / 2), kSkyBlue));
    Image shown;
    ASSERT_TRUE(RenderToImage(shown, kW, kH));
    EXPECT_EQ(img.rgba, shown.rgba);  // the file holds exactly what the screen shows

    DriverResult bad = driver.RunLine("screenshot /no/such/folder/shot.png");
    EXPECT_EQ(bad.status, DriverResult::Status::ScriptError);
    EXPECT_NE(bad.message.find("cannot write /no/such/folder/shot.png"), std::string::npos) << bad.message;
    EXPECT_EQ(driver.RunLine("screenshot").status, DriverResult::Status::ScriptError);
}

namespace {
// Four texels side by side: red, green, blue, white.
std::shared_ptr<Texture> Stripes() {
    auto texture = std::make_shared<Texture>();
    texture->image = std::make_shared<Image>(Image::Filled(4, 1, {255, 0, 0, 255}));
    texture->image->Set(1, 0, {0, 255, 0, 255});
    texture->image->Set(2, 0, {0, 0, 255, 255});
    texture->image->Set(3, 0, {255, 255, 255, 255});
    return texture;
}
}  // namespace

TEST_F(Renderer, ARenderersOwnMaterialCopyLeavesTheSharedOneAlone) {
    MakeCamera();
    auto shared = std::make_shared<Material>();
    shared->color = {1, 0, 0};
    auto& left = Shape(PrimitiveType::Box, {-3, 0, 0}, 2, {1, 1, 1});
    auto& right = Shape(PrimitiveType::Box, {3, 0, 0}, 2, {1, 1, 1});
    left.material = right.material = shared;
    Material& own = right.MaterialInstance();
    own.color = {0, 1, 0};
    EXPECT_EQ(shared->color, (Color{1, 0, 0}));
    EXPECT_EQ(right.sharedMaterial(), shared);
    EXPECT_EQ(&right.MaterialInstance(), &own);  // one copy, kept
    Image img = Screenshot();
    EXPECT_EQ(Hue(At(img, kW / 2 - 24, kH / 2)), 'r');
    EXPECT_EQ(Hue(At(img, kW / 2 + 24, kH / 2)), 'g');
    // Fading the copy (alpha) makes only that box see-through.
    own.color.a = 0;
    img = Screenshot();
    EXPECT_TRUE(Near(At(img, kW / 2 + 24, kH / 2), kSkyBlue)) << At(img, kW / 2 + 24, kH / 2);
    EXPECT_EQ(Hue(At(img, kW / 2 - 24, kH / 2)), 'r');
}

TEST_F(Renderer, TheTextureOffsetAndAQuadsOwnCoordinatesShiftThePicture) {
    MakeCamera();
    SceneLighting().ambient = 1;
    auto material = std::make_shared<Material>();
    material->texture = Stripes();
    auto& quad = Shape(PrimitiveType::Quad, {}, 8, {1, 1, 1});
    quad.material = material;
    // Sample points at the middle of each quarter of the quad, left to right.
    auto quarters = [&] {
        Image img = Screenshot();
        std::string hues;
        int w = int(8 / (2 * std::tan(30 * Mathf::Deg2Rad) * 10) * kH);  // the quad's width in pixels
        for (int k = 0; k < 4; ++k) hues += Hue(At(img, kW / 2 - w / 2 + w * (2 * k + 1) / 8, kH / 2));
        return hues;
    };
    EXPECT_EQ(quarters(), "rgb?");
    material->mainTextureOffset = {0.25f, 0};  // one texel on: the picture slides left and wraps
    EXPECT_EQ(quarters(), "gb?r");
    material->mainTextureOffset = {0, 0};
    material->mainTextureScale = {0.5f, 1};  // half the picture over the whole quad
    EXPECT_EQ(quarters(), "rrgg");
    material->mainTextureScale = {1, 1};
    // Its own corners: only the blue texel, then the picture turned end to end.
    quad.uv = {{0.5f, 0}, {0.75f, 0}, {0.5f, 1}, {0.75f, 1}};
    EXPECT_EQ(quarters(), "bbbb");
    quad.uv = {{1, 0}, {0, 0}, {1, 1}, {0, 1}};
    EXPECT_EQ(quarters(), "?bgr");
}

TEST_F(Renderer, ASpriteShowsItsPartOfTheTextureAroundItsPivot) {
    MakeCamera();
    auto& g = GameObject::Create("Piece");
    auto& sprite = g.AddComponent<SpriteRenderer>();
    // The green and blue texels, at 1 pixel per unit: 2 x 1 units, pivot at the left edge.
    sprite.picture = Sprite::Create(Stripes(), {1, 0, 2, 1}, {0, 0.5f}, 1);
    EXPECT_EQ(sprite.picture->size(), (Vector2{2, 1}));
    float unit = kH / (2 * std::tan(30 * Mathf::Deg2Rad) * 10);  // pixels per world unit at the sprite
    Image img = Screenshot();
    EXPECT_EQ(Hue(At(img, kW / 2 + int(unit * 0.5f), kH / 2)), 'g');
    EXPECT_EQ(Hue(At(img, kW / 2 + int(unit * 1.5f), kH / 2)), 'b');
    EXPECT_TRUE(Near(At(img, kW / 2 - int(unit * 0.5f), kH / 2), kSkyBlue));  // nothing left of the pivot
    // A rectangle reaching past the picture is held inside it.
    auto held = Sprite::Create(Stripes(), {3, 0, 5, 2});
    EXPECT_EQ(held->rect.width, 1);
    EXPECT_EQ(held->rect.height, 1);
}

TEST_F(Renderer, FogTurnsFarShapesToTheFogColourAndLeavesNearOnes) {
    MakeCamera();
    SceneLighting().ambient = 1;
    Shape(PrimitiveType::Box, {-2, 0, -7}, 1, {1, 0, 0});   // 3 ahead
    Shape(PrimitiveType::Box, {10, 0, 90}, 12, {1, 0, 0});  // 100 ahead
    auto& fog = SceneRenderSettings();
    Image clear = Screenshot();
    int nearX = int(clear.width / 2 - 2.f / 3 / std::tan(30 * Mathf::Deg2Rad) * kH / 2), farX = kW / 2 + 10;
    EXPECT_EQ(Hue(At(clear, nearX, kH / 2)), 'r');
    EXPECT_EQ(Hue(At(clear, farX, kH / 2)), 'r');
    const struct {
        FogMode mode;
        float start, end, density;
    } cases[] = {{FogMode::Linear, 10, 50, 0}, {FogMode::Exponential, 0, 0, 0.08f},
                 {FogMode::ExponentialSquared, 0, 0, 0.05f}};
    for (auto c : cases) {
        SCOPED_TRACE(int(c.mode));
        fog = {};
        fog.fog = true;
        fog.fogColor = {0, 1, 0};
        fog.fogMode = c.mode;
        fog.fogStartDistance = c.start;
        fog.fogEndDistance = c.end;
        fog.fogDensity = c.density;
        Image img = Screenshot();
        EXPECT_TRUE(Near(At(img, farX, kH / 2), {0, 1, 0}, 8)) << At(img, farX, kH / 2);
        EXPECT_EQ(Hue(At(img, nearX, kH / 2)), 'r') << At(img, nearX, kH / 2);
        EXPECT_TRUE(Near(At(img, 2, 2), kSkyBlue));  // the background has no fog
    }
}

TEST_F(Renderer, TheSkyColourAndLightsSwitchedOnAndOff) {
    auto& cam = MakeCamera();
    auto& sky = SceneRenderSettings();
    sky.sky = true;
    sky.skyColor = {1, 0.5f, 0};
    EXPECT_TRUE(Near(At(Screenshot(), 2, 2), sky.skyColor));
    cam.drawSky = false;
    EXPECT_TRUE(Near(At(Screenshot(), 2, 2), kSkyBlue));

    Shape(PrimitiveType::Sphere, {}, 6, {1, 1, 1});
    auto brightness = [&] { return int(At(Screenshot(), kW / 2 - 10, kH / 2 + 10).r); };
    int byDefault = brightness();
    auto& sun = GameObject::Create("Sun");
    // Shining the way the camera looks (its default turn): the side the camera sees is lit.
    sun.AddComponent<Light>();
    int lit = brightness();
    sun.SetActive(false);  // every light off: only the ambient light is left
    int dark = brightness();
    EXPECT_GT(lit, dark + 60) << lit << " " << dark;
    EXPECT_NEAR(dark, int(SceneLighting().ambient * 255), 3);
    EXPECT_GT(byDefault, dark);
}

// A mesh whose material carries the force "_ForceGlobal" bends like a tail in the wind: its tip
// moves with the force, its root stays where it is, and the banded drawing bends it the same.
TEST_F(Renderer, ASwayingMeshBendsItsTipWithTheForceAndKeepsItsRoot) {
    MakeCamera();
    auto& post = Shape(PrimitiveType::Box, {0, 0, 0}, 1, {1, 0, 0});
    post.transform().localScale = {1, 4, 1};  // rows about 39 to 81 of the picture
    // The middle of the red run in screen row y (its x), or -1 when the row has no red.
    auto middle = [](const Image& img, int y) {
        int first = -1, last = -1;
        for (int x = 0; x < kW; ++x)
            if (Hue(At(img, x, y)) == 'r') {
                if (first < 0) first = x;
                last = x;
            }
        return first < 0 ? -1.f : float(first + last) / 2;
    };
    // Vertex by vertex: the root stays, the tip moves the whole sway, half-way up a quarter of it.
    {
        const engine::Mesh& box = PrimitiveMesh(PrimitiveType::Box);
        MeshDraw draw;
        draw.mesh = &box;
        draw.sway = {2, -1, 0.5f};
        const Vector3 p{7, 8, 9};
        EXPECT_EQ(Swayed(box, draw, {0.5f, box.bottom, 0.5f}, p), p);
        EXPECT_EQ(Swayed(box, draw, {-0.5f, box.top, 0.5f}, p), p + draw.sway);
        EXPECT_EQ(Swayed(box, draw, {0, (box.bottom + box.top) / 2, 0}, p), p + draw.sway * 0.25f);
    }
    const int rootRow = kH / 2 - 19, tipRow = kH / 2 + 19;
    const Image still = Screenshot();
    ASSERT_GT(middle(still, rootRow), 0);
    ASSERT_GT(middle(still, tipRow), 0);
    struct Row {
        Vector4 force;
        float tipMoves;  // at least, in pixels to the right (negative: to the left)
    };
    const Row rows[] = {{{1, 0, 0, 0}, 12}, {{-1, 0, 0, 0}, -12}, {{0.3f, 0, 0, 0}, 3}, {{0, 0, 0, 0}, 0}};
    for (const Row& r : rows) {
        post.MaterialInstance().SetVector("_ForceGlobal", r.force);
        RendererOptions().threads = 1;
        const Image bent = Screenshot();
        RendererOptions().threads = 3;
        const Image banded = Screenshot();
        RendererOptions().threads = 0;
        const float moved = middle(bent, tipRow) - middle(still, tipRow);
        if (r.tipMoves > 0) {
            EXPECT_GE(moved, r.tipMoves) << r.force.x;
        } else if (r.tipMoves < 0) {
            EXPECT_LE(moved, r.tipMoves) << r.force.x;
        } else {
            EXPECT_EQ(moved, 0) << r.force.x;
        }
        EXPECT_NEAR(middle(bent, rootRow), middle(still, rootRow), 1.5f) << r.force.x;
        EXPECT_EQ(bent.rgba, banded.rgba) << r.force.x;
    }
}
