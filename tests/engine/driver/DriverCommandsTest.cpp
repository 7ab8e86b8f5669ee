// The driver's command table against docs/driver.md: every command a script can
// use is documented, every documented command exists, and anything else is a
// script error.
#include <gtest/gtest.h>

#include <fstream>
#include <set>
#include <sstream>
#include <string>

#include "engine/audio/MicrophoneFeed.h"
#include "engine/core/Time.h"
#include "engine/data/PlayerPrefs.h"
#include "engine/driver/Driver.h"
#include "tests/support/Game.h"

using engine::Driver;

namespace {
// One table entry can stand for several forms. Gathering them in a set makes the order of the
// table and repeated forms irrelevant to the comparison.
std::set<std::string> TableForms() {
    std::set<std::string> forms;
    for (const auto& e : Driver::CommandTable())
        for (const auto& f : Driver::CommandForms(e)) forms.insert(f);
    return forms;
}

// The `code` spans in the first column of the Commands table of docs/driver.md.
std::set<std::string> DocumentedForms() {
    // The path starts at the source folder, so the working directory of the test does not matter.
    // If the file cannot be opened the loop reads nothing and the set stays empty, which the size
    // check in the first test catches.
    std::ifstream in(std::string(CHATTY_SOURCE_DIR) + "/docs/driver.md");
    std::set<std::string> forms;
    std::string line;
    bool inCommands = false;
    while (std::getline(in, line)) {
        // Each second-level heading switches the flag on or off. A "### " heading does not match,
        // because its third character is not a blank, so subsections stay part of Commands.
        if (line.rfind("## ", 0) == 0) inCommands = line == "## Commands";
        if (!inCommands || line.rfind("| `", 0) != 0) continue;
        // Cuts from the opening backtick to the end of the first cell. A bar inside a span is
        // written "\|", which " | " does not match, so such a cell is not cut short.
        std::string cell = line.substr(2, line.find(" | ", 2) - 2);
        for (size_t open = cell.find('`'); open != std::string::npos; open = cell.find('`', open)) {
            size_t close = cell.find('`', open + 1);
            std::string form = cell.substr(open + 1, close - open - 1);
            // Removes only the backslash: "back \| down NAME" becomes "back | down NAME", the
            // spelling the command table is compared with.
            for (size_t bar; (bar = form.find("\\|")) != std::string::npos;) form.erase(bar, 1);
            forms.insert(form);
            // Continues behind the closing backtick, which would otherwise be taken for the
            // opening of the next span.
            open = close + 1;
        }
    }
    return forms;
}
}  // namespace

TEST(DriverCommands, TheTableAndTheDocumentationListTheSameCommands) {
    std::set<std::string> table = TableForms(), docs = DocumentedForms();
    // Stops the test early: with no documented forms the second loop below would pass without
    // checking anything, and the first would report the whole table.
    ASSERT_GT(docs.size(), 20u) << "the Commands table of docs/driver.md was not found";
    for (const auto& f : table) EXPECT_TRUE(docs.count(f)) << "not in docs/driver.md: " << f;
    for (const auto& f : docs) EXPECT_TRUE(table.count(f)) << "documented but not in the command table: " << f;
}

// The cases share one game and run in order, so the two scene expectations see the Logo scene
// after "frames 2" has run. A well-formed expectation that does not hold is ExpectFailed, while a
// line that cannot be understood is ScriptError.
TEST(DriverCommands, EveryLineIsFoundByItsFirstWordAndAnythingElseIsAScriptError) {
    auto game = testing::Game::Start("Logo");
    using S = engine::DriverResult::Status;
    struct Case {
        const char* line;
        S status;
        const char* message;
    } cases[] = {
        {"jump 3", S::ScriptError, "unknown command: jump"},
        {"expect nothing here", S::ScriptError, "unknown expectation: nothing"},
        {"expect scene", S::ScriptError, "usage: expect WHAT ..."},
        {"frames 2", S::Ok, ""},
        {"expect scene Logo", S::Ok, ""},
        {"expect scene Main", S::ExpectFailed, "expected scene Main, found Logo"},
        {"key sideways", S::ScriptError, "usage: key back | down NAME | up NAME"},
        {"key down f7", S::ScriptError, "key down: no key named f7"},
        {"   # only a comment", S::Ok, ""},
    };
    for (const auto& c : cases) {
        engine::DriverResult r = game.driver().RunLine(c.line);
        EXPECT_EQ(r.status, c.status) << c.line;
        EXPECT_EQ(r.message, c.message) << c.line;
    }
}

TEST(DriverCommands, ALineIsCheckedAsItWouldRunWithoutRunningAndOnlyNumbersInRangePass) {
    auto game = testing::Game::Start("Logo");
    // Ranges are mostly tried at their edge and just past it: 5184000 frames pass and 5184001 do
    // not. For stored integers the edges are those of 32 bits, so -2147483649 is one too low. For
    // stored numbers 3.4e38 still fits a float, and -1e39 does not.
    struct Case {
        const char* line;
        const char* error;  // "" when the line may run
    } cases[] = {
        {"wait 86400", ""},
        {"wait 86400.5", "usage: wait SECONDS (0 to 86400)"},
        {"wait -0.001", "usage: wait SECONDS (0 to 86400)"},
        {"frames 5184000", ""},
        {"frames 5184001", "usage: frames N (0 to 5184000)"},
        {"frames 2.5", "usage: frames N (0 to 5184000)"},
        {"set pref Coins 2147483647", ""},
        {"set pref Coins -2147483649", "set pref Coins: -2147483649 is outside the stored integers (-2147483648 to 2147483647)"},
        {"set pref Volume 3.4e38", ""},
        {"set pref Volume -1e39", "set pref Volume: -1e39 is outside the stored numbers"},
        {"set pref Name 1e999", ""},  // no number at all: a string
        {"tap -1000000 1000000", ""},
        {"tap 1e300 5", "usage: tap X Y (pixels, within a million either way)"},
        {"release 10", "usage: release X Y (pixels, within a million either way)"},
        {"swipe 0 0 10 10 60", ""},
        {"swipe 0 0 10 10 60.01", "usage: swipe X1 Y1 X2 Y2 SECONDS (0 to 60)"},
        {"swipe 0 0 10 1e7 1", "usage: swipe X1 Y1 X2 Y2 SECONDS (0 to 60)"},
        {"stick 1 -1", ""},
        {"stick 1.01 0", "usage: stick X Y"},
        {"button 3", ""},
        {"button 0", "usage: button N (1 to 3)"},
        {"mic tone 440 1 0", ""},
        {"mic tone 440 1.5 1", "usage: mic wav FILE | mic tone FREQ AMPLITUDE(0-1) SECONDS | mic silence SECONDS | mic none"},
        {"mic silence -1", "usage: mic wav FILE | mic tone FREQ AMPLITUDE(0-1) SECONDS | mic silence SECONDS | mic none"},
        {"expect count //Coin many", "usage: expect count //NAME N"},
        {"expect field //Cat Animator 2", "usage: expect field PATH COMPONENT.FIELD VALUE"},
        {"dump everything", "usage: dump scene|prefs|log"},
        {"click //Nowhere", ""},  // what a line names in the game is found when it runs
        {"set pref Name \"Tom", "unterminated quote: a \" has no closing \""},
    };
    // Taken before the loop, so it also covers the bad lines that are really run there: a rejected
    // line must not advance a frame either.
    const long long frames = engine::Time::frameCount();
    for (const auto& c : cases) {
        engine::DriverResult r = Driver::Check(c.line);
        EXPECT_EQ(r.status, *c.error ? engine::DriverResult::Status::ScriptError : engine::DriverResult::Status::Ok)
            << c.line;
        EXPECT_EQ(r.message, c.error) << c.line;
        // The run gives the same verdict on its words.
        if (*c.error) {
            // Only rejected lines are run. Running the accepted ones would carry them out, and
            // "wait 86400" alone would play a whole day of game time.
            EXPECT_EQ(game.driver().RunLine(c.line).message, c.error) << c.line;
        }
    }
    // Reading ran nothing: no frame, no stored value, nothing for the microphone.
    EXPECT_EQ(engine::Time::frameCount(), frames);
    // The table holds a valid "set pref Coins 2147483647", so a check that carried out its line
    // would leave this key behind.
    EXPECT_FALSE(engine::PlayerPrefs::HasKey("Coins"));
    EXPECT_EQ(engine::MicrophoneFeed::queuedSeconds(), 0.0);
}
