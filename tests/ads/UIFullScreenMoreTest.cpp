// The three-page promotion screen: which page an offset shows, and paging.
#include <gtest/gtest.h>

#include "ads/UIFullScreenMore.h"
#include "engine/Application.h"
#include "engine/Runtime.h"

using namespace engine;

namespace {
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
    for (const Row& row : rows) {
        SCOPED_TRACE(row.offset);
        panel->SetClipOffset({row.offset, 0});
        Frame();
        EXPECT_EQ(more->ShowTag, row.page);
        EXPECT_EQ(DotShown(), row.page);
    }
}

TEST_F(Pages, NextAndPreviousWrapAroundAndDownloadOpensThePagesApp) {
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
