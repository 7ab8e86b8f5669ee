// Hit testing in draw order, and touches on content a scroll panel hides.
#include <gtest/gtest.h>

#include "engine/input/Input.h"
#include "engine/core/Runtime.h"
#include "engine/ui/ScrollPanel.h"
#include "engine/ui/UI.h"

using namespace engine;

namespace {
// Checks which widget a screen point reaches and which button the Return key clicks. The screen is
// set to 1280x720, so layout units and pixels match and the expected points can be worked out from
// the layout. The hit tests ask for the widget at a point directly, while the key test feeds input
// and steps the runtime so that it is handled.
struct Hits : ::testing::Test {
    void SetUp() override {
        Runtime::Start({});
        Screen::SetSize(1280, 720);
    }
    void TearDown() override { Runtime::Shutdown(); }
};
}  // namespace

TEST_F(Hits, TheLaterWidgetIsOnTopAndLabelsLetTouchesThrough) {
    auto& canvas = ui::CreateCanvas("UI");
    auto& back = ui::Create<ui::Panel>("Back", canvas);
    back.Place({0.5f, 0.5f}, {}, {400, 400});
    auto& front = ui::Create<ui::Button>("Front", canvas);
    front.Place({0.5f, 0.5f}, {}, {100, 100});
    auto& caption = ui::Create<ui::Label>("Caption", front);
    caption.Stretch();
    // Back covers x 440 to 840 and Front 590 to 690, so 640 lies in both, 500 only in Back, and 10
    // in neither. The caption fills Front and is drawn last, yet the button is returned.
    EXPECT_EQ(ui::WidgetAt({640, 360}), &front);
    EXPECT_EQ(ui::WidgetAt({500, 360}), &back);
    EXPECT_EQ(ui::WidgetAt({10, 10}), nullptr);
}

TEST_F(Hits, ContentOutsideAClippingScrollPanelTakesNoTouch) {
    auto& canvas = ui::CreateCanvas("UI");
    auto& scroll = ui::Create<ui::ScrollPanel>("Scroll", canvas);
    scroll.Place({0.5f, 0.5f}, {}, {200, 200});
    // The panel itself is kept out of hit testing, so a result can only be the entry or nothing.
    scroll.raycastTarget = false;
    auto& entry = ui::Create<ui::Button>("Entry", scroll);
    entry.Place({0.5f, 0.5f}, {150, 0}, {200, 100});  // half inside, half hidden on the right
    // The entry spans x 690 to 890 and the panel 540 to 740: 690 is inside both, 800 only inside
    // the entry.
    EXPECT_EQ(ui::WidgetAt({690, 360}), &entry);  // the visible half
    EXPECT_EQ(ui::WidgetAt({800, 360}), nullptr);  // the hidden half
    // The same point now reaches the entry, so clipping alone was hiding it.
    scroll.clipping = false;
    EXPECT_EQ(ui::WidgetAt({800, 360}), &entry);
}

TEST_F(Hits, ReturnClicksTheSelectedButtonWhileItCanBeClicked) {
    auto& canvas = ui::CreateCanvas("UI");
    auto& play = ui::Create<ui::Button>("Play", canvas);
    auto& other = ui::Create<ui::Button>("Other", canvas);
    int plays = 0, others = 0;
    play.AddListener([&] { ++plays; });
    other.AddListener([&] { ++others; });
    // Press and release each get their own step, so that every call is a new key press and not a
    // key still held from the last one.
    auto pressReturn = [] {
        InputFeed::Key(KeyCode::Return, true);
        Runtime::Get().Step(1.0 / 60);
        InputFeed::Key(KeyCode::Return, false);
        Runtime::Get().Step(1.0 / 60);
    };
    pressReturn();  // nothing selected yet
    EXPECT_EQ(plays + others, 0);
    ui::SetSelectedControl(&play);
    EXPECT_EQ(ui::SelectedControl(), &play);
    pressReturn();
    EXPECT_EQ(plays, 1);
    play.interactable = false;
    pressReturn();
    // Made clickable again before it is hidden, so the two reasons for ignoring the key are tested
    // separately.
    play.interactable = true;
    play.gameObject().SetActive(false);
    pressReturn();
    EXPECT_EQ(plays, 1);  // neither a switched-off control nor a hidden one takes it
    Destroy(&play.gameObject());
    Runtime::Get().Step(1.0 / 60);
    EXPECT_EQ(ui::SelectedControl(), nullptr);
    // With the selected button destroyed, the key must not pass to the remaining one.
    pressReturn();
    EXPECT_EQ(others, 0);
}
