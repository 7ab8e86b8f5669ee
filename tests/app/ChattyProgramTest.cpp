// The chatty program run headless with scripts: exit statuses and what it prints.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <set>
#include <sstream>
#include <string>
#include <sys/wait.h>

#include "engine/driver/Driver.h"
#include "tests/support/Game.h"

namespace {
struct ChattyRun {
    int status;
    std::string output;
};

// Runs a shell command and collects its exit status and output.
ChattyRun RunShell(const std::string& cmd) {
    ChattyRun r{-1, {}};
    if (FILE* p = popen(cmd.c_str(), "r")) {
        char buf[4096];
        size_t n;
        while ((n = fread(buf, 1, sizeof buf, p)) > 0) r.output.append(buf, n);
        int st = pclose(p);
        r.status = WIFEXITED(st) ? WEXITSTATUS(st) : -1;
    }
    return r;
}

// Runs chatty headless on `script` (written to a file) in a fresh data folder.
ChattyRun Chatty(const std::string& script, const std::string& extra = "") {
    std::string dir = testing::MakeTempDir();
    std::string path = dir + "/script.chatty";
    std::ofstream(path) << script;
    std::string cmd = std::string(CHATTY_BINARY) + " --headless --data-dir " + dir + "/data --script " + extra +
                      path + " 2>&1";
    ChattyRun r = RunShell(cmd);
    testing::RemoveDir(dir);
    return r;
}
}  // namespace

TEST(ChattyProgram, ExitStatusTellsHowTheScriptWent) {
    struct Case {
        const char* script;
        int status;
        const char* printed;
    } cases[] = {
        {"expect scene Logo\nwait 0.1\n", 0, ""},
        {"# comment\nwait 0.1\nexpect scene GameScene\n", 1, "line 3: expect scene GameScene\n  expected scene GameScene, found Logo"},
        {"wait 0.1\njump 3\n", 2, "line 2: jump 3\n  script error: unknown command: jump"},
        {"wait soon\n", 2, "script error: usage: wait SECONDS"},
        {"expect active //NoSuchThing true\n", 1, "found no such object"},
        {"set pref GameCoins 70\nexpect pref GameCoins 70\nexpect nopref Other\n", 0, ""},
    };
    for (const auto& c : cases) {
        ChattyRun r = Chatty(c.script);
        EXPECT_EQ(r.status, c.status) << c.script << r.output;
        EXPECT_NE(r.output.find(c.printed), std::string::npos) << r.output;
    }
}

TEST(ChattyProgram, LogLinesGoToStandardOutputAndPrefsSurviveTheRun) {
    std::string dir = testing::MakeTempDir();
    std::string script = dir + "/s.chatty";
    std::ofstream(script) << "set pref GameCoins 77\nwait 0.1\n";
    std::string cmd = std::string(CHATTY_BINARY) + " --headless --data-dir " + dir + " --script " + script + " > /dev/null";
    ASSERT_EQ(std::system(cmd.c_str()), 0);
    std::ofstream(script) << "expect pref GameCoins 77\nexpect log MobileAdsManager initialized\n";
    EXPECT_EQ(std::system(cmd.c_str()), 0);
    testing::RemoveDir(dir);
}

TEST(ChattyProgram, AScriptOnStandardInputIsAnsweredLineByLine) {
    std::string dir = testing::MakeTempDir();
    std::string cmd = "printf 'wait 0.1\\nexpect scene Logo\\ndump prefs\\nexpect scene Main\\nwait 1\\n' | " +
                      std::string(CHATTY_BINARY) + " --headless --data-dir " + dir + " --script - 2>&1";
    auto [status, out] = RunShell(cmd);
    EXPECT_EQ(status, 1) << out;
    EXPECT_NE(out.find("ok 1\nok 2\nok 3\nline 4: expect scene Main"), std::string::npos) << out;
    EXPECT_EQ(out.find("ok 5"), std::string::npos) << out;  // nothing runs after a failed expectation
    testing::RemoveDir(dir);
}

TEST(ChattyProgram, HelpListsEveryScriptCommandOfTheDriversTable) {
    auto [status, out] = RunShell(std::string(CHATTY_BINARY) + " --help");
    EXPECT_EQ(status, 0);
    std::set<std::string> listed;
    std::istringstream lines(out.substr(out.find("Script commands")));
    std::string line;
    std::getline(lines, line);
    while (std::getline(lines, line))
        if (line.rfind("  ", 0) == 0) listed.insert(line.substr(2));
    std::set<std::string> table;
    for (const auto& e : engine::Driver::CommandTable())
        for (const auto& f : engine::Driver::CommandForms(e)) table.insert(f);
    EXPECT_EQ(listed, table) << out;
}

TEST(ChattyProgram, AnAssetsFolderThatIsNotThereStopsTheStart) {
    std::string dir = testing::MakeTempDir();
    auto run = [&](const std::string& assets) {
        return RunShell("echo 'expect scene Logo' | " + std::string(CHATTY_BINARY) + " --headless --data-dir " + dir +
                   " --assets " + assets + " --script - 2>&1");
    };
    ChattyRun missing = run("/no/such/assets/folder");
    EXPECT_EQ(missing.status, 2) << missing.output;
    EXPECT_NE(missing.output.find("chatty: assets folder not found: /no/such/assets/folder"), std::string::npos)
        << missing.output;
    EXPECT_EQ(missing.output.find("ok 1"), std::string::npos) << missing.output;  // nothing ran
    ChattyRun present = run(std::string(CHATTY_SOURCE_DIR) + "/assets");
    EXPECT_EQ(present.status, 0) << present.output;
    testing::RemoveDir(dir);
}

TEST(ChattyProgram, FreshDataRemovesOnlyTheGamesOwnFilesAndABadDataFolderStopsTheStart) {
    std::string dir = testing::MakeTempDir();
    const std::string data = dir + "/data";
    auto run = [&](const std::string& dataDir, const std::string& script, const std::string& fresh = "--fresh-data") {
        return RunShell("echo '" + script + "' | " + std::string(CHATTY_BINARY) + " --headless " + fresh +
                        " --data-dir " + dataDir + " --script - 2>&1");
    };
    ChattyRun first = run(data, "set pref GameCoins 70");
    ASSERT_EQ(first.status, 0) << first.output;
    std::ofstream(data + "/notes.txt") << "the parent's own file";
    ChattyRun second = run(data, "expect nopref GameCoins");  // the store was removed
    EXPECT_EQ(second.status, 0) << second.output;
    std::ifstream notes(data + "/notes.txt");
    std::string kept;
    std::getline(notes, kept);
    EXPECT_EQ(kept, "the parent's own file");

    std::ofstream(dir + "/afile") << "x";  // a data folder whose parent is a file cannot be made
    ChattyRun bad = run(dir + "/afile/data", "wait 0.1", "");
    EXPECT_EQ(bad.status, 2) << bad.output;
    EXPECT_NE(bad.output.find("chatty: the data folder cannot be created"), std::string::npos) << bad.output;
    testing::RemoveDir(dir);
}
