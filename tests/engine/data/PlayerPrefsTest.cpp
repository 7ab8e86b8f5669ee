/*
 * Checks a key-value store of ints, floats and strings that lives in memory and is backed by an
 * SQLite file, prefs.db, in a chosen directory. The store is reached through static calls, so the
 * whole process shares one; the fixture closes it after each test and gives the next a new
 * directory and an empty log. A typical test opens the store, writes, and reads back, then closes
 * and opens again so that the values must come from disk. Counting log lines shows that ordinary
 * use is silent and that trouble is reported once.
 */
#include "engine/data/PlayerPrefs.h"

#include <gtest/gtest.h>
#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

#include <climits>
#include <cmath>
#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <limits>
#include <random>
#include <vector>
#include <string>

#include "engine/core/Log.h"

namespace engine {
namespace {

namespace fs = std::filesystem;
using namespace std::string_literals;

// Owns a temporary directory for each test. Tests call Open themselves, because several need to
// prepare the directory first or never open a store at all.
class PlayerPrefsTest : public ::testing::Test {
protected:
    void SetUp() override {
        // mkdtemp writes the chosen name over the six X characters, so this must be a writable
        // array and not a pointer to a literal.
        char pattern[] = "/tmp/playerprefs-test-XXXXXX";
        ASSERT_NE(mkdtemp(pattern), nullptr) << "mkdtemp failed";
        dir = pattern;
        // Tests count log lines from zero, so lines left by an earlier test would break their
        // totals.
        Log::Clear();
    }
    void TearDown() override {
        // The connection is closed before its files are removed, so no store stays open on a
        // deleted directory.
        PlayerPrefs::Close();
        // With an error code remove_all reports failure through ec, so a failed removal does not
        // throw out of the teardown.
        std::error_code ec;
        fs::remove_all(dir, ec);
    }

    // Closing first drops the values held in memory, so whatever is read afterwards was loaded
    // from the file. The result is that of Open.
    bool Reopen() {
        PlayerPrefs::Close();
        return PlayerPrefs::Open(dir);
    }

    // Reads one value straight from prefs.db through a connection of its own.
    std::optional<std::string> StoredText(const std::string& key) {
        // SQLite may hand back a connection even when opening fails, so the close below runs on
        // both paths; closing a null one does nothing.
        sqlite3* db = nullptr;
        std::optional<std::string> result;
        std::string path = dir + "/prefs.db";
        // Read-only without the create flag: a missing prefs.db makes this fail instead of being
        // created by the check itself.
        if (sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK) {
            sqlite3_stmt* stmt = nullptr;
            // The cast lets one query serve every type: an int stored as 42 comes back as the text
            // "42".
            if (sqlite3_prepare_v2(db, "SELECT CAST(value AS TEXT) FROM prefs WHERE key = ?", -1,
                                   &stmt, nullptr) == SQLITE_OK) {
                // The length is passed explicitly, so a key with a nul byte inside would be bound
                // whole.
                sqlite3_bind_text(stmt, 1, key.data(), static_cast<int>(key.size()),
                                  SQLITE_TRANSIENT);
                // No row leaves result empty, which is how a caller tells a deleted key from one
                // that holds an empty string.
                if (sqlite3_step(stmt) == SQLITE_ROW)
                    result = reinterpret_cast<const char*>(sqlite3_column_text(stmt, 0));
            }
            // Finalizing a null statement does nothing, so this also covers a prepare that failed.
            sqlite3_finalize(stmt);
        }
        sqlite3_close(db);
        return result;
    }

    // Set by SetUp, and a different path each time SetUp runs.
    std::string dir;
};

// Reading an absent key gives the caller's default, or zero or the empty string, and has no side
// effects: after all these reads the store is still empty and nothing has been logged.
TEST_F(PlayerPrefsTest, MissingKeysGiveDefaults) {
    ASSERT_TRUE(PlayerPrefs::Open(dir));
    EXPECT_TRUE(fs::exists(dir + "/prefs.db"));
    EXPECT_EQ(PlayerPrefs::GetInt("missing"), 0);
    EXPECT_EQ(PlayerPrefs::GetInt("missing", 7), 7);
    EXPECT_EQ(PlayerPrefs::GetFloat("missing"), 0.0f);
    EXPECT_EQ(PlayerPrefs::GetFloat("missing", 1.5f), 1.5f);
    EXPECT_EQ(PlayerPrefs::GetString("missing"), "");
    EXPECT_EQ(PlayerPrefs::GetString("missing", "fallback"), "fallback");
    EXPECT_FALSE(PlayerPrefs::HasKey("missing"));
    EXPECT_FALSE(PlayerPrefs::ValueText("missing").has_value());
    EXPECT_TRUE(PlayerPrefs::All().empty());
    EXPECT_EQ(Log::Count("PlayerPrefs"), 0);
}

// A getter answers only for the type that was set and never converts. The int 5 read as a float
// gives the default 9, not 5, while HasKey ignores the type.
TEST_F(PlayerPrefsTest, WrongTypeGivesDefault) {
    ASSERT_TRUE(PlayerPrefs::Open(dir));
    PlayerPrefs::SetInt("int", 5);
    PlayerPrefs::SetFloat("float", 0.5f);
    PlayerPrefs::SetString("string", "12");

    EXPECT_EQ(PlayerPrefs::GetInt("int", -1), 5);
    EXPECT_EQ(PlayerPrefs::GetFloat("int", 9.0f), 9.0f);
    EXPECT_EQ(PlayerPrefs::GetString("int", "d"), "d");

    EXPECT_EQ(PlayerPrefs::GetFloat("float", 9.0f), 0.5f);
    EXPECT_EQ(PlayerPrefs::GetInt("float", 3), 3);
    EXPECT_EQ(PlayerPrefs::GetString("float", "d"), "d");

    EXPECT_EQ(PlayerPrefs::GetString("string", "d"), "12");
    EXPECT_EQ(PlayerPrefs::GetInt("string", -1), -1);  // no parsing of "12"
    EXPECT_EQ(PlayerPrefs::GetFloat("string", 2.0f), 2.0f);

    EXPECT_TRUE(PlayerPrefs::HasKey("int"));
    EXPECT_TRUE(PlayerPrefs::HasKey("float"));
    EXPECT_TRUE(PlayerPrefs::HasKey("string"));
}

// A key holds one entry whatever its type, so setting it with another type replaces the old value
// instead of adding a second one beside it.
TEST_F(PlayerPrefsTest, SetReplacesValueAndType) {
    ASSERT_TRUE(PlayerPrefs::Open(dir));
    PlayerPrefs::SetInt("key", 50);
    EXPECT_EQ(PlayerPrefs::ValueText("key"), "50");
    PlayerPrefs::SetInt("key", 51);
    EXPECT_EQ(PlayerPrefs::GetInt("key"), 51);

    PlayerPrefs::SetString("key", "hello");
    EXPECT_EQ(PlayerPrefs::GetInt("key", -1), -1);
    EXPECT_EQ(PlayerPrefs::GetString("key"), "hello");
    ASSERT_EQ(PlayerPrefs::All().size(), 1u);
    EXPECT_EQ(PlayerPrefs::All()[0].type, "string");

    PlayerPrefs::SetFloat("key", 2.25f);
    EXPECT_EQ(PlayerPrefs::GetString("key", "none"), "none");
    EXPECT_EQ(PlayerPrefs::GetFloat("key"), 2.25f);

    // After int, string and float writes to one key, the file must hold just the last, with its
    // type; a leftover row would show up here.
    ASSERT_TRUE(Reopen());
    ASSERT_EQ(PlayerPrefs::All().size(), 1u);
    EXPECT_EQ(PlayerPrefs::All()[0].type, "float");
    EXPECT_EQ(PlayerPrefs::GetFloat("key"), 2.25f);
    EXPECT_EQ(PlayerPrefs::GetInt("key", -1), -1);
}

TEST_F(PlayerPrefsTest, DeleteKeyAndDeleteAll) {
    ASSERT_TRUE(PlayerPrefs::Open(dir));
    PlayerPrefs::SetInt("a", 1);
    PlayerPrefs::SetFloat("b", 2.0f);
    PlayerPrefs::SetString("c", "three");

    PlayerPrefs::DeleteKey("b");
    // Deleting a key that was never set is allowed and must leave the others alone.
    PlayerPrefs::DeleteKey("never-there");
    EXPECT_FALSE(PlayerPrefs::HasKey("b"));
    EXPECT_EQ(PlayerPrefs::GetFloat("b", -1.0f), -1.0f);
    EXPECT_TRUE(PlayerPrefs::HasKey("a"));
    EXPECT_TRUE(PlayerPrefs::HasKey("c"));

    ASSERT_TRUE(Reopen());
    EXPECT_FALSE(PlayerPrefs::HasKey("b"));
    EXPECT_EQ(PlayerPrefs::GetInt("a"), 1);
    EXPECT_EQ(PlayerPrefs::GetString("c"), "three");

    // The reopening further down shows that this empties the file too, and not just the values in
    // memory.
    PlayerPrefs::DeleteAll();
    EXPECT_FALSE(PlayerPrefs::HasKey("a"));
    EXPECT_FALSE(PlayerPrefs::HasKey("c"));
    EXPECT_TRUE(PlayerPrefs::All().empty());

    ASSERT_TRUE(Reopen());
    EXPECT_TRUE(PlayerPrefs::All().empty());

    // The store is usable again after DeleteAll.
    PlayerPrefs::SetInt("a", 10);
    ASSERT_TRUE(Reopen());
    EXPECT_EQ(PlayerPrefs::GetInt("a"), 10);
}

TEST_F(PlayerPrefsTest, ReopeningKeepsValues) {
    ASSERT_TRUE(PlayerPrefs::Open(dir));
    PlayerPrefs::SetInt("coins", 1234);
    // The two ends of the int range would come back changed if a value passed through a narrower
    // type or a float on its way to the file.
    PlayerPrefs::SetInt("min", INT_MIN);
    PlayerPrefs::SetInt("max", INT_MAX);
    PlayerPrefs::SetFloat("volume", 0.75f);
    // One third has no exact binary or short decimal form, so rounding while storing would make
    // the exact comparison below fail.
    PlayerPrefs::SetFloat("third", 1.0f / 3.0f);
    PlayerPrefs::SetString("name", "Mia");
    PlayerPrefs::Save();

    ASSERT_TRUE(Reopen());
    EXPECT_EQ(PlayerPrefs::GetInt("coins"), 1234);
    EXPECT_EQ(PlayerPrefs::GetInt("min"), INT_MIN);
    EXPECT_EQ(PlayerPrefs::GetInt("max"), INT_MAX);
    EXPECT_EQ(PlayerPrefs::GetFloat("volume"), 0.75f);
    EXPECT_EQ(PlayerPrefs::GetFloat("third"), 1.0f / 3.0f);  // exactly, not approximately
    EXPECT_EQ(PlayerPrefs::GetString("name"), "Mia");

    // Open on another directory closes this one without carrying its values over;
    // opening this one again (without Close) brings them back.
    std::string other = dir + "/nested/other";
    // Neither "nested" nor "other" exists yet, so Open has to create both levels.
    ASSERT_TRUE(PlayerPrefs::Open(other));
    EXPECT_TRUE(fs::is_regular_file(other + "/prefs.db"));
    EXPECT_FALSE(PlayerPrefs::HasKey("coins"));
    // The same key gets a different value in the second store; reading 1234 again after the switch
    // shows that the two stay apart.
    PlayerPrefs::SetInt("coins", 1);
    ASSERT_TRUE(PlayerPrefs::Open(dir));
    EXPECT_EQ(PlayerPrefs::GetInt("coins"), 1234);
    EXPECT_EQ(PlayerPrefs::GetString("name"), "Mia");
    EXPECT_EQ(Log::Count("PlayerPrefs"), 0);
}

// Covers the floats that a detour through text or a plain number column can lose. SQLite, for one,
// turns a NaN bound as a real number into NULL.
TEST_F(PlayerPrefsTest, SpecialFloatsSurviveReopening) {
    ASSERT_TRUE(PlayerPrefs::Open(dir));
    PlayerPrefs::SetFloat("zero", 0.0f);
    PlayerPrefs::SetFloat("negzero", -0.0f);
    PlayerPrefs::SetFloat("inf", std::numeric_limits<float>::infinity());
    PlayerPrefs::SetFloat("nan", std::numeric_limits<float>::quiet_NaN());
    PlayerPrefs::SetFloat("tiny", std::numeric_limits<float>::denorm_min());
    PlayerPrefs::SetFloat("huge", std::numeric_limits<float>::max());

    ASSERT_TRUE(Reopen());
    // The default of 1 differs from the stored zero, so a lost entry cannot pass for a kept one.
    EXPECT_EQ(PlayerPrefs::GetFloat("zero", 1.0f), 0.0f);
    EXPECT_FALSE(std::signbit(PlayerPrefs::GetFloat("zero", 1.0f)));
    // Negative zero compares equal to zero, so its sign bit has to be looked at.
    EXPECT_TRUE(std::signbit(PlayerPrefs::GetFloat("negzero", 1.0f)));
    EXPECT_EQ(PlayerPrefs::GetFloat("inf"), std::numeric_limits<float>::infinity());
    // NaN is unequal even to itself, so isnan is needed; a lost entry would give 0 and fail.
    EXPECT_TRUE(std::isnan(PlayerPrefs::GetFloat("nan")));
    EXPECT_EQ(PlayerPrefs::GetFloat("tiny"), std::numeric_limits<float>::denorm_min());
    EXPECT_EQ(PlayerPrefs::GetFloat("huge"), std::numeric_limits<float>::max());
    EXPECT_EQ(Log::Count("PlayerPrefs"), 0);
}

TEST_F(PlayerPrefsTest, StringsWithQuotesAndUnicode) {
    ASSERT_TRUE(PlayerPrefs::Open(dir));
    // Pasted into an SQL statement, this text would close the quoted value and drop the table. It
    // serves as key and as value, and later as the key to delete.
    const std::string injection = "x'); DROP TABLE prefs; --";
    const std::pair<std::string, std::string> cases[] = {
        {"it's", "she said \"hi\" and 'bye'"},
        {"\"quoted\"", "back\\slash; semi; -- comment"},
        {injection, injection},
        {"héllo wörld", "Grüße, 猫, こんにちは, привет"},
        {"emoji 🐱🦄", "🎈🎉👧🏽"},
        {"lines", "one\ntwo\r\nthree\ttab"},
        {"nul"s, "before\0after"s},
        {"key\0with nul"s, "value"},
        {"", "empty key"},
        {"empty value", ""},
    };
    for (const auto& [key, value] : cases) PlayerPrefs::SetString(key, value);
    // No case has "?" as its value, so the default marks a missing entry, even beside the case
    // whose value is empty.
    for (const auto& [key, value] : cases) EXPECT_EQ(PlayerPrefs::GetString(key, "?"), value);

    ASSERT_TRUE(Reopen());
    // Equal counts show that no two keys were merged: the empty key and the key with a nul inside
    // each have an entry of their own.
    EXPECT_EQ(PlayerPrefs::All().size(), std::size(cases));
    for (const auto& [key, value] : cases) {
        EXPECT_TRUE(PlayerPrefs::HasKey(key)) << key;
        EXPECT_EQ(PlayerPrefs::GetString(key, "?"), value) << key;
        EXPECT_EQ(PlayerPrefs::ValueText(key), value) << key;
    }
    EXPECT_FALSE(PlayerPrefs::HasKey("key"));  // "key\0with nul" is not "key"

    PlayerPrefs::DeleteKey(injection);
    ASSERT_TRUE(Reopen());
    EXPECT_FALSE(PlayerPrefs::HasKey(injection));
    // Another entry still being there shows that the delete removed one row and left the table
    // standing.
    EXPECT_EQ(PlayerPrefs::GetString("it's"), "she said \"hi\" and 'bye'");
}

TEST_F(PlayerPrefsTest, ValueTextAndAllSortedByKey) {
    ASSERT_TRUE(PlayerPrefs::Open(dir));
    PlayerPrefs::SetFloat("half", 0.5f);
    PlayerPrefs::SetFloat("one", 1.0f);
    PlayerPrefs::SetFloat("b_two", 2.25f);
    PlayerPrefs::SetFloat("tenth", 0.1f);
    PlayerPrefs::SetFloat("big", 100000.0f);
    PlayerPrefs::SetFloat("neg", -3.5f);
    PlayerPrefs::SetInt("a_score", -3);
    PlayerPrefs::SetString("greeting", "hello");

    // ValueText uses short decimal text: 1.0f gives "1" without a fraction, 0.1f gives "0.1"
    // without the digits of its binary rounding, and 100000 is written without an exponent.
    EXPECT_EQ(PlayerPrefs::ValueText("half"), "0.5");
    EXPECT_EQ(PlayerPrefs::ValueText("one"), "1");
    EXPECT_EQ(PlayerPrefs::ValueText("b_two"), "2.25");
    EXPECT_EQ(PlayerPrefs::ValueText("tenth"), "0.1");
    EXPECT_EQ(PlayerPrefs::ValueText("big"), "100000");
    EXPECT_EQ(PlayerPrefs::ValueText("neg"), "-3.5");
    EXPECT_EQ(PlayerPrefs::ValueText("a_score"), "-3");
    EXPECT_EQ(PlayerPrefs::ValueText("greeting"), "hello");

    auto all = PlayerPrefs::All();
    // This must stop the test on a mismatch, because the loop below uses the size of all to index
    // the eight expected rows.
    ASSERT_EQ(all.size(), 8u);
    // The rows are in key order, not in the order they were set. "b_two" comes before "big"
    // because an underscore has a lower character code than the letter i.
    const char* expected[][3] = {
        {"a_score", "int", "-3"},    {"b_two", "float", "2.25"}, {"big", "float", "100000"},
        {"greeting", "string", "hello"}, {"half", "float", "0.5"}, {"neg", "float", "-3.5"},
        {"one", "float", "1"},       {"tenth", "float", "0.1"},
    };
    for (size_t i = 0; i < all.size(); ++i) {
        EXPECT_EQ(all[i].key, expected[i][0]);
        EXPECT_EQ(all[i].type, expected[i][1]);
        EXPECT_EQ(all[i].value, expected[i][2]);
    }
}

// Set and Delete must reach the database before they return. StoredText looks through a second
// connection, which sees committed data alone, so a write held back until Save or Close would be
// missed.
TEST_F(PlayerPrefsTest, EachWriteIsInTheDatabaseWhenSetReturns) {
    ASSERT_TRUE(PlayerPrefs::Open(dir));
    PlayerPrefs::SetInt("level", 42);
    EXPECT_EQ(StoredText("level"), "42");  // seen by another connection, no Close or Save
    PlayerPrefs::SetString("level", "forty-two");
    EXPECT_EQ(StoredText("level"), "forty-two");
    PlayerPrefs::DeleteKey("level");
    EXPECT_FALSE(StoredText("level").has_value());

    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open_v2((dir + "/prefs.db").c_str(), &db, SQLITE_OPEN_READONLY, nullptr),
              SQLITE_OK);
    sqlite3_stmt* stmt = nullptr;
    ASSERT_EQ(sqlite3_prepare_v2(db, "PRAGMA journal_mode", -1, &stmt, nullptr), SQLITE_OK);
    ASSERT_EQ(sqlite3_step(stmt), SQLITE_ROW);
    // SQLite records write-ahead logging in the database file, so this new connection reports the
    // mode that the store chose. In that mode others can read while the store's connection stays
    // open.
    EXPECT_STREQ(reinterpret_cast<const char*>(sqlite3_column_text(stmt, 0)), "wal");
    sqlite3_finalize(stmt);
    sqlite3_close(db);
}

TEST_F(PlayerPrefsTest, DirectoryThatCannotBeCreatedWarnsAndWorksInMemory) {
    // A plain file stands where a parent directory is needed. Creating a folder below it fails
    // even for root, which permissions alone would not ensure.
    std::string file = dir + "/a-file";
    std::ofstream(file) << "not a directory";
    std::string bad = file + "/prefs";

    EXPECT_FALSE(PlayerPrefs::Open(bad));
    ASSERT_FALSE(Log::Lines().empty());
    EXPECT_EQ(Log::Lines().back().level, LogLevel::Warning);
    EXPECT_TRUE(Log::Contains("PlayerPrefs"));
    // The warning has to name the path, so a reader of the log can tell which directory failed.
    EXPECT_TRUE(Log::Contains(bad));

    // After the failed Open the store still takes, returns and deletes values of every type; they
    // are merely not kept on disk.
    PlayerPrefs::SetInt("coins", 3);
    PlayerPrefs::SetFloat("volume", 0.5f);
    PlayerPrefs::SetString("name", "Leo");
    EXPECT_EQ(PlayerPrefs::GetInt("coins"), 3);
    EXPECT_EQ(PlayerPrefs::GetFloat("volume"), 0.5f);
    EXPECT_EQ(PlayerPrefs::GetString("name"), "Leo");
    EXPECT_EQ(PlayerPrefs::All().size(), 3u);
    PlayerPrefs::DeleteKey("coins");
    EXPECT_FALSE(PlayerPrefs::HasKey("coins"));
    EXPECT_TRUE(fs::is_regular_file(file));
    EXPECT_EQ(Log::Count("PlayerPrefs"), 1);  // one warning, none per write
}

// Reads a whole file without newline translation. A file that cannot be opened gives an empty
// string, not an error.
std::string FileBytes(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

// The set-aside copies of a damaged store in `dir`.
std::vector<fs::path> Aside(const std::string& dir) {
    std::vector<fs::path> out;
    // The name must start with the damaged prefix. A write-ahead log set aside along with its
    // store is skipped, so one damaged store counts as one copy.
    for (const auto& e : fs::directory_iterator(dir))
        if (e.path().filename().string().rfind("prefs.db.damaged-", 0) == 0 &&
            e.path().filename().string().find("-wal") == std::string::npos)
            out.push_back(e.path());
    return out;
}

// A damaged store is kept aside under a dated name, byte for byte, and a fresh one is started
// that saves again; one warning says so.
TEST_F(PlayerPrefsTest, ADamagedStoreIsKeptAsideAndAFreshOneStarted) {
    ASSERT_TRUE(PlayerPrefs::Open(dir));
    // 200 values of 100 bytes are at least 20000 bytes, so the file reaches well past byte 8192,
    // where the overwriting below ends.
    for (int i = 0; i < 200; ++i) PlayerPrefs::SetString("key" + std::to_string(i), std::string(100, 'v'));
    // Closing the last connection moves the write-ahead log into prefs.db, so the bytes read next
    // hold the records.
    PlayerPrefs::Close();
    const std::string real = FileBytes(dir + "/prefs.db");
    ASSERT_GT(real.size(), 8192u);
    std::string noise(4096, '\0');
    // The fixed seed gives the same noise in each run, so a failure can be repeated.
    std::mt19937 random(3);
    for (char& c : noise) c = char(random());
    std::string flipped = real;  // a page of records overwritten
    // The first 4096 bytes stay as they were, so the file still starts like a real database and
    // the damage lies further in.
    for (std::size_t i = 4096; i < 8192; ++i) flipped[i] = char(random());

    struct Case {
        const char* label;
        std::string bytes;  // empty: a folder in the store's place
    };
    const Case cases[] = {
        {"random bytes", noise},
        {"the text of another file", std::string(4096, 'x')},
        {"truncated to its header", real.substr(0, 100)},
        {"truncated in the middle", real.substr(0, real.size() / 2)},
        {"records overwritten", flipped},
        {"a folder in its place", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        // Runs the fixture's steps by hand so that each case starts with a new directory and a log
        // count of zero. The good bytes are already in memory, so removing the old directory loses
        // nothing.
        TearDown();
        SetUp();
        if (c.bytes.empty()) {
            // The inner folder makes the blocking one non-empty and gives the later check
            // something to find in the copy that was set aside.
            fs::create_directories(dir + "/prefs.db/inside");
        } else {
            std::ofstream(dir + "/prefs.db", std::ios::binary) << c.bytes;
        }

        // True although the old file was unusable: the fresh store beside it can save, as the
        // reopening below proves.
        EXPECT_TRUE(PlayerPrefs::Open(dir));
        EXPECT_EQ(Log::Count("PlayerPrefs"), 1);
        EXPECT_TRUE(Log::Contains("is damaged")) << (Log::Lines().empty() ? "" : Log::Lines().back().text);
        EXPECT_EQ(PlayerPrefs::GetInt("coins", 5), 5);  // defaults
        std::vector<fs::path> aside = Aside(dir);
        ASSERT_EQ(aside.size(), 1u);
        EXPECT_TRUE(Log::Contains(aside[0].string()));
        if (c.bytes.empty())
            EXPECT_TRUE(fs::is_directory(aside[0] / "inside"));
        else
            EXPECT_EQ(FileBytes(aside[0]), c.bytes);

        // The next session has what this one saved.
        PlayerPrefs::SetInt("coins", 42);
        ASSERT_TRUE(Reopen());
        EXPECT_EQ(PlayerPrefs::GetInt("coins"), 42);
        // The second opening finds a sound store, so it adds neither a warning nor another copy.
        EXPECT_EQ(Log::Count("PlayerPrefs"), 1);
        EXPECT_EQ(Aside(dir).size(), 1u);
    }
}

// A store in a folder this process cannot write: its values load, one warning says nothing is
// saved, and writes go on in memory. Run as another user when the tests run as root (root
// writes anywhere).
TEST_F(PlayerPrefsTest, AReadOnlyStoreLoadsItsValuesAndSavesNothing) {
    ASSERT_TRUE(PlayerPrefs::Open(dir));
    PlayerPrefs::SetInt("coins", 77);
    PlayerPrefs::SetString("name", "Mia");
    PlayerPrefs::Close();
    fs::permissions(dir + "/prefs.db", fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
    // Without write permission on the directory, no new file can be created there, neither a log
    // beside the database nor a renamed copy.
    fs::permissions(dir, fs::perms::owner_read | fs::perms::owner_exec | fs::perms::group_read |
                             fs::perms::group_exec | fs::perms::others_read | fs::perms::others_exec);
    const std::string before = FileBytes(dir + "/prefs.db");

    // A child process gives up its rights, as that cannot be undone; the parent keeps its own and
    // can clean up. The child reports through its exit code, since a failed check there would not
    // reach the parent's test result.
    pid_t pid = fork();
    ASSERT_NE(pid, -1);
    if (pid == 0) {
        // The group has to change first, because after setuid the process no longer has the right
        // to change it.
        if (geteuid() == 0 && (setgid(65534) != 0 || setuid(65534) != 0)) _exit(10);
        Log::Clear();
        if (!PlayerPrefs::Open(dir)) {
            // The child's log is its own copy of memory, so it is printed before the process ends
            // or the reason would be lost.
            for (const LogLine& l : Log::Lines()) fprintf(stderr, "%s\n", l.text.c_str());
            _exit(11);
        }
        if (PlayerPrefs::GetInt("coins") != 77 || PlayerPrefs::GetString("name") != "Mia") _exit(12);
        if (Log::Count("PlayerPrefs") != 1 || !Log::Contains("nothing will be saved")) _exit(13);
        PlayerPrefs::SetInt("coins", 78);
        // The new value is visible in memory, and the write adds no second warning.
        if (PlayerPrefs::GetInt("coins") != 78 || Log::Count("PlayerPrefs") != 1) _exit(14);
        PlayerPrefs::Close();
        _exit(0);
    }
    int status = 0;
    ASSERT_EQ(waitpid(pid, &status, 0), pid);
    // Write permission returns before the status is checked, so a failing check still leaves a
    // directory that TearDown can remove.
    fs::permissions(dir, fs::perms::owner_all);
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0) << "10: no other user, 11: not opened, 12: values, 13: warning, 14: write";
    // Same bytes and nothing set aside: a store that cannot be written must not be treated as a
    // damaged one.
    EXPECT_EQ(FileBytes(dir + "/prefs.db"), before);
    EXPECT_TRUE(Aside(dir).empty());
}

// The reading of a store file held in memory, as the fuzzing harness uses it.
TEST_F(PlayerPrefsTest, AStoreReadFromBytesGivesItsEntriesOrAnError) {
    ASSERT_TRUE(PlayerPrefs::Open(dir));
    PlayerPrefs::SetInt("coins", 3);
    PlayerPrefs::SetFloat("volume", 0.5f);
    // ReadStoreBytes is given prefs.db alone, so closing has to bring the logged writes into that
    // file first.
    PlayerPrefs::Close();
    std::string error;
    auto entries = PlayerPrefs::ReadStoreBytes(FileBytes(dir + "/prefs.db"), &error);
    ASSERT_TRUE(entries.has_value()) << error;
    ASSERT_EQ(entries->size(), 2u);
    // Entries come in key order, so coins is first and volume second.
    EXPECT_EQ((*entries)[0].key + "=" + (*entries)[0].value, "coins=3");
    EXPECT_EQ((*entries)[1].type, "float");
    EXPECT_FALSE(PlayerPrefs::ReadStoreBytes(std::string(4096, 'x'), &error).has_value());
    EXPECT_FALSE(error.empty());
    EXPECT_TRUE(PlayerPrefs::ReadStoreBytes("", &error).has_value()) << "an empty file is an empty store";
}

TEST_F(PlayerPrefsTest, WithoutOpenWorksInMemory) {
    // Nothing was opened in this test, so this also shows that closing a closed store is allowed.
    PlayerPrefs::Close();
    PlayerPrefs::SetInt("coins", 9);
    PlayerPrefs::SetString("name", "Ada");
    EXPECT_EQ(PlayerPrefs::GetInt("coins"), 9);
    EXPECT_EQ(PlayerPrefs::ValueText("name"), "Ada");
    PlayerPrefs::Save();
    EXPECT_EQ(Log::Count("PlayerPrefs"), 0);

    // Opening a store starts from what that store holds.
    ASSERT_TRUE(PlayerPrefs::Open(dir));
    // Values set before Open are dropped, not merged into the store that is opened.
    EXPECT_FALSE(PlayerPrefs::HasKey("coins"));
}

TEST_F(PlayerPrefsTest, ValuesSurviveAProcessKilledWithoutClosing) {
    PlayerPrefs::Close();  // the child must not inherit an open connection
    pid_t pid = fork();
    ASSERT_NE(pid, -1);
    if (pid == 0) {
        // The child: never returns into the test framework.
        if (!PlayerPrefs::Open(dir)) _exit(2);
        PlayerPrefs::SetInt("coins", 120);
        PlayerPrefs::SetInt("coins", 125);  // overwritten: the last value counts
        PlayerPrefs::SetFloat("volume", 0.25f);
        PlayerPrefs::SetString("name", "Zoë \"the brave\"");
        PlayerPrefs::SetString("gone", "soon");
        PlayerPrefs::DeleteKey("gone");
        // The type changes between two writes, so recovery has to bring back the later type along
        // with the later value.
        PlayerPrefs::SetInt("retyped", 1);
        PlayerPrefs::SetString("retyped", "now text");
        // SIGKILL cannot be caught, so no destructor, exit handler or Close runs in the child.
        raise(SIGKILL);
        _exit(3);
    }
    int status = 0;
    ASSERT_EQ(waitpid(pid, &status, 0), pid);
    ASSERT_TRUE(WIFSIGNALED(status)) << "child exited with " << WEXITSTATUS(status);
    ASSERT_EQ(WTERMSIG(status), SIGKILL);

    // The writes are committed in the WAL, not yet checkpointed into prefs.db.
    std::error_code ec;
    EXPECT_GT(fs::file_size(dir + "/prefs.db-wal", ec), 0u);

    // SQLite recovers the committed writes from the log when the database is opened again.
    ASSERT_TRUE(PlayerPrefs::Open(dir));
    EXPECT_EQ(PlayerPrefs::GetInt("coins"), 125);
    EXPECT_EQ(PlayerPrefs::GetFloat("volume"), 0.25f);
    EXPECT_EQ(PlayerPrefs::GetString("name"), "Zoë \"the brave\"");
    EXPECT_FALSE(PlayerPrefs::HasKey("gone"));
    EXPECT_EQ(PlayerPrefs::GetString("retyped"), "now text");
    EXPECT_EQ(PlayerPrefs::GetInt("retyped", -1), -1);
    // The four are coins, volume, name and retyped; gone was deleted before the kill.
    EXPECT_EQ(PlayerPrefs::All().size(), 4u);
    EXPECT_EQ(Log::Count("PlayerPrefs"), 0);
}

}  // namespace
}  // namespace engine
