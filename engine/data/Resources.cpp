/*
 * Keeps one process-wide table of resources by path and fills it from disk on demand. A load first
 * refuses a path that could leave the assets, then answers from the table, and otherwise goes
 * through the roots in turn, trying a sound, a picture and a text at each. What is found is stored
 * under its path, so later loads share the same object. The generation counter moves on with
 * registrations, clearing and changes of folder or roots, but not with a load from disk.
 */
#include "engine/data/Resources.h"

#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <sys/stat.h>

#include "engine/audio/AudioClip.h"
#include "engine/render/Image.h"
#include "engine/core/Log.h"
#include "engine/data/Png.h"

namespace engine {

namespace {
// `byPath` holds registered resources and those loaded from disk alike.
struct State {
    std::map<std::string, std::shared_ptr<Resource>> byPath;
    std::string folder;
    std::vector<std::string> roots;  // searched in turn; empty: the folder itself
    unsigned long long generation = 0;  // counts the changes of what Load may find
    std::set<std::string> warned;       // asset files found unreadable, each said once
};
// Built on first use, so a call made during another file's static initialisation finds it ready.
State& S() {
    static State s;
    return s;
}

// Regular files only: a folder named "Coin.wav" does not count as a sound.
bool FileExists(const std::string& path) {
    struct stat st {};
    return ::stat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode);
}

// A path as a log shows it: printable characters, the rest as \xNN, at most `most` of them.
std::string Printable(const std::string& text, size_t most = 80) {
    // `most` counts bytes of the input: an unprintable byte takes four characters, so a newline
    // comes out as \x0A.
    static const char* const hex = "0123456789ABCDEF";
    std::string out;
    for (size_t i = 0; i < text.size() && i < most; ++i) {
        // Unsigned, so a byte from 0x80 up does not become a negative index into `hex`.
        const unsigned char c = static_cast<unsigned char>(text[i]);
        if (c >= 0x20 && c < 0x7F) {
            out += char(c);
        } else {
            out += "\\x";
            out += hex[c >> 4];
            out += hex[c & 15];
        }
    }
    return out;
}

// One warning line for an asset file that is there but cannot be used (once per file).
void WarnUnreadable(const std::string& file, const std::string& text) {
    if (S().warned.insert(file).second) Log::Warning("Resources: " + text);
}

// A damaged file is warned about and passed over, so a broken Coin.wav still lets Coin.png or
// Coin.txt beside it answer.
std::shared_ptr<Resource> FromFile(const std::string& base, const std::string& path) {
    if (const std::string file = base + ".wav"; FileExists(file)) {
        std::string error;
        if (auto clip = AudioClip::LoadWav(file, &error)) {
            auto r = std::make_shared<AudioResource>();
            // "Audio/Coin" is named "Coin". Without a slash, rfind gives npos, and npos + 1 wraps
            // to 0, so the whole path is the name.
            r->name = path.substr(path.rfind('/') + 1);
            r->clip = clip;
            return r;
        }
        WarnUnreadable(file, "a sound left out: " + error);  // the loader's reason names the file
    }
    if (const std::string file = base + ".png"; FileExists(file)) {
        std::ifstream in(file, std::ios::binary);
        std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        auto image = std::make_shared<Image>();
        std::string error;
        if (DecodePng(bytes.data(), bytes.size(), *image, &error, kImageMaxSide)) {
            auto t = std::make_shared<Texture>();
            t->name = path.substr(path.rfind('/') + 1);
            t->image = image;
            return t;
        }
        WarnUnreadable(file, "a picture left out: '" + Printable(file, 4096) + "': " + error);
    }
    if (FileExists(base + ".txt")) {
        std::ifstream in(base + ".txt");
        std::stringstream ss;
        ss << in.rdbuf();
        auto t = std::make_shared<TextAsset>();
        t->name = path.substr(path.rfind('/') + 1);
        t->text = ss.str();
        return t;
    }
    return nullptr;
}

// Earlier roots win. A root whose file is damaged counts as having none, and the next one is
// tried.
std::shared_ptr<Resource> FromDisk(const std::string& path) {
    if (S().folder.empty()) return nullptr;
    if (S().roots.empty()) return FromFile(S().folder + "/" + path, path);
    for (const std::string& root : S().roots)
        if (auto r = FromFile(S().folder + "/" + root + "/" + path, path)) return r;
    return nullptr;
}
}  // namespace

bool Resources::IsSafePath(const std::string& path) {
    if (path.empty() || path.front() == '/') return false;
    // c_str() ends at a NUL, so the file opened would not be the path that was checked.
    if (path.find('\0') != std::string::npos || path.find('\\') != std::string::npos) return false;
    size_t start = 0;
    // `<=` gives a trailing slash its own turn: "Audio/" ends with an empty step at 6 and is
    // refused.
    while (start <= path.size()) {
        size_t end = path.find('/', start);
        if (end == std::string::npos) end = path.size();
        const std::string step = path.substr(start, end - start);
        if (step.empty() || step == "." || step == "..") return false;
        start = end + 1;
    }
    return true;
}

// Load checks the path before it looks in the table, so `path` must pass IsSafePath to be found
// again.
void Resources::Add(const std::string& path, std::shared_ptr<Resource> resource) {
    S().byPath[path] = std::move(resource);
    ++S().generation;
}

std::shared_ptr<Resource> Resources::Load(const std::string& path) {
    if (!IsSafePath(path)) {
        Log::Warning("Resources: refused the path \"" + Printable(path) + "\" (outside the assets)");
        return nullptr;
    }
    auto it = S().byPath.find(path);
    if (it != S().byPath.end()) return it->second;
    auto r = FromDisk(path);
    // A miss is not stored, so the next Load looks on disk again.
    if (r) S().byPath[path] = r;  // loaded once
    return r;
}

std::shared_ptr<AudioClip> Resources::LoadClip(const std::string& path) {
    auto r = Load<AudioResource>(path);
    return r ? r->clip : nullptr;
}

// The table stays as it is: paths already loaded keep their resource until Clear.
void Resources::SetAssetsFolder(const std::string& folder) {
    S().folder = folder;
    S().warned.clear();
    ++S().generation;
}
const std::string& Resources::assetsFolder() { return S().folder; }

void Resources::SetRoots(const std::vector<std::string>& roots) {
    ++S().generation;
    S().roots.clear();
    for (const std::string& root : roots) {
        if (IsSafePath(root))
            S().roots.push_back(root);
        else
            Log::Warning("Resources: refused the assets root \"" + Printable(root) + "\"");
    }
}
const std::vector<std::string>& Resources::roots() { return S().roots; }
// The folder and roots stay, so files load afresh; holders of a shared pointer keep their old
// object.
void Resources::Clear() {
    S().byPath.clear();
    S().warned.clear();
    ++S().generation;
}
unsigned long long Resources::generation() { return S().generation; }

}  // namespace engine
