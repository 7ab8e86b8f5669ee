// The three-page promotion screen: which page an offset shows, paging, and
// the screen as the home menu opens it.
#include <gtest/gtest.h>

#include "ads/UIFullScreenMore.h"
#include "engine/platform/Application.h"
#include "engine/core/Runtime.h"
#include "tests/support/Game.h"

using namespace engine;

namespace {
// A small stage built by hand, without the game: a scroll panel with its strip, the component
// under test and three plain objects as dots. The dots start inactive, so one that is lit later
// was lit by the component.
struct Pages : ::testing::Test {
    UIFullScreenMore* more = nullptr;
    ui::ScrollPanel* panel = nullptr;
    std::vector<GameObject*> dots;
    void SetUp() override {
        Runtime::Start({});
        auto& canvas = ui::CreateCanvas("UI Root");
        panel = &ui::Create<ui::ScrollPanel>("Pages", canvas);
        panel->content = &ui::Create<ui::Widget>("Strip", *panel);
        more = &GameObject::Create("UIFullScreenMore").AddComponent<UIFullScreenMore>();
        more->panel = panel;
        for (int i = 0; i < 3; ++i) {
            dots.push_back(&GameObject::Create("Dot" + std::to_string(i)));
            dots.back()->SetActive(false);
        }
        more->ScrollBarTag = dots;
    }
    void TearDown() override { Runtime::Shutdown(); }
    void Frame() { Runtime::Get().Step(1.0 / 60); }
    // Gives the index of the lit dot only when exactly one is lit. None, or several (dots 0 and 2:
    // shown is 2, count is 2), give -2, which no page equals.
    int DotShown() const {
        int shown = -1, count = 0;
        for (int i = 0; i < 3; ++i)
            if (dots[size_t(i)]->activeSelf()) shown = i, ++count;
        return count == 1 ? shown : -2;
    }
};
}  // namespace

TEST_F(Pages, TheOffsetPicksThePageExceptOnTheBorders) {
    struct Row {
        float offset;
        int page;
    };
    // Each row starts where the one before left off.
    const Row rows[] = {{-30, 0}, {240, 0}, {241, 1}, {700, 1}, {701, 2}, {960, 2}, {100, 0}, {5000, 0}, {500, 1}};
    // Order matters here. 240 and 700 follow a row of the same page and must leave it alone, while
    // 241 and 701 must change it. 5000 lies past every page and keeps the 0 of the row before, and
    // 500 then shows that paging still works.
    for (const Row& row : rows) {
        SCOPED_TRACE(row.offset);
        panel->SetClipOffset({row.offset, 0});
        Frame();
        EXPECT_EQ(more->ShowTag, row.page);
        EXPECT_EQ(DotShown(), row.page);
    }
}

TEST_F(Pages, NextAndPreviousWrapAroundAndDownloadOpensThePagesApp) {
    // Pages lie 480 apart, so the last is at 2 * 480 = 960, and the strip moves the opposite way,
    // to -960. ShowTag changes within the call, before a frame runs.
    more->Previous();  // before any page: the last
    EXPECT_EQ(more->ShowTag, 2);
    EXPECT_EQ(panel->clipOffset().x, 960);
    EXPECT_EQ(panel->content->anchoredPosition.x, -960);
    more->Next();
    EXPECT_EQ(more->ShowTag, 0);
    EXPECT_EQ(panel->clipOffset().x, 0);
    more->Next();
    EXPECT_EQ(more->ShowTag, 1);
    EXPECT_EQ(panel->clipOffset().x, 480);
    // A frame picks the page from the offset again; 480 lies between 241 and 700, so it must agree
    // with what Next chose.
    Frame();
    EXPECT_EQ(more->ShowTag, 1);
    EXPECT_EQ(DotShown(), 1);
    more->DownLoad();
    EXPECT_EQ(Application::openedLinks().back(), "market://details?id=" + more->AppIds[1]);
    more->Previous();
    more->Previous();
    EXPECT_EQ(more->ShowTag, 2);
    more->DownLoad();
    EXPECT_EQ(Application::openedLinks().back(), "market://details?id=" + more->AppIds[2]);
}

TEST(PromotionScreen, TheHomeMenuOpensItAndTheChildPagesThroughIt) {
    testing::Game::Options o;
    o.scene = "GameScene";
    auto game = testing::Game::Start(o);
    game.RunSeconds(0.6);
    auto expect = [&](const std::string& line) { EXPECT_TRUE(game.Do(line)) << game.lastError(); };
    game.Click("//ShowFullScreenMore");
    expect("expect active //FullScreenMorePanel true");
    expect("expect active //_moreAppsBtn false");  // hidden with the ads while it is open

    struct Step {
        const char* action;  // a driver line; swipes go across the pages, 380 pixels up
        int page;
    };
    // The steps build on each other, each starting from the page the last one left. A swipe to the
    // right takes 400 off: from 880, or from a page at rest at 960, that lands on page 1, and from
    // 480 it lands at 80, on page 0.
    const Step steps[] = {
        {"frames 1", 0},
        {"click //Next", 1},
        {"click //Next", 2},
        {"click //Next", 0},
        {"click //Previous", 2},
        {"click //Previous", 1},
        {"swipe 850 380 450 380 0.3", 2},  // 480 + 400: past 700
        {"swipe 450 380 850 380 0.3", 1},
        {"swipe 450 380 850 380 0.3", 0},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.action);
        expect(step.action);
        game.RunFrames(2);
        expect("expect field //FullScreenMorePanel UIFullScreenMore.ShowTag " + std::to_string(step.page));
        for (int dot = 0; dot < 3; ++dot)
            expect("expect active //Dot" + std::to_string(dot) + (dot == step.page ? " true" : " false"));
    }
    // The last step ended on page 0, so this Next leads to page 1, and the link must be that
    // page's.
    game.Click("//Next");
    game.Click("//DownLoad");
    expect("expect link market://details?id=com.chatty.kitten");

    game.Click("//CloseFullScreenMore");
    expect("expect active //FullScreenMorePanel false");
    expect("expect active //_moreAppsBtn true");
}
