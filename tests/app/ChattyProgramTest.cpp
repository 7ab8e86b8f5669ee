// The chatty program run headless with scripts: exit statuses and what it prints.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <set>
#include <sstream>
#include <string>
#include <sys/wait.h>

#include "engine/driver/Driver.h"
#include "tests/support/Game.h"
#include "tests/support/TestHttpServer.h"

#include <nlohmann/json.hpp>

namespace {
// The status is the exit code, or -1 when the command could not be started or its shell did not
// exit normally. The output holds only what reaches the pipe, so callers that want the error
// stream as well add 2>&1 to the command.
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
        // Close only after the loop has read to the end: a command still writing would otherwise
        // lose its reader, and its status would tell of that instead of its own result.
        int st = pclose(p);
        r.status = WIFEXITED(st) ? WEXITSTATUS(st) : -1;
    }
    return r;
}

// Runs chatty headless on `script` (written to a file) in a fresh data folder.
ChattyRun Chatty(const std::string& script, const std::string& extra = "") {
    // The script and the data live under one temporary folder, so no run sees the preferences of
    // another. It can be removed as soon as RunShell returns, since the program has ended by then.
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
    // The stream is a temporary that closes at the end of the statement, so the script is complete
    // on disk before the program opens it.
    std::ofstream(script) << "set pref GameCoins 77\nwait 0.1\n";
    std::string cmd = std::string(CHATTY_BINARY) + " --headless --data-dir " + dir + " --script " + script + " > /dev/null";
    ASSERT_EQ(std::system(cmd.c_str()), 0);
    // The second run uses the same command on the same data folder, with only the script replaced.
    // The 77 can therefore come only from the store the first run left behind.
    std::ofstream(script) << "expect pref GameCoins 77\nexpect log MobileAdsManager initialized\n";
    EXPECT_EQ(std::system(cmd.c_str()), 0);
    testing::RemoveDir(dir);
}

TEST(ChattyProgram, AScriptOnStandardInputIsAnsweredLineByLine) {
    std::string dir = testing::MakeTempDir();
    // The doubled backslashes reach the shell's printf as \n, which makes five script lines. The
    // status of a pipeline is that of its last command, here the program's.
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
    // Reading starts at the heading and goes on to the end of the help, so any line below it that
    // is indented by two spaces counts as a command. If the heading is missing, substr throws and
    // the test fails there.
    std::istringstream lines(out.substr(out.find("Script commands")));
    std::string line;
    std::getline(lines, line);
    while (std::getline(lines, line))
        if (line.rfind("  ", 0) == 0) listed.insert(line.substr(2));
    std::set<std::string> table;
    // One table entry can have several forms, each with its own help line. Comparing sets leaves
    // the order free but catches a form that only one side has.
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
    // Status 2 alone could also come from a script error, so the message and the missing "ok 1"
    // are checked too: the start must stop before the first script line.
    ChattyRun missing = run("/no/such/assets/folder");
    EXPECT_EQ(missing.status, 2) << missing.output;
    EXPECT_NE(missing.output.find("chatty: assets folder not found: /no/such/assets/folder"), std::string::npos)
        << missing.output;
    EXPECT_EQ(missing.output.find("ok 1"), std::string::npos) << missing.output;  // nothing ran
    // The same command with the real folder must pass, which shows that the folder was what
    // stopped the first run.
    ChattyRun present = run(std::string(CHATTY_SOURCE_DIR) + "/assets");
    EXPECT_EQ(present.status, 0) << present.output;
    testing::RemoveDir(dir);
}

TEST(ChattyProgram, FreshDataRemovesOnlyTheGamesOwnFilesAndABadDataFolderStopsTheStart) {
    std::string dir = testing::MakeTempDir();
    const std::string data = dir + "/data";
    // The script goes to echo inside single quotes, so it must not contain one itself. Passing ""
    // for the last argument leaves --fresh-data out.
    auto run = [&](const std::string& dataDir, const std::string& script, const std::string& fresh = "--fresh-data") {
        return RunShell("echo '" + script + "' | " + std::string(CHATTY_BINARY) + " --headless " + fresh +
                        " --data-dir " + dataDir + " --script - 2>&1");
    };
    ChattyRun first = run(data, "set pref GameCoins 70");
    // This has to hold before the test goes on: the first run makes the data folder, and the note
    // below could not be written without it, as a file stream creates no folders.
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

TEST(ChattyProgram, EveryMistakeInTheOptionsStopsWithOneLineSayingWhatIsValid) {
    std::string dir = testing::MakeTempDir();
    // Opening and closing the stream is enough to leave a file of no bytes, for the "is empty"
    // case.
    std::ofstream(dir + "/empty.chatty");
    // Many rows sit just past a limit or are well formed but impossible: 18446744073709551616 is
    // one more than the largest 64-bit number, and February has no 31st. The last row shows that a
    // valid --monkey does not hide a bad --app.
    struct Case {
        std::string options;
        const char* said;
    } cases[] = {
        {"--bogus", "unknown option --bogus"},
        {"--size 0x0", "bad --size 0x0 (want WxH, each side 64 to 8192"},
        {"--size 100000x100000", "bad --size 100000x100000"},
        {"--size 800x600x", "bad --size"},
        {"--frame-time 0", "bad --frame-time 0 (want seconds from 0.001 to 1)"},
        {"--frame-time -0.5", "bad --frame-time"},
        {"--frame-time 2", "bad --frame-time"},
        {"--seed -5", "bad --seed -5 (want a whole number from 0 to 18446744073709551615)"},
        {"--seed ten", "bad --seed ten"},
        {"--seed 18446744073709551616", "bad --seed"},
        {"--clock tomorrow", "bad --clock tomorrow (want YYYY-MM-DDTHH:MM:SS"},
        {"--clock 2026-02-31T10:00:00", "bad --clock"},
        {"--clock 2026-12-24T25:00:00", "bad --clock"},
        {"--fresh-data", "--fresh-data needs --data-dir DIR"},
        {"--script /no/such/script.chatty", "the script /no/such/script.chatty does not exist"},
        {"--script " + dir, "is not a file"},
        {"--script " + dir + "/empty.chatty", "is empty"},
        {"--scene Nowhere", "unknown scene: Nowhere (the scenes of pets: Logo, Main,"},
        {"--app nope", "unknown app: nope (the apps: animals,"},
        {"--seed", "--seed needs a value"},
        {"--pipes-storage json", "bad value for --pipes-storage: json"},
        {"--monkey 0", "bad --monkey 0"},
        {"--monkey 10 --app nope", "unknown app: nope (the apps: animals,"},
    };
    // The order of the redirections matters: 2>&1 first ties the error stream to the pipe, and
    // only then does standard output go to the file. The other way round, both would end up in the
    // file. The input is /dev/null, so a run that starts after all does not wait for a script.
    for (const auto& c : cases) {
        // The line goes to standard error; nothing goes to standard output.
        ChattyRun r = RunShell(std::string(CHATTY_BINARY) + " --headless " + c.options + " 2>&1 >" + dir +
                               "/stdout </dev/null");
        EXPECT_EQ(r.status, 2) << c.options << "\n" << r.output;
        // rfind from position 0 can match only at the very start, so nothing may come before the
        // prefix. With the count of one newline below, the whole output is a single line.
        EXPECT_EQ(r.output.rfind("chatty: ", 0), 0u) << c.options << "\n" << r.output;
        EXPECT_NE(r.output.find(c.said), std::string::npos) << c.options << "\n" << r.output;
        EXPECT_EQ(std::count(r.output.begin(), r.output.end(), '\n'), 1) << c.options << "\n" << r.output;
        std::ifstream out(dir + "/stdout");
        EXPECT_EQ(std::string(std::istreambuf_iterator<char>(out), {}), "") << c.options;
    }
    testing::RemoveDir(dir);
}

TEST(ChattyProgram, ScriptMistakesAreScriptErrorsWithTheirLine) {
    const std::string source = CHATTY_SOURCE_DIR;
    // The values lie far outside their ranges, to show that they are refused rather than cut to
    // fit: 4294967296 is 2 to the 32nd, and 1e300 is beyond the largest float, about 3.4e38. The
    // limit on frames, 5184000, is the 86400 seconds of wait at 60 frames each.
    struct Case {
        std::string script;
        std::string said;
    } cases[] = {
        {"wait 0.1\nexpect text //Title \"Hello\n", "line 2: expect text //Title \"Hello\n  script error: unterminated quote"},
        {"wait 40000000\nexpect scene Logo\n", "line 1: wait 40000000\n  script error: usage: wait SECONDS (0 to 86400)"},
        {"frames -1\n", "script error: usage: frames N (0 to 5184000)"},
        {"frames 99999999999999999999\n", "script error: usage: frames N"},
        {"set pref GameCoins 4294967296\n", "script error: set pref GameCoins: 4294967296 is outside the stored integers"},
        {"set pref Volume 1e300\n", "script error: set pref Volume: 1e300 is outside the stored numbers"},
        {"swipe 0 0 10 10 1e12\n", "script error: usage: swipe X1 Y1 X2 Y2 SECONDS (0 to 60)"},
        {"click //Nothing\n", "script error: click //Nothing: no such object ("},
        // What the microphone is to hear must be a whole sound file.
        {"mic wav " + source + "/assets\n", "line 1: mic wav " + source + "/assets\n  script error: mic wav: '" +
                                                 source + "/assets' is not a file\n"},
        {"mic wav /no/such/sound.wav\n", "script error: mic wav: cannot open '/no/such/sound.wav': no such file\n"},
        {"mic wav " + source + "/README.md\n", "script error: mic wav: '" + source + "/README.md': not a RIFF/WAVE file\n"},
    };
    for (const auto& c : cases) {
        ChattyRun r = Chatty(c.script);
        EXPECT_EQ(r.status, 2) << c.script << r.output;
        EXPECT_NE(r.output.find(c.said), std::string::npos) << r.output;
        // One script error, the last thing said: the run stopped there, whole.
        size_t error = r.output.find("  script error: ");
        // The words "script error" begin two characters into the match, so a search from error + 3
        // skips this one and finds only a second.
        EXPECT_EQ(r.output.find("script error", error + 3), std::string::npos) << r.output;
        // The first newline after the error must be the last character of the output, so the
        // message is one line and nothing follows it.
        EXPECT_EQ(r.output.find('\n', error), r.output.size() - 1) << r.output;
    }
}

TEST(ChattyProgram, AClickOnAMissingObjectSuggestsTheNameOrTheButtonOfThatCaption) {
    // The home has its buttons named after their operations; a script writer types what they see.
    std::string toHome = "wait 12\nexpect scene GameScene\n";
    struct Case {
        std::string click;
        const char* suggested;
    } cases[] = {
        {"click //smallgames\n", "(did you mean //SmallGames?)"},                      // another case
        {"click //Photo\n", "(did you mean //CaptureRenderTexture, the button \"Photo\"?)"},  // its caption
        {"click //Elephant\n", "(the active buttons: "},  // nothing like it: what there is to press
    };
    for (const auto& c : cases) {
        ChattyRun r = Chatty(toHome + c.click);
        // A click on something missing is a script error, status 2, while an expectation about a
        // missing object only fails, with status 1.
        EXPECT_EQ(r.status, 2) << r.output;
        EXPECT_NE(r.output.find(c.suggested), std::string::npos) << r.output;
    }
}

TEST(ChattyProgram, ASlowServersCatalogueHasArrivedWhenTheScriptsWaitIsOver) {
    // The server answers after half a second of real time; the script's simulated seconds
    // would be over long before that unless the frames wait for the download.
    testing::TestHttpServer server;
    // The icon's name becomes the last part of the address it is fetched from, which is why
    // "/image/puppy" is looked for among the requests below.
    nlohmann::json doc = {{"Version", 4}, {"games", {{{"name", "Puppy Talk"}, {"pkg", "com.chatty.puppy"}, {"icon", "puppy"}}}}};
    server.Set("/adsMore.json", testing::TestHttpServer::Reply{200, doc.dump(), 0.5});
    std::string dir = testing::MakeTempDir();
    std::ofstream(dir + "/s.chatty") << "wait 12\nexpect scene GameScene\nwait 0.2\n";
    ChattyRun r = RunShell(std::string(CHATTY_BINARY) + " --headless --data-dir " + dir + "/data --catalog-url " +
                           server.Url("/adsMore.json") + " --image-server " + server.Url() + " --script " + dir +
                           "/s.chatty 2>&1");
    EXPECT_EQ(r.status, 0) << r.output;
    // The stored file is read after the program has ended, so it shows what was really saved, not
    // just what was downloaded.
    std::ifstream stored(dir + "/data/adsMore.json");
    std::string text((std::istreambuf_iterator<char>(stored)), {});
    EXPECT_NE(text.find("com.chatty.puppy"), std::string::npos) << r.output;
    auto asked = server.Requests();
    EXPECT_NE(std::find(asked.begin(), asked.end(), "/image/puppy"), asked.end()) << r.output;  // and its icon after it

    // With no address configured nothing is tried, and the run says so once.
    ChattyRun none = Chatty("wait 12\nexpect scene GameScene\nwait 1\n");
    EXPECT_EQ(none.status, 0) << none.output;
    size_t said = none.output.find("no catalogue address is configured");
    EXPECT_NE(said, std::string::npos) << none.output;
    // The search starts one past the first find, so it meets only a repeated message. The check
    // after it shows that no download was tried and failed.
    EXPECT_EQ(none.output.find("no catalogue address is configured", said + 1), std::string::npos) << none.output;
    EXPECT_EQ(none.output.find("WWW error"), std::string::npos) << none.output;
    testing::RemoveDir(dir);
}

TEST(ChattyProgram, WithTheMicrophoneTurnedOffTheCharacterNeverRepeats) {
    const std::string script = "wait 12\nexpect scene GameScene\nmic tone 440 0.8 2\nwait 4\n"
                               "expect field * RepeatStateMachine.recorded 0\n";
    std::string dir = testing::MakeTempDir();
    std::ofstream(dir + "/s.chatty") << script;
    auto run = [&](const std::string& option) {
        return RunShell(std::string(CHATTY_BINARY) + " --headless " + option + " --data-dir " + dir + "/data --script " +
                        dir + "/s.chatty 2>&1");
    };
    // This run comes first as a control: the same script must fail while the microphone is on.
    // Without it, the pass below would prove nothing, since a tone that is never heard also leaves
    // recorded at 0.
    EXPECT_EQ(run("").status, 1);  // it heard the tone and repeated it
    ChattyRun off = run("--no-microphone");
    EXPECT_EQ(off.status, 0) << off.output;
    testing::RemoveDir(dir);
}
