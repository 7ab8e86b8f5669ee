#include "engine/data/PlayerPrefs.h"

#include <sqlite3.h>
#include <unistd.h>

#include <bit>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <ctime>
#include <filesystem>
#include <limits>
#include <map>
#include <mutex>
#include <system_error>
#include <variant>

#include "engine/core/Log.h"

namespace engine {

namespace {

using Value = std::variant<int, float, std::string>;

struct State {
    std::mutex mutex;
    // The whole table, by key; std::less<> lets string_views look keys up without a copy.
    std::map<std::string, Value, std::less<>> values;
    sqlite3* db = nullptr;
    sqlite3_stmt* put = nullptr;     // INSERT OR REPLACE one key
    sqlite3_stmt* remove = nullptr;  // DELETE one key
    sqlite3_stmt* clear = nullptr;   // DELETE every key
    std::string path;
    // A write failed, so the database may lag the cache: never skip a write as unchanged.
    bool lagging = false;
    // The store was opened read-only: values load, writes stay in memory.
    bool readOnly = false;
};

void CloseDb(State& s);

// Closes the database when the program ends normally, so its WAL is checkpointed.
// The state itself is never destroyed, so a late call still finds a (memory-only) store.
struct Closer {
    State& state;
    ~Closer() {
        std::lock_guard lock(state.mutex);
        CloseDb(state);
    }
};

State& S() {
    static State* state = new State;
    static Closer closer{*state};
    return *state;
}

const char* TypeName(const Value& v) {
    switch (v.index()) {
        case 0: return "int";
        case 1: return "float";
        default: return "string";
    }
}

std::string FloatText(float f) {
    char buf[64];
    // Plain notation ("0.5", "100000") for everyday magnitudes, else the shortest form ("1e-07").
    float a = std::fabs(f);
    bool plain = a == 0 || (a >= 1e-4f && a < 1e15f);
    auto r = plain ? std::to_chars(buf, buf + sizeof buf, f, std::chars_format::fixed)
                   : std::to_chars(buf, buf + sizeof buf, f);
    if (r.ec != std::errc()) r = std::to_chars(buf, buf + sizeof buf, f);
    return std::string(buf, r.ptr);
}

std::string Text(const Value& v) {
    switch (v.index()) {
        case 0: return std::to_string(std::get<int>(v));
        case 1: return FloatText(std::get<float>(v));
        default: return std::get<std::string>(v);
    }
}

// Same type and the same bits (so 0 and -0 differ, and a NaN is never "unchanged").
bool Same(const Value& a, const Value& b) {
    if (a.index() != b.index()) return false;
    if (a.index() == 1) {
        float x = std::get<float>(a), y = std::get<float>(b);
        return !std::isnan(x) && std::bit_cast<uint32_t>(x) == std::bit_cast<uint32_t>(y);
    }
    return a == b;
}

// Binds text by pointer and length; never a null pointer, which SQLite would bind as NULL.
int BindText(sqlite3_stmt* stmt, int index, std::string_view text) {
    return sqlite3_bind_text(stmt, index, text.empty() ? "" : text.data(),
                             static_cast<int>(text.size()), SQLITE_STATIC);
}

std::string ColumnText(sqlite3_stmt* stmt, int column) {
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(stmt, column));
    int size = sqlite3_column_bytes(stmt, column);
    return text ? std::string(text, static_cast<size_t>(size)) : std::string();
}

void Warn(const std::string& text) { Log::Warning("PlayerPrefs: " + text); }

void Finalize(sqlite3_stmt*& stmt) {
    sqlite3_finalize(stmt);
    stmt = nullptr;
}

void CloseDb(State& s) {
    Finalize(s.put);
    Finalize(s.remove);
    Finalize(s.clear);
    if (s.db) {
        int rc = sqlite3_close(s.db);
        if (rc != SQLITE_OK) Warn("closing " + s.path + ": " + sqlite3_errstr(rc));
    }
    s.db = nullptr;
    s.path.clear();
    s.lagging = false;
    s.readOnly = false;
}

// Runs an already-bound write statement, then resets it. On failure warns, naming what
// `what()` returns (built only then: this runs on every write), and marks the database as
// lagging the cache.
template <class What>
bool Run(State& s, sqlite3_stmt* stmt, What what) {
    bool ok = sqlite3_step(stmt) == SQLITE_DONE;
    if (!ok) {
        Warn("cannot " + what() + " in " + s.path + ": " + sqlite3_errmsg(s.db) +
             "; kept in memory only");
        s.lagging = true;
    }
    sqlite3_reset(stmt);
    sqlite3_clear_bindings(stmt);
    return ok;
}

void Set(std::string_view key, Value value) {
    State& s = S();
    std::lock_guard lock(s.mutex);
    auto it = s.values.find(key);
    if (it != s.values.end()) {
        if (Same(it->second, value) && !s.lagging) return;  // already stored as it is
        it->second = std::move(value);
    } else {
        it = s.values.emplace(std::string(key), std::move(value)).first;
    }
    if (!s.db || s.readOnly) return;
    const Value& v = it->second;
    sqlite3_stmt* stmt = s.put;
    BindText(stmt, 1, key);
    sqlite3_bind_text(stmt, 2, TypeName(v), -1, SQLITE_STATIC);
    switch (v.index()) {
        case 0: sqlite3_bind_int(stmt, 3, std::get<int>(v)); break;
        // A NaN is stored as NULL by SQLite; loading maps NULL back to NaN.
        case 1: sqlite3_bind_double(stmt, 3, static_cast<double>(std::get<float>(v))); break;
        default: BindText(stmt, 3, std::get<std::string>(v)); break;
    }
    Run(s, stmt, [key] { return "save '" + std::string(key) + "'"; });
}

// Reads a row's value by its declared type; nothing when the row is not one this store writes.
std::optional<Value> LoadValue(sqlite3_stmt* stmt, std::string_view type) {
    int column = sqlite3_column_type(stmt, 2);
    if (type == "int") {
        if (column != SQLITE_INTEGER) return std::nullopt;
        int64_t n = sqlite3_column_int64(stmt, 2);
        if (n < std::numeric_limits<int>::min() || n > std::numeric_limits<int>::max())
            return std::nullopt;
        return Value(static_cast<int>(n));
    }
    if (type == "float") {
        if (column == SQLITE_NULL) return Value(std::numeric_limits<float>::quiet_NaN());
        if (column != SQLITE_FLOAT && column != SQLITE_INTEGER) return std::nullopt;
        return Value(static_cast<float>(sqlite3_column_double(stmt, 2)));
    }
    if (type == "string") {
        if (column == SQLITE_NULL) return std::nullopt;
        return Value(ColumnText(stmt, 2));
    }
    return std::nullopt;
}

// Reads every row of the prefs table of `db` into `values`; SQLite's code of the failure, or
// SQLITE_OK. `skipped` counts the rows of a form this store never writes.
int LoadRows(sqlite3* db, std::map<std::string, Value, std::less<>>& values, int& skipped) {
    sqlite3_stmt* stmt = nullptr;
    int rc = sqlite3_prepare_v2(db, "SELECT key, type, value FROM prefs", -1, &stmt, nullptr);
    // A file never written to (empty, or opened read-only before the table was made) holds nothing.
    if (rc != SQLITE_OK && std::string_view(sqlite3_errmsg(db)).starts_with("no such table: prefs")) return SQLITE_OK;
    if (rc != SQLITE_OK) return rc;
    while ((rc = sqlite3_step(stmt)) == SQLITE_ROW) {
        std::string key = ColumnText(stmt, 0);
        std::string type = ColumnText(stmt, 1);
        if (auto value = LoadValue(stmt, type))
            values.insert_or_assign(std::move(key), std::move(*value));
        else
            ++skipped;
    }
    sqlite3_finalize(stmt);
    return rc == SQLITE_DONE ? SQLITE_OK : rc;
}

// "ok" when SQLite finds the file sound, else its first complaint (or the error of the check).
std::string QuickCheck(sqlite3* db) {
    sqlite3_stmt* stmt = nullptr;
    if (sqlite3_prepare_v2(db, "PRAGMA quick_check(1)", -1, &stmt, nullptr) != SQLITE_OK)
        return sqlite3_errmsg(db);
    std::string answer = sqlite3_step(stmt) == SQLITE_ROW ? ColumnText(stmt, 0) : sqlite3_errmsg(db);
    sqlite3_finalize(stmt);
    return answer;
}

// Codes that say the file itself is not a sound store (as against a lock or a full disk).
bool IsDamage(int rc) {
    int primary = rc & 0xff;
    return primary == SQLITE_CORRUPT || primary == SQLITE_NOTADB || primary == SQLITE_SCHEMA ||
           primary == SQLITE_ERROR || primary == SQLITE_MISMATCH;
}

// `path` as the path of a file: URI, with the characters a URI gives meaning to escaped.
std::string UriPath(const std::string& path) {
    static const char* hex = "0123456789ABCDEF";
    std::string out;
    for (unsigned char c : path) {
        if (c == '?' || c == '#' || c == '%' || c < 0x20 || c >= 0x7f) {
            out += '%';
            out += hex[c >> 4];
            out += hex[c & 15];
        } else {
            out += char(c);
        }
    }
    return out;
}

struct OpenFailure {
    std::string message;
    bool damaged = false;  // the file is not a sound store; moving it aside helps
};

// Opens the database at s.path into s, writable or read-only; on failure leaves s closed.
std::optional<OpenFailure> OpenDb(State& s, bool readOnly) {
    int rc;
    if (!readOnly) {
        rc = sqlite3_open_v2(s.path.c_str(), &s.db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    } else if (std::error_code ec; std::filesystem::file_size(s.path + "-wal", ec) > 0 && !ec) {
        // Writes of a killed session wait in the WAL: read through it (SQLite needs its -shm).
        rc = sqlite3_open_v2(s.path.c_str(), &s.db, SQLITE_OPEN_READONLY, nullptr);
    } else {
        // Nothing waits in a WAL, so the file is all there is; "immutable" lets SQLite read it
        // without making the -shm file it cannot create in a read-only folder.
        rc = sqlite3_open_v2(("file:" + UriPath(s.path) + "?immutable=1").c_str(), &s.db,
                             SQLITE_OPEN_READONLY | SQLITE_OPEN_URI, nullptr);
    }
    auto fail = [&s](const std::string& step, int code, bool damaged = false) {
        std::string message = step + ": " + (s.db ? sqlite3_errmsg(s.db) : "out of memory");
        CloseDb(s);
        return OpenFailure{message, damaged || IsDamage(code)};
    };
    if (rc != SQLITE_OK) return fail("opening", rc & 0xff) ;
    sqlite3_extended_result_codes(s.db, 1);
    sqlite3_busy_timeout(s.db, 2000);

    if (!readOnly) {
        // journal_mode answers with the mode now in force; a file system without shared memory
        // may refuse WAL, and the default rollback journal is durable too, so only warn.
        sqlite3_stmt* stmt = nullptr;
        rc = sqlite3_prepare_v2(s.db, "PRAGMA journal_mode=WAL", -1, &stmt, nullptr);
        if (rc != SQLITE_OK) return fail("setting the journal", rc);
        rc = sqlite3_step(stmt);
        std::string mode = rc == SQLITE_ROW ? ColumnText(stmt, 0) : std::string();
        sqlite3_finalize(stmt);
        if (rc != SQLITE_ROW) return fail("setting the journal", rc);
        if (mode != "wal") Warn(s.path + ": WAL journal refused, using '" + mode + "'");
    }
    std::string check = QuickCheck(s.db);
    if (check != "ok") {
        std::string message = "checking: " + check;
        CloseDb(s);
        return OpenFailure{message, true};
    }
    if (!readOnly) {
        const char* setup =
            "PRAGMA synchronous=NORMAL;"
            "CREATE TABLE IF NOT EXISTS prefs("
            "key TEXT PRIMARY KEY NOT NULL, type TEXT NOT NULL, value) WITHOUT ROWID;";
        rc = sqlite3_exec(s.db, setup, nullptr, nullptr, nullptr);
        if (rc != SQLITE_OK) return fail("creating the table", rc);

        auto prepare = [&s](const char* sql, sqlite3_stmt** out) {
            return sqlite3_prepare_v3(s.db, sql, -1, SQLITE_PREPARE_PERSISTENT, out, nullptr);
        };
        if ((rc = prepare("INSERT OR REPLACE INTO prefs(key, type, value) VALUES(?1, ?2, ?3)", &s.put)) ||
            (rc = prepare("DELETE FROM prefs WHERE key = ?1", &s.remove)) ||
            (rc = prepare("DELETE FROM prefs", &s.clear)))
            return fail("preparing statements", rc);
    }

    int skipped = 0;
    rc = LoadRows(s.db, s.values, skipped);
    if (rc != SQLITE_OK) {
        s.values.clear();
        return fail("reading", rc);
    }
    if (skipped > 0)
        Warn(s.path + ": ignored " + std::to_string(skipped) + " row(s) of an unknown form");
    return std::nullopt;
}

// A name beside `path` for a damaged store kept aside: "prefs.db.damaged-20260310-101500"
// (UTC, from the real clock), with "-2", "-3"... when that is taken.
std::string AsideName(const std::string& path) {
    std::time_t now = std::time(nullptr);
    std::tm utc{};
    gmtime_r(&now, &utc);
    char stamp[32];
    std::strftime(stamp, sizeof stamp, "%Y%m%d-%H%M%S", &utc);
    std::string base = path + ".damaged-" + stamp;
    std::string name = base;
    std::error_code ec;
    for (int n = 2; std::filesystem::symlink_status(name, ec).type() != std::filesystem::file_type::not_found; ++n)
        name = base + "-" + std::to_string(n);
    return name;
}

// Moves the store at `path` (and the journal files beside it) aside; the new name, or "" when it stays.
std::string MoveAside(const std::string& path) {
    std::string aside = AsideName(path);
    std::error_code ec;
    std::filesystem::rename(path, aside, ec);
    if (ec) return "";
    for (const char* suffix : {"-wal", "-shm", "-journal"}) {
        std::error_code ignored;
        if (std::filesystem::exists(path + suffix, ignored)) std::filesystem::rename(path + suffix, aside + suffix, ignored);
    }
    return aside;
}

// True when new files can be made in `dir` and the store at `path`, if there, can be written.
bool Writable(const std::filesystem::path& dir, const std::string& path) {
    if (::access(dir.c_str(), W_OK | X_OK) != 0) return false;
    return ::access(path.c_str(), F_OK) != 0 || ::access(path.c_str(), W_OK) == 0;
}

}  // namespace

bool PlayerPrefs::Open(const std::string& directory) {
    State& s = S();
    std::lock_guard lock(s.mutex);
    CloseDb(s);
    s.values.clear();
    s.readOnly = false;
    if (directory.empty()) {
        Warn("no directory given; keeping preferences in memory");
        return false;
    }
    namespace fs = std::filesystem;
    fs::path dir(directory);
    std::error_code ec;
    fs::create_directories(dir, ec);
    if (!ec && !fs::is_directory(dir, ec) && !ec)
        ec = std::make_error_code(std::errc::not_a_directory);
    if (ec) {
        Warn("cannot create directory " + directory + ": " + ec.message() +
             "; keeping preferences in memory");
        return false;
    }
    const std::string path = (dir / "prefs.db").string();
    s.path = path;
    bool writable = Writable(dir, path);
    std::optional<OpenFailure> failure;
    // Something that is not a file in the store's place (a folder, say) is damage too.
    auto type = fs::symlink_status(path, ec).type();
    if (type != fs::file_type::not_found && type != fs::file_type::regular)
        failure = OpenFailure{"it is not a file", true};
    else
        failure = OpenDb(s, !writable);
    if (!failure) {
        if (!writable) {
            s.readOnly = true;
            Warn(path + " is read-only: the stored values are used, but nothing will be saved");
        }
        return true;
    }
    if (failure->damaged && writable) {
        std::string aside = MoveAside(path);
        if (!aside.empty()) {
            s.path = path;
            std::optional<OpenFailure> fresh = OpenDb(s, false);
            if (!fresh) {
                Warn(path + " is damaged (" + failure->message + "); kept as " + aside +
                     " and started afresh");
                return true;
            }
            failure = fresh;
        }
    }
    s.values.clear();
    s.path.clear();
    Warn("cannot open " + path + " (" + failure->message + "); keeping preferences in memory");
    return false;
}

void PlayerPrefs::Close() {
    State& s = S();
    std::lock_guard lock(s.mutex);
    CloseDb(s);
    s.values.clear();
}

int PlayerPrefs::GetInt(std::string_view key, int defaultValue) {
    State& s = S();
    std::lock_guard lock(s.mutex);
    auto it = s.values.find(key);
    if (it == s.values.end()) return defaultValue;
    const int* v = std::get_if<int>(&it->second);
    return v ? *v : defaultValue;
}

void PlayerPrefs::SetInt(std::string_view key, int value) { Set(key, Value(value)); }

float PlayerPrefs::GetFloat(std::string_view key, float defaultValue) {
    State& s = S();
    std::lock_guard lock(s.mutex);
    auto it = s.values.find(key);
    if (it == s.values.end()) return defaultValue;
    const float* v = std::get_if<float>(&it->second);
    return v ? *v : defaultValue;
}

void PlayerPrefs::SetFloat(std::string_view key, float value) { Set(key, Value(value)); }

std::string PlayerPrefs::GetString(std::string_view key, std::string_view defaultValue) {
    State& s = S();
    std::lock_guard lock(s.mutex);
    auto it = s.values.find(key);
    if (it == s.values.end()) return std::string(defaultValue);
    const std::string* v = std::get_if<std::string>(&it->second);
    return v ? *v : std::string(defaultValue);
}

void PlayerPrefs::SetString(std::string_view key, std::string_view value) {
    Set(key, Value(std::string(value)));
}

bool PlayerPrefs::HasKey(std::string_view key) {
    State& s = S();
    std::lock_guard lock(s.mutex);
    return s.values.find(key) != s.values.end();
}

void PlayerPrefs::DeleteKey(std::string_view key) {
    State& s = S();
    std::lock_guard lock(s.mutex);
    auto it = s.values.find(key);
    if (it == s.values.end() && !s.lagging) return;
    if (it != s.values.end()) s.values.erase(it);
    if (!s.db || s.readOnly) return;
    BindText(s.remove, 1, key);
    Run(s, s.remove, [key] { return "delete '" + std::string(key) + "'"; });
}

void PlayerPrefs::DeleteAll() {
    State& s = S();
    std::lock_guard lock(s.mutex);
    s.values.clear();
    if (!s.db || s.readOnly) return;
    if (Run(s, s.clear, [] { return std::string("delete every key"); })) s.lagging = false;
}

void PlayerPrefs::Save() {}

std::optional<std::string> PlayerPrefs::ValueText(std::string_view key) {
    State& s = S();
    std::lock_guard lock(s.mutex);
    auto it = s.values.find(key);
    if (it == s.values.end()) return std::nullopt;
    return Text(it->second);
}

std::optional<std::vector<PlayerPrefs::Entry>> PlayerPrefs::ReadStoreBytes(std::string_view bytes,
                                                                           std::string* error) {
    sqlite3* db = nullptr;
    auto fail = [&](const std::string& text) -> std::optional<std::vector<Entry>> {
        if (error) *error = text;
        sqlite3_close(db);
        return std::nullopt;
    };
    if (sqlite3_open_v2(":memory:", &db, SQLITE_OPEN_READWRITE, nullptr) != SQLITE_OK) return fail("out of memory");
    // SQLite takes the copy and frees it when the connection closes.
    auto* copy = static_cast<unsigned char*>(sqlite3_malloc64(bytes.size() ? bytes.size() : 1));
    if (!copy) return fail("out of memory");
    if (!bytes.empty()) std::memcpy(copy, bytes.data(), bytes.size());
    // A store written in WAL mode says so in its header; a copy in memory has no WAL beside it.
    if (bytes.size() >= 100 && copy[18] == 2 && copy[19] == 2) copy[18] = copy[19] = 1;
    if (sqlite3_deserialize(db, "main", copy, sqlite3_int64(bytes.size()), sqlite3_int64(bytes.size()),
                            SQLITE_DESERIALIZE_FREEONCLOSE | SQLITE_DESERIALIZE_READONLY) != SQLITE_OK)
        return fail(sqlite3_errmsg(db));
    std::string check = QuickCheck(db);
    if (check != "ok") return fail("checking: " + check);
    std::map<std::string, Value, std::less<>> values;
    int skipped = 0;
    if (LoadRows(db, values, skipped) != SQLITE_OK) return fail(std::string("reading: ") + sqlite3_errmsg(db));
    sqlite3_close(db);
    std::vector<Entry> entries;
    for (const auto& [key, value] : values) entries.push_back({key, TypeName(value), Text(value)});
    return entries;
}

std::vector<PlayerPrefs::Entry> PlayerPrefs::All() {
    State& s = S();
    std::lock_guard lock(s.mutex);
    std::vector<Entry> entries;
    entries.reserve(s.values.size());
    for (const auto& [key, value] : s.values) entries.push_back({key, TypeName(value), Text(value)});
    return entries;
}

}  // namespace engine
