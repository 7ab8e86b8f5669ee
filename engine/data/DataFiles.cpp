/*
 * Stores named byte strings either as files in the app's data folder or, when that path is empty,
 * in a process-wide map. The data-folder operations check the name with IsPlainName first and then
 * choose the store through InMemory. Write and WriteIn share AtomicWrite, which fills a temporary
 * file and renames it over the target. RemoveOwnFiles deletes the app's files by pattern,
 * including temporary files left by such writes, so its patterns depend on the temporary names
 * used here. Failures come back as false or an empty optional, with a text where the caller passed
 * an error string.
 */
#include "engine/data/DataFiles.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>

#include "engine/platform/Application.h"
#include "engine/core/Runtime.h"

namespace engine {

namespace {

// The transparent std::less<> lets find and count take a string_view without building a string.
std::map<std::string, std::string, std::less<>>& Memory() {
    static std::map<std::string, std::string, std::less<>> files;
    return files;
}

struct DataFilesSystem : System {
    void Reset() override { Memory().clear(); }
};
DataFilesSystem dataFilesSystem;
// Exists only for its initializer, which adds the system during static initialization.
const bool registered = (Runtime::AddSystem(&dataFilesSystem), true);

bool InMemory() { return Application::persistentDataPath().empty(); }

void SetError(std::string* error, std::string text) {
    if (error) *error = std::move(text);
}

std::string SystemError(const std::string& what) { return what + ": " + std::strerror(errno); }

// One write may take only part of the data: of 10 bytes, 4 written leave 6 for the next round. A
// signal that interrupts the call is no failure, so it is tried again.
bool WriteAll(int fd, std::string_view data) {
    const char* p = data.data();
    std::size_t left = data.size();
    while (left > 0) {
        ssize_t n = ::write(fd, p, left);
        if (n < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        p += n;
        left -= std::size_t(n);
    }
    return true;
}

// Writes to a temporary file beside the target, then renames it over the target.
bool AtomicWrite(const std::string& folder, std::string_view name, std::string_view data, std::string* error) {
    std::string target = folder + "/" + std::string(name);
    // For "save" this is ".save.XXXXXX"; mkstemp replaces the six X in place, so temp then holds
    // the real name. The same folder keeps the rename within one file system, where it is atomic.
    std::string temp = folder + "/." + std::string(name) + ".XXXXXX";
    int fd = ::mkstemp(temp.data());
    if (fd < 0) {
        SetError(error, SystemError("cannot create a temporary file in " + folder));
        return false;
    }
    // The data must reach the disk before the rename, or a crash could leave the target name on an
    // incomplete file.
    bool ok = WriteAll(fd, data) && ::fsync(fd) == 0;
    // The text is made now because close and unlink may change errno.
    std::string failure = ok ? "" : SystemError("cannot write " + temp);
    // Closes in every case, but reports a close error only when nothing failed before.
    if (::close(fd) != 0 && ok) {
        ok = false;
        failure = SystemError("cannot close " + temp);
    }
    if (ok && ::rename(temp.c_str(), target.c_str()) != 0) {
        ok = false;
        failure = SystemError("cannot replace " + target);
    }
    if (!ok) {
        ::unlink(temp.c_str());
        SetError(error, failure);
    }
    return ok;
}

}  // namespace

bool DataFiles::IsPlainName(std::string_view name) {
    // Two dots in a row are refused anywhere, so "a..b" fails while "a.b" passes.
    if (name.empty() || name == "." || name.find("..") != std::string_view::npos) return false;
    for (char c : name)
        if (c == '/' || c == '\\' || c == '\0') return false;
    return true;
}

std::string DataFiles::PathOf(std::string_view name) {
    if (!IsPlainName(name) || InMemory()) return "";
    return Application::persistentDataPath() + "/" + std::string(name);
}

bool DataFiles::Exists(std::string_view name) {
    if (!IsPlainName(name)) return false;
    if (InMemory()) return Memory().count(name) > 0;
    struct stat st{};
    return ::stat(PathOf(name).c_str(), &st) == 0 && S_ISREG(st.st_mode);
}

std::optional<std::uintmax_t> DataFiles::SizeOf(std::string_view name) {
    if (!IsPlainName(name)) return std::nullopt;
    if (InMemory()) {
        auto it = Memory().find(name);
        if (it == Memory().end()) return std::nullopt;
        return it->second.size();
    }
    struct stat st{};
    if (::stat(PathOf(name).c_str(), &st) != 0 || !S_ISREG(st.st_mode)) return std::nullopt;
    return std::uintmax_t(st.st_size);
}

std::optional<std::string> DataFiles::Read(std::string_view name) {
    if (!IsPlainName(name)) return std::nullopt;
    if (InMemory()) {
        auto it = Memory().find(name);
        if (it == Memory().end()) return std::nullopt;
        return it->second;
    }
    std::ifstream in(PathOf(name), std::ios::binary);
    if (!in) return std::nullopt;
    std::ostringstream content;
    content << in.rdbuf();
    if (in.bad()) return std::nullopt;
    return content.str();
}

bool DataFiles::Write(std::string_view name, std::string_view data, std::string* error) {
    if (!IsPlainName(name)) {
        SetError(error, "not a plain file name");
        return false;
    }
    if (InMemory()) {
        Memory()[std::string(name)] = std::string(data);
        return true;
    }
    const std::string& folder = Application::persistentDataPath();
    if (!CreateFolder(folder, error)) return false;
    return AtomicWrite(folder, name, data, error);
}

bool DataFiles::Delete(std::string_view name, std::string* error) {
    if (!IsPlainName(name)) {
        SetError(error, "not a plain file name");
        return false;
    }
    if (InMemory()) {
        auto it = Memory().find(name);
        if (it != Memory().end()) Memory().erase(it);
        return true;
    }
    if (::unlink(PathOf(name).c_str()) != 0 && errno != ENOENT) {
        SetError(error, SystemError("cannot remove " + PathOf(name)));
        return false;
    }
    return true;
}

// Tracing "a*c" against "abcc": the star first stands for nothing, then takes "b", then "bc" after
// the first "c" leaves a character over, and the last "c" completes the match.
bool DataFiles::NameMatches(std::string_view pattern, std::string_view name) {
    // The classic two-pointer match: on a mismatch, let the last '*' swallow one more character.
    std::size_t p = 0, n = 0, star = std::string_view::npos, resume = 0;
    while (n < name.size()) {
        if (p < pattern.size() && (pattern[p] == '?' || pattern[p] == name[n])) {
            ++p;
            ++n;
        } else if (p < pattern.size() && pattern[p] == '*') {
            star = p++;
            resume = n;
        } else if (star != std::string_view::npos) {
            p = star + 1;
            n = ++resume;
        } else {
            return false;
        }
    }
    while (p < pattern.size() && pattern[p] == '*') ++p;
    return p == pattern.size();
}

bool DataFiles::RemoveOwnFiles(const std::string& folder, const std::vector<std::string>& patterns,
                               std::string* error) {
    // The store's own files, then the caller's; each also as the temporary file of a write
    // (".NAME.XXXXXX") or of a probe.
    std::vector<std::string> own = {"prefs.db", "prefs.db-wal", "prefs.db-shm", "prefs.db-journal",
                                    "prefs.db.damaged-*", ".probe.??????"};
    for (const std::string& p : patterns)
        if (!p.empty()) own.push_back(p);
    std::size_t count = own.size();
    for (std::size_t i = 0; i < count; ++i) own.push_back("." + own[i] + ".??????");
    auto owned = [&own](const std::string& name) {
        for (const std::string& p : own)
            if (NameMatches(p, name)) return true;
        return false;
    };
    std::error_code ec;
    std::filesystem::directory_iterator it(folder, ec), end;
    if (ec) {
        // Nothing to remove, so a missing folder is a success.
        if (ec == std::errc::no_such_file_or_directory) return true;
        SetError(error, "cannot list " + folder + ": " + ec.message());
        return false;
    }
    bool ok = true;
    // A failed increment turns the iterator into the end iterator, so the loop stops and ec is
    // examined after it.
    for (; it != end; it.increment(ec)) {
        std::string name = it->path().filename().string();
        std::error_code typeError;
        // is_regular_file follows links, hence the separate symlink test that leaves links alone.
        if (!it->is_regular_file(typeError) || it->is_symlink(typeError) || !owned(name)) continue;
        if (::unlink(it->path().c_str()) != 0 && errno != ENOENT) {
            SetError(error, SystemError("cannot remove " + it->path().string()));
            // Goes on with the other files; error ends up with the last failure.
            ok = false;
        }
    }
    if (ec) {
        SetError(error, "cannot list " + folder + ": " + ec.message());
        return false;
    }
    return ok;
}

bool DataFiles::FolderExists(const std::string& folder) {
    struct stat st{};
    return !folder.empty() && ::stat(folder.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

bool DataFiles::CreateFolder(const std::string& folder, std::string* error) {
    if (folder.empty()) {
        SetError(error, "no folder given");
        return false;
    }
    std::error_code ec;
    std::filesystem::create_directories(folder, ec);
    if (FolderExists(folder)) return true;
    SetError(error, "cannot create " + folder + (ec ? ": " + ec.message() : ""));
    return false;
}

bool DataFiles::CanWriteIn(const std::string& folder) {
    if (!FolderExists(folder)) return false;
    // A real attempt covers what permission bits alone do not show, such as a read-only mount.
    std::string probe = folder + "/.probe.XXXXXX";
    int fd = ::mkstemp(probe.data());
    if (fd < 0) return false;
    ::close(fd);
    return ::unlink(probe.c_str()) == 0;
}

bool DataFiles::WriteIn(const std::string& folder, std::string_view name, std::string_view data,
                        std::string* error) {
    if (!IsPlainName(name)) {
        SetError(error, "not a plain file name");
        return false;
    }
    // Unlike Write, this does not create the folder.
    if (!FolderExists(folder)) {
        SetError(error, "no folder " + folder);
        return false;
    }
    return AtomicWrite(folder, name, data, error);
}

}  // namespace engine
