#pragma once
// Files in the app's private data folder (Application::persistentDataPath), by
// plain file name, and the few operations on other folders that the app needs
// (a folder for photos).
//
// A name must be a plain file name inside the folder: not empty, no '/', no
// '\\', no NUL, not "." and without "..". Other names are refused (false, with
// an error text). Writes are atomic: the data go to a temporary file in the
// same folder, which then replaces the target by a rename, so a reader sees
// the old file or the new one, never a part. When the run keeps everything in
// memory (no data folder), the data-folder operations work on an in-memory
// folder that a fresh run empties.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class DataFiles {
public:
    // True for a name that may be used in a folder (see above).
    static bool IsPlainName(std::string_view name);
    // The full path of `name` in the data folder; "" for a bad name or without a data folder.
    static std::string PathOf(std::string_view name);

    static bool Exists(std::string_view name);
    // The file's length in bytes; nothing when it is absent, not a plain file or the name is bad.
    static std::optional<std::uintmax_t> SizeOf(std::string_view name);
    // The file's bytes; nothing when it is absent, unreadable or the name is bad.
    static std::optional<std::string> Read(std::string_view name);
    // Writes `data` atomically, replacing the file; false and `error` set on failure.
    static bool Write(std::string_view name, std::string_view data, std::string* error = nullptr);
    // Removes the file; true when it is gone afterwards (also when it never was there).
    static bool Delete(std::string_view name, std::string* error = nullptr);

    // True when plain name `name` matches `pattern`: '*' stands for any run of characters, '?' for one.
    static bool NameMatches(std::string_view pattern, std::string_view name);
    // Removes from `folder` what the game writes there and nothing else: the preference store
    // (with its journals and the damaged copies kept aside), the files whose names match one of
    // `patterns`, and the temporary files that interrupted writes of those left. Subfolders,
    // links and every other file stay. False and `error` set when one could not be removed.
    static bool RemoveOwnFiles(const std::string& folder, const std::vector<std::string>& patterns,
                               std::string* error = nullptr);

    // --- other folders, by full path ---
    static bool FolderExists(const std::string& folder);
    // Creates the folder with its parents; true when it exists afterwards.
    static bool CreateFolder(const std::string& folder, std::string* error = nullptr);
    // True when a file with a random name can be created in the folder and removed again.
    static bool CanWriteIn(const std::string& folder);
    // Writes `data` atomically as `folder`/`name` (a plain name); false and `error` set on failure.
    static bool WriteIn(const std::string& folder, std::string_view name, std::string_view data,
                        std::string* error = nullptr);
};

}  // namespace engine
