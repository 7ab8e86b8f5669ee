// Saves that survive a kill: the chatty program plays from a script on its standard input
// and is killed with SIGKILL at random moments, many times over the same data folder. Each
// round starts in the park on a new day and hour, walks the cat over its two coins (coins
// earned through play), goes home, where the catalogue "adsMore.json" of a higher version and
// its icons come from a local server, takes photos, and writes other preferences line by line.
// Most kills land 0 to 2 ms after the answer to a line drawn at random from the whole script,
// so they fall anywhere in that play however fast the machine runs it; one round in four is
// killed 0 to 30 ms after the program starts, in its start-up (opening the store included; the
// first answer takes about 30 ms on a desktop, far longer under the sanitizers): at least one of
// them must land before the first answer. After every kill the store must open, pass SQLite's integrity check and
// hold every value the program had reported as written (the "ok N" it prints once line N has
// run), and each data file must be a whole one: the catalogue one that was served, every icon
// one that was served, every photo a PNG that decodes, every photo it reported saved there.
#include <gtest/gtest.h>
#include <poll.h>
#include <signal.h>
#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <iterator>
#include <map>
#include <random>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include "engine/data/Png.h"
#include "engine/render/Image.h"
#include "tests/support/Game.h"
#include "tests/support/TestHttpServer.h"

#include <nlohmann/json.hpp>

namespace {

namespace fs = std::filesystem;

struct Write {
    std::string key, value;
};

// One run of the program with `options`, killed `killAfter` after it acknowledged line
// `killLine` (0: after its start); what it printed.
std::string RunAndKill(const std::vector<std::string>& options, const std::string& script, int killLine,
                       std::chrono::microseconds killAfter) {
    int in[2], out[2];
    if (pipe(in) != 0 || pipe(out) != 0) return {};
    std::vector<char*> argv{const_cast<char*>(CHATTY_BINARY)};
    for (const std::string& o : options) argv.push_back(const_cast<char*>(o.c_str()));
    argv.push_back(nullptr);
    pid_t pid = fork();
    if (pid == 0) {
        dup2(in[0], 0);
        dup2(out[1], 1);
        dup2(out[1], 2);
        close(in[1]);
        close(out[0]);
        execv(CHATTY_BINARY, argv.data());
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
    std::string text;
    auto readSome = [&](int timeoutMs) {
        pollfd p{out[0], POLLIN, 0};
        if (poll(&p, 1, timeoutMs) <= 0) return false;
        char buf[8192];
        ssize_t n = ::read(out[0], buf, sizeof buf);
        if (n <= 0) return false;
        text.append(buf, size_t(n));
        return true;
    };
    // The kill's moment counts from an acknowledged line, so that kills land all over the
    // script however fast the machine plays it (a sanitizer build on two cores is slow).
    if (killLine > 0) {
        const std::string answer = "ok " + std::to_string(killLine) + "\n";
        auto startBy = std::chrono::steady_clock::now() + std::chrono::seconds(20);
        while (std::chrono::steady_clock::now() < startBy) {
            size_t at = text.find(answer);
            if (at != std::string::npos && (at == 0 || text[at - 1] == '\n')) break;
            readSome(50);
        }
    }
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
    return text;
}

// The numbers N of the "ok N" lines in `text`.
std::vector<int> Acknowledged(const std::string& text) {
    std::vector<int> lines;
    for (size_t pos = 0; (pos = text.find("ok ", pos)) != std::string::npos; pos += 3)
        if (pos == 0 || text[pos - 1] == '\n') lines.push_back(std::atoi(text.c_str() + pos + 3));
    return lines;
}

// The paths of the "ScreenShot saved: PATH" lines in `text`.
std::vector<std::string> SavedPhotos(const std::string& text) {
    const std::string said = "ScreenShot saved: ";
    std::vector<std::string> paths;
    for (size_t pos = 0; (pos = text.find(said, pos)) != std::string::npos;) {
        pos += said.size();
        paths.push_back(text.substr(pos, text.find('\n', pos) - pos));
    }
    return paths;
}

std::string ReadFile(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

bool WholePng(const std::string& bytes) {
    engine::Image image;
    return engine::DecodePng(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size(), image, nullptr);
}

const char* const kIcons[] = {"puppy", "kitten", "panda"};

std::string Catalogue(int version) {
    nlohmann::json doc = {{"Version", version}, {"games", nlohmann::json::array()}};
    for (const char* icon : kIcons)
        doc["games"].push_back({{"name", std::string(icon) + " talk"}, {"pkg", std::string("com.chatty.") + icon}, {"icon", icon}});
    return doc.dump();
}

std::string Icon(int shade) {
    auto bytes = engine::EncodePng(engine::Image::Filled(8, 8, {std::uint8_t(shade), 90, 30, 255}));
    return std::string(bytes.begin(), bytes.end());
}

// The stored preferences as text, key by key.
struct Store {
    std::map<std::string, std::string> values;
    std::string problem;  // why the store does not pass, or ""
};

Store ReadStore(const std::string& path) {
    Store s;
    sqlite3* db = nullptr;
    if (sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READWRITE, nullptr) != SQLITE_OK) {
        s.problem = std::string("cannot open: ") + sqlite3_errmsg(db);
        sqlite3_close(db);
        return s;
    }
    sqlite3_stmt* stmt = nullptr;
    if (sqlite3_prepare_v2(db, "PRAGMA integrity_check", -1, &stmt, nullptr) != SQLITE_OK ||
        sqlite3_step(stmt) != SQLITE_ROW)
        s.problem = std::string("no integrity check: ") + sqlite3_errmsg(db);
    else if (std::string said = reinterpret_cast<const char*>(sqlite3_column_text(stmt, 0)); said != "ok")
        s.problem = "integrity check: " + said;
    sqlite3_finalize(stmt);
    // No table yet: killed before the store was first written.
    if (s.problem.empty() &&
        sqlite3_prepare_v2(db, "SELECT key, CAST(value AS TEXT) FROM prefs", -1, &stmt, nullptr) == SQLITE_OK) {
        while (sqlite3_step(stmt) == SQLITE_ROW)
            s.values[reinterpret_cast<const char*>(sqlite3_column_text(stmt, 0))] =
                reinterpret_cast<const char*>(sqlite3_column_text(stmt, 1));
        sqlite3_finalize(stmt);
    }
    sqlite3_close(db);
    return s;
}

TEST(SavesSurviveAKill, EveryAcknowledgedValueAndWholeDataFilesAreThereAfterEachKill) {
    const std::string dir = testing::MakeTempDir();
    testing::TestHttpServer server;
    std::mt19937 random(20260310);
    std::map<std::string, std::string> expected;  // the set pref keys acknowledged so far
    std::set<std::string> catalogues, icons;      // every file the server has given
    std::set<std::string> photosChecked;
    int coins = 50;  // the balance as the store holds it (none stored: the default)
    int kills = 0, startKills = 0, acknowledgedWrites = 0, coinRounds = 0, catalogueRounds = 0, photos = 0;
    auto started = std::chrono::steady_clock::now();
    for (int round = 0; round < 60 && std::chrono::steady_clock::now() - started < std::chrono::seconds(25); ++round) {
        // A new day (the catalogue's daily check asks again) and a new hour (the coins are back).
        char clock[32];
        std::snprintf(clock, sizeof clock, "2026-%02d-%02dT%02d:15:00", 1 + round / 28, 1 + round % 28, round % 24);
        const std::string catalogue = Catalogue(round + 1);
        const std::string icon = Icon(round % 250);
        server.Set("/adsMore.json", catalogue);
        for (const char* name : kIcons) server.Set(std::string("/image/") + name, icon);
        catalogues.insert(catalogue);
        icons.insert(icon);

        // Line N of the script, with the preference write it makes (none for the others).
        std::vector<Write> writes(1);
        std::string script;
        auto line = [&](const std::string& text, Write w = {}) {
            script += text + "\n";
            writes.push_back(std::move(w));
            return int(writes.size()) - 1;
        };
        // The park: the cat walks over both coins, 20 each.
        line("stick 0 1");
        line("wait 0.5");
        line("stick 0 0");
        const int coinsLine = line("expect pref GameCoins " + std::to_string(coins + 40));
        // Home: the page downloads the catalogue and its icons as it starts.
        line("key back");
        line("wait 3");
        line("expect scene GameScene");
        const int catalogueLine = line("wait 1");
        for (int i = 1; i <= 1500; ++i) {
            if (i % 300 == 0) {
                line("click //CaptureRenderTexture");
                line("click //SaveScreenShot");
            } else if (i % 40 == 0) {
                line("wait 0.05");  // the game runs a few frames between the writes
            } else {
                Write w{"Key" + std::to_string(int(random() % 64)),
                        i % 2 ? std::to_string(round * 10000 + i) : "text " + std::to_string(i)};
                line("set pref " + w.key + " \"" + w.value + "\"", w);
            }
        }

        // One round in four cuts the start; the others a moment after a line anywhere in the script.
        const bool duringStart = round % 4 == 1;
        const int killLine = duringStart ? 0 : 1 + int(random() % (writes.size() - 1));
        auto killAfter = std::chrono::microseconds(random() % (duringStart ? 30000 : 2000));
        const std::vector<std::string> options = {
            "--headless", "--data-dir", dir, "--script", "-", "--seed", "5", "--scene", "WalkScene", "--size",
            "320x240", "--clock", clock, "--catalog-url", server.Url("/adsMore.json"), "--image-server", server.Url()};
        const std::string printed = RunAndKill(options, script, killLine, killAfter);
        ++kills;
        ASSERT_EQ(printed.find("\n  expected "), std::string::npos) << "round " << round << " went astray:\n" << printed;
        ASSERT_EQ(printed.find("script error"), std::string::npos) << "round " << round << ":\n" << printed;
        std::vector<int> acknowledged = Acknowledged(printed);
        if (duringStart && acknowledged.empty()) ++startKills;
        int last = 0;
        for (int n : acknowledged) {
            ASSERT_EQ(n, last + 1);
            last = n;
            ASSERT_LT(size_t(n), writes.size());
            if (writes[size_t(n)].key.empty()) continue;
            expected[writes[size_t(n)].key] = writes[size_t(n)].value;
            ++acknowledgedWrites;
        }
        // The line running at the kill may have been saved before its "ok" was printed: its value
        // (and only a value written after the acknowledged one) may stand in the store instead.
        std::map<std::string, std::string> inFlight;
        if (size_t(last + 1) < writes.size() && !writes[size_t(last + 1)].key.empty())
            inFlight[writes[size_t(last + 1)].key] = writes[size_t(last + 1)].value;

        // The store as the next start finds it.
        const std::string path = dir + "/prefs.db";
        if (expected.empty() && access(path.c_str(), F_OK) != 0) continue;  // killed before it was made
        Store store = ReadStore(path);
        ASSERT_EQ(store.problem, "") << "round " << round;
        auto storedOr = [&](const std::string& key, const std::string& absent) {
            auto it = store.values.find(key);
            return it == store.values.end() ? absent : it->second;
        };
        for (auto& [key, value] : expected) {
            std::string stored = storedOr(key, "(gone)");
            auto flight = inFlight.find(key);
            if (flight != inFlight.end() && stored == flight->second) {
                value = stored;
                continue;
            }
            EXPECT_EQ(stored, value) << "round " << round << ", key " << key;
        }
        for (const auto& [key, value] : inFlight)
            if (!expected.count(key) && storedOr(key, "(gone)") == value) expected[key] = value;

        // The coins: all of them once the check of the balance was answered; during the walk
        // none, one or both may have landed.
        const int stored = std::stoi(storedOr("GameCoins", "50"));
        if (last >= coinsLine) {
            EXPECT_EQ(stored, coins + 40) << "round " << round;
            ++coinRounds;
        } else {
            EXPECT_TRUE(stored == coins || stored == coins + 20 || stored == coins + 40) << "round " << round << ": " << stored;
        }
        coins = stored;

        // The data files: each one whole, the old or the new; the catalogue of this round once the
        // home's first second was answered.
        const fs::path data(dir);
        if (fs::exists(data / "adsMore.json")) {
            const std::string text = ReadFile(data / "adsMore.json");
            EXPECT_TRUE(catalogues.count(text)) << "round " << round << ": a torn catalogue: " << text.substr(0, 200);
            if (last >= catalogueLine) {
                EXPECT_EQ(text, catalogue) << "round " << round;
                ++catalogueRounds;
            }
        } else {
            EXPECT_LT(last, catalogueLine) << "round " << round << ": the catalogue is missing";
        }
        for (const char* name : kIcons) {
            const fs::path file = data / (std::string(name) + ".png");
            if (!fs::exists(file)) continue;
            EXPECT_TRUE(icons.count(ReadFile(file))) << "round " << round << ": a torn " << name;
        }
        for (const std::string& photo : SavedPhotos(printed)) {
            EXPECT_TRUE(fs::exists(photo)) << "round " << round << ": a saved photo is gone: " << photo;
            ++photos;
        }
        for (const auto& entry : fs::directory_iterator(data)) {
            const std::string name = entry.path().filename().string();
            if (name.rfind("Chatty_Pets_", 0) != 0 || !photosChecked.insert(name).second) continue;
            EXPECT_TRUE(WholePng(ReadFile(entry.path()))) << "round " << round << ": a torn photo " << name;
        }
        if (HasFailure()) {
            std::cout << "round " << round << " printed:\n" << printed.substr(0, 3000) << "\n";
            break;
        }
    }
    std::cout << kills << " kills (" << startKills << " before the first answer), " << acknowledgedWrites
              << " acknowledged writes, " << coinRounds << " rounds with their coins, " << catalogueRounds
              << " with their catalogue, " << photos << " photos saved\n";
    EXPECT_GE(kills, 10);  // a slow machine (a sanitizer build on two cores) starts fewer rounds in its time
    EXPECT_GE(startKills, 1) << "no kill cut a start";
    EXPECT_GT(acknowledgedWrites, 1000) << "the kills came too early to test anything";
    EXPECT_GE(coinRounds, 1);
    EXPECT_GE(catalogueRounds, 1);
    EXPECT_GE(photos, 1);
    testing::RemoveDir(dir);
}

}  // namespace
