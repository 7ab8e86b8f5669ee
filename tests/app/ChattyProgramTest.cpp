// The chatty program run headless with scripts: exit statuses and what it prints.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>
#include <sys/wait.h>

#include "tests/support/Game.h"

namespace {
struct ChattyRun {
    int status;
    std::string output;
};

// Runs chatty headless on `script` (written to a file) in a fresh data folder.
ChattyRun Chatty(const std::string& script, const std::string& extra = "") {
    std::string dir = testing::MakeTempDir();
    std::string path = dir + "/script.chatty";
    std::ofstream(path) << script;
    std::string cmd = std::string(CHATTY_BINARY) + " --headless --data-dir " + dir + "/data --script " + extra +
                      path + " 2>&1";
    ChattyRun r{-1, {}};
    if (FILE* p = popen(cmd.c_str(), "r")) {
        char buf[4096];
        size_t n;
        while ((n = fread(buf, 1, sizeof buf, p)) > 0) r.output.append(buf, n);
        int st = pclose(p);
        r.status = WIFEXITED(st) ? WEXITSTATUS(st) : -1;
    }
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
    std::string out;
    int status = -1;
    if (FILE* p = popen(cmd.c_str(), "r")) {
        char buf[4096];
        size_t n;
        while ((n = fread(buf, 1, sizeof buf, p)) > 0) out.append(buf, n);
        int st = pclose(p);
        status = WIFEXITED(st) ? WEXITSTATUS(st) : -1;
    }
    EXPECT_EQ(status, 1) << out;
    EXPECT_NE(out.find("ok 1\nok 2\nok 3\nline 4: expect scene Main"), std::string::npos) << out;
    EXPECT_EQ(out.find("ok 5"), std::string::npos) << out;  // nothing runs after a failed expectation
    testing::RemoveDir(dir);
}
