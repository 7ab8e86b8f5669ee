// The driver's paths, quoting and dumps, as a script writer meets them.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/driver/Driver.h"
#include "engine/core/Object.h"
#include "tests/support/Game.h"

using engine::Driver;

TEST(Driver, WordsInQuotesKeepTheirBlanks) {
    EXPECT_EQ(Driver::Split("click \"UIReplace/UI Root/Panel_Main\""),
              (std::vector<std::string>{"click", "UIReplace/UI Root/Panel_Main"}));
    // A pair of quotes with nothing between them is a word of its own, which lets a script expect
    // empty text. Blanks at the end add no word.
    EXPECT_EQ(Driver::Split("expect text //Title  \"\"  "), (std::vector<std::string>{"expect", "text", "//Title", ""}));
}

TEST(Driver, PathsFindObjectsFromARootByNameOrByCount) {
    auto game = testing::Game::Start("Logo");
    auto& a = engine::GameObject::Create("Twin");
    auto& b = engine::GameObject::Create("Twin");
    // The first twin is switched off to tell the lookups apart: "#N" counts inactive objects too,
    // from 0 in order of creation, while "expect count" below finds only 1 of the two.
    a.SetActive(false);
    EXPECT_EQ(Driver::Resolve("//Twin#0"), &a);
    EXPECT_EQ(Driver::Resolve("//Twin#1"), &b);
    EXPECT_EQ(Driver::Resolve("//Twin", true), &b);  // the first active one
    EXPECT_EQ(Driver::Resolve("//Twin"), &a);
    EXPECT_EQ(Driver::Resolve("//Twin#2"), nullptr);
    EXPECT_NE(Driver::Resolve("UI Root/Title"), nullptr);
    EXPECT_EQ(Driver::Resolve("UI Root/Nothing"), nullptr);
    EXPECT_TRUE(game.Do("expect count //Twin 1")) << game.lastError();
    // A "#" inside a word belongs to the path; the one after blanks starts a comment.
    EXPECT_TRUE(game.Do("expect active //Twin#0 false  # the inactive twin")) << game.lastError();
}

TEST(Driver, TheSceneDumpShowsTheTreeWithEachComponentsState) {
    auto game = testing::Game::Start("Logo");
    game.RunFrames(1);
    std::string dump = game.Dump();
    EXPECT_NE(dump.find("scene Logo\n"), std::string::npos) << dump;
    // The line breaks and blanks are part of the check: components and child objects are both
    // indented two blanks deeper than their owner.
    EXPECT_NE(dump.find("Logo [active]\n  - Logo sleepTime=5 waiting=true"), std::string::npos) << dump;
    EXPECT_NE(dump.find("\n  Title [active]\n    - Label text=Chatty Pets\n"), std::string::npos) << dump;
}
