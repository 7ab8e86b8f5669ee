// The driver's command table against docs/driver.md: every command a script can
// use is documented, every documented command exists, and anything else is a
// script error.
#include <gtest/gtest.h>

#include <fstream>
#include <set>
#include <sstream>
#include <string>

#include "engine/driver/Driver.h"
#include "tests/support/Game.h"

using engine::Driver;

namespace {
std::set<std::string> TableForms() {
    std::set<std::string> forms;
    for (const auto& e : Driver::CommandTable())
        for (const auto& f : Driver::CommandForms(e)) forms.insert(f);
    return forms;
}

// The `code` spans in the first column of the Commands table of docs/driver.md.
std::set<std::string> DocumentedForms() {
    std::ifstream in(std::string(CHATTY_SOURCE_DIR) + "/docs/driver.md");
    std::set<std::string> forms;
    std::string line;
    bool inCommands = false;
    while (std::getline(in, line)) {
        if (line.rfind("## ", 0) == 0) inCommands = line == "## Commands";
        if (!inCommands || line.rfind("| `", 0) != 0) continue;
        std::string cell = line.substr(2, line.find(" | ", 2) - 2);
        for (size_t open = cell.find('`'); open != std::string::npos; open = cell.find('`', open)) {
            size_t close = cell.find('`', open + 1);
            std::string form = cell.substr(open + 1, close - open - 1);
            for (size_t bar; (bar = form.find("\\|")) != std::string::npos;) form.erase(bar, 1);
            forms.insert(form);
            open = close + 1;
        }
    }
    return forms;
}
}  // namespace

TEST(DriverCommands, TheTableAndTheDocumentationListTheSameCommands) {
    std::set<std::string> table = TableForms(), docs = DocumentedForms();
    ASSERT_GT(docs.size(), 20u) << "the Commands table of docs/driver.md was not found";
    for (const auto& f : table) EXPECT_TRUE(docs.count(f)) << "not in docs/driver.md: " << f;
    for (const auto& f : docs) EXPECT_TRUE(table.count(f)) << "documented but not in the command table: " << f;
}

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
