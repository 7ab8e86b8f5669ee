#pragma once
// The key-value preference store: integers, floats and strings by key, kept in a
// SQLite database "prefs.db" in the app's private data folder. Every write is
// committed before the call returns, so a value written before a crash is there after it.
//
// Reads come from an in-memory copy of the table; each Set or Delete writes through to
// SQLite (WAL journal, synchronous=NORMAL: durable against a process crash, not
// necessarily against a power cut; see docs/saves.md). A key holds one value of one type:
// a Set replaces both, and a Get of another type returns its default. When no store is
// open (before Open, after Close, or after a failed Open) the store works in memory only,
// starting empty.
//
// Open never gives up on a bad file silently: a damaged store (not a database, truncated,
// a folder in its place) is renamed "prefs.db.damaged-<UTC date-time>" and a fresh one
// started, with one warning; a store in a folder that cannot be written is opened
// read-only (its values load; one warning that nothing will be saved).
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class PlayerPrefs {
public:
    // Opens (creating if needed) the store in `directory` (created with parents when missing); closes
    // the previous one. On failure logs a warning and keeps working in memory; returns false.
    static bool Open(const std::string& directory);
    static void Close();
    static int GetInt(std::string_view key, int defaultValue = 0);
    static void SetInt(std::string_view key, int value);
    static float GetFloat(std::string_view key, float defaultValue = 0);
    static void SetFloat(std::string_view key, float value);
    static std::string GetString(std::string_view key, std::string_view defaultValue = "");
    static void SetString(std::string_view key, std::string_view value);
    static bool HasKey(std::string_view key);
    static void DeleteKey(std::string_view key);
    static void DeleteAll();
    static void Save();   // writes are already durable; kept for callers that ask
    // The stored value as text ("50", "0.5", "hello"), or nothing when the key is absent.
    static std::optional<std::string> ValueText(std::string_view key);
    // Every key with its type ("int", "float", "string") and value text, sorted by key.
    struct Entry { std::string key, type, value; };
    static std::vector<Entry> All();
    // The entries of a store file held in memory, read as Open reads them; nothing and `error`
    // set when SQLite finds the file damaged. Opens nothing on disk.
    static std::optional<std::vector<Entry>> ReadStoreBytes(std::string_view bytes, std::string* error);
};

}  // namespace engine
