// Saves that survive a kill: the chatty program writes preferences from a script on its
// standard input (coins through play, and other keys) and is killed with SIGKILL at random
// moments, start-up included, many times over the same data folder. After every kill the
// store must open, pass SQLite's integrity check, and hold every value the program had
// reported as written (the "ok N" it prints once line N has run).
#include <gtest/gtest.h>
#include <poll.h>
#include <signal.h>
#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <iostream>
#include <map>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include "tests/support/Game.h"

namespace {

struct Write {
    std::string key, value;
};

// One run of the program, killed `killAfter` from its start; the numbers of the lines it
// acknowledged before it died.
std::vector<int> RunAndKill(const std::string& dir, const std::string& script, std::chrono::microseconds killAfter,
                            std::string& text) {
    int in[2], out[2];
    if (pipe(in) != 0 || pipe(out) != 0) return {};
    pid_t pid = fork();
    if (pid == 0) {
        dup2(in[0], 0);
        dup2(out[1], 1);
        dup2(out[1], 2);
        close(in[1]);
        close(out[0]);
        execl(CHATTY_BINARY, CHATTY_BINARY, "--headless", "--data-dir", dir.c_str(), "--script", "-", "--seed", "5",
              "--catalog-url", "http://127.0.0.1:9/adsMore.json", "--image-server", "http://127.0.0.1:9",
              static_cast<char*>(nullptr));
        _exit(127);
    }
    close(in[0]);
    close(out[1]);
    // The script goes in from a thread of its own, so a full pipe never stalls the reading.
    std::thread writer([fd = in[1], &script] {
        signal(SIGPIPE, SIG_IGN);
        size_t done = 0;
        while (done < script.size()) {
            ssize_t n = ::write(fd, script.data() + done, script.size() - done);
            if (n <= 0) break;
            done += size_t(n);
        }
    });
    text.clear();
    auto readSome = [&](int timeoutMs) {
        pollfd p{out[0], POLLIN, 0};
        if (poll(&p, 1, timeoutMs) <= 0) return false;
        char buf[8192];
        ssize_t n = ::read(out[0], buf, sizeof buf);
        if (n <= 0) return false;
        text.append(buf, size_t(n));
        return true;
    };
    // The kill's moment counts from the first acknowledged line, so a slow start (a
    // sanitizer build, a busy machine) still leaves writes to kill in the middle of.
    auto startBy = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    while (text.find("ok 1\n") == std::string::npos && std::chrono::steady_clock::now() < startBy) readSome(50);
    auto deadline = std::chrono::steady_clock::now() + killAfter;
    while (std::chrono::steady_clock::now() < deadline) {
        auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
        readSome(int(std::max<long>(0, left.count())));
    }
    kill(pid, SIGKILL);
    while (readSome(2000)) {
    }
    int status = 0;
    waitpid(pid, &status, 0);
    close(in[1]);  // ends the writer, whose reader is gone
    writer.join();
    close(out[0]);
    std::vector<int> acknowledged;
    for (size_t pos = 0; (pos = text.find("ok ", pos)) != std::string::npos; pos += 3)
        if (pos == 0 || text[pos - 1] == '\n') acknowledged.push_back(std::atoi(text.c_str() + pos + 3));
    return acknowledged;
}

TEST(SavesSurviveAKill, EveryAcknowledgedValueIsThereAfterEachKill) {
    const std::string dir = testing::MakeTempDir();
    std::mt19937 random(20260310);
    std::map<std::string, std::string> expected;
    int kills = 0, acknowledgedWrites = 0;
    auto started = std::chrono::steady_clock::now();
    for (int round = 0; round < 60 && std::chrono::steady_clock::now() - started < std::chrono::seconds(25); ++round) {
        // Line N of the script, with the write it makes (none for a wait).
        std::vector<Write> writes(1);
        std::string script;
        for (int i = 1; i <= 3000; ++i) {
            if (i % 40 == 0) {
                script += "wait 0.05\n";  // the game runs a few frames between the writes
                writes.push_back({});
                continue;
            }
            Write w = i % 3 == 0 ? Write{"GameCoins", std::to_string(round * 10000 + i)}
                                 : Write{"Key" + std::to_string(int(random() % 64)),
                                         i % 2 ? std::to_string(round * 10000 + i) : "text " + std::to_string(i)};
            script += "set pref " + w.key + " \"" + w.value + "\"\n";
            writes.push_back(w);
        }
        auto killAfter = std::chrono::microseconds(random() % 120000);
        std::string printed;
        std::vector<int> acknowledged = RunAndKill(dir, script, killAfter, printed);
        ++kills;
        int last = 0;
        for (int line : acknowledged) {
            ASSERT_EQ(line, last + 1);
            last = line;
            ASSERT_LT(size_t(line), writes.size());
            if (writes[size_t(line)].key.empty()) continue;
            expected[writes[size_t(line)].key] = writes[size_t(line)].value;
            ++acknowledgedWrites;
        }
        // The line running at the kill may have been saved before its "ok" was printed: its value
        // (and only a value written after the acknowledged one) may stand in the store instead.
        std::map<std::string, std::string> inFlight;
        if (size_t(last + 1) < writes.size() && !writes[size_t(last + 1)].key.empty())
            inFlight[writes[size_t(last + 1)].key] = writes[size_t(last + 1)].value;

        // The store as the next start finds it.
        sqlite3* db = nullptr;
        std::string path = dir + "/prefs.db";
        if (expected.empty() && access(path.c_str(), F_OK) != 0) continue;  // killed before it was made
        ASSERT_EQ(sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READWRITE, nullptr), SQLITE_OK)
            << "round " << round << ": " << sqlite3_errmsg(db);
        sqlite3_stmt* stmt = nullptr;
        ASSERT_EQ(sqlite3_prepare_v2(db, "PRAGMA integrity_check", -1, &stmt, nullptr), SQLITE_OK);
        ASSERT_EQ(sqlite3_step(stmt), SQLITE_ROW);
        EXPECT_STREQ(reinterpret_cast<const char*>(sqlite3_column_text(stmt, 0)), "ok") << "round " << round;
        sqlite3_finalize(stmt);
        if (sqlite3_prepare_v2(db, "SELECT CAST(value AS TEXT) FROM prefs WHERE key = ?1", -1, &stmt, nullptr) !=
            SQLITE_OK) {
            EXPECT_TRUE(expected.empty()) << "round " << round << ": " << sqlite3_errmsg(db);
            sqlite3_close(db);  // killed before the table was made
            continue;
        }
        for (const auto& [key, value] : inFlight)
            if (!expected.count(key)) expected[key] = "(gone)";  // never acknowledged: may be absent
        for (auto& [key, value] : expected) {
            sqlite3_bind_text(stmt, 1, key.c_str(), -1, SQLITE_TRANSIENT);
            bool there = sqlite3_step(stmt) == SQLITE_ROW;
            std::string stored = there ? reinterpret_cast<const char*>(sqlite3_column_text(stmt, 0)) : "(gone)";
            sqlite3_reset(stmt);
            auto flight = inFlight.find(key);
            if (flight != inFlight.end() && stored == flight->second) {
                value = stored;
                continue;
            }
            EXPECT_EQ(stored, value) << "round " << round << ", key " << key;
        }
        std::erase_if(expected, [](const auto& kv) { return kv.second == "(gone)"; });
        sqlite3_finalize(stmt);
        sqlite3_close(db);
        if (HasFailure()) {
            std::cout << "round " << round << " printed:\n" << printed.substr(0, 3000) << "\n";
            break;
        }
    }
    std::cout << kills << " kills, " << acknowledgedWrites << " acknowledged writes\n";
    EXPECT_GE(kills, 10);  // a slow machine (a sanitizer build on two cores) starts fewer rounds in its time
    EXPECT_GT(acknowledgedWrites, 1000) << "the kills came too early to test anything";
    testing::RemoveDir(dir);
}

}  // namespace
