#include "engine/data/Resources.h"

#include <fstream>
#include <map>
#include <sstream>
#include <sys/stat.h>

#include "engine/audio/AudioClip.h"
#include "engine/render/Image.h"
#include "engine/data/Png.h"

namespace engine {

namespace {
struct State {
    std::map<std::string, std::shared_ptr<Resource>> byPath;
    std::string folder;
};
State& S() {
    static State s;
    return s;
}

bool FileExists(const std::string& path) {
    struct stat st {};
    return ::stat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode);
}

bool SafePath(const std::string& path) {
    // Resource paths stay inside the assets folder.
    return !path.empty() && path.front() != '/' && path.find("..") == std::string::npos;
}

std::shared_ptr<Resource> FromDisk(const std::string& path) {
    if (S().folder.empty() || !SafePath(path)) return nullptr;
    std::string base = S().folder + "/" + path;
    if (FileExists(base + ".wav")) {
        std::string error;
        if (auto clip = AudioClip::LoadWav(base + ".wav", &error)) {
            auto r = std::make_shared<AudioResource>();
            r->name = path.substr(path.rfind('/') + 1);
            r->clip = clip;
            return r;
        }
    }
    if (FileExists(base + ".png")) {
        std::ifstream in(base + ".png", std::ios::binary);
        std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        auto image = std::make_shared<Image>();
        if (DecodePng(bytes.data(), bytes.size(), *image, nullptr)) {
            auto t = std::make_shared<Texture>();
            t->name = path.substr(path.rfind('/') + 1);
            t->image = image;
            return t;
        }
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
}  // namespace

void Resources::Add(const std::string& path, std::shared_ptr<Resource> resource) {
    S().byPath[path] = std::move(resource);
}

std::shared_ptr<Resource> Resources::Load(const std::string& path) {
    auto it = S().byPath.find(path);
    if (it != S().byPath.end()) return it->second;
    auto r = FromDisk(path);
    if (r) S().byPath[path] = r;  // loaded once
    return r;
}

std::shared_ptr<AudioClip> Resources::LoadClip(const std::string& path) {
    auto r = Load<AudioResource>(path);
    return r ? r->clip : nullptr;
}

void Resources::SetAssetsFolder(const std::string& folder) { S().folder = folder; }
const std::string& Resources::assetsFolder() { return S().folder; }
void Resources::Clear() { S().byPath.clear(); }

}  // namespace engine
