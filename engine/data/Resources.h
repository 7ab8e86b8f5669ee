#pragma once
// Resources by path: clips, textures, materials, physics materials and texts,
// registered by content code (or found on disk under the assets folder) and
// loaded by path at run time. A path names one resource; loading it as another
// kind gives nothing.
//
// On disk the assets folder holds roots (one folder per game and a shared one),
// searched in turn: "Audio/Coin" is the first of <assets>/<root>/Audio/Coin.wav
// that exists. Paths may come from stored text, so only relative paths that stay
// inside the roots are looked up: an absolute path, a ".." step, an empty step,
// a backslash or a NUL is refused with a warning and gives nothing. A file that is
// there but cannot be used (a damaged sound or picture, a sound over
// AudioClip::kMaxWavFileBytes, a picture wider or taller than kImageMaxSide) gives
// nothing either, with one warning line that names the file and what is wrong
// (once per file until the folder changes or Clear).
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/data/Resource.h"
#include "engine/physics/PhysicMaterial.h"

namespace engine {

class AudioClip;
struct Image;

// A picture the renderer can draw (sprites, material textures, photos).
class Texture : public Resource {
public:
    std::shared_ptr<Image> image;  // the pixels; may be empty for a plain colour
};

// How a surface looks: a colour and optionally a texture, moved and repeated
// over the surface by an offset and a scale (in picture widths and heights, y up).
// Named vectors carry values for whoever reads the material by name ("_ForceGlobal":
// the wind and sway that a fur's sway writes); a name never set reads as zero.
class Material : public Resource {
public:
    Color color = Color::white();
    std::shared_ptr<Texture> texture;
    Vector2 mainTextureOffset{0, 0};
    Vector2 mainTextureScale{1, 1};

    // Sets the vector called `name`.
    void SetVector(const std::string& name, Vector4 value) { _vectors[name] = value; }
    // The vector called `name`; zero when it was never set.
    Vector4 GetVector(const std::string& name) const {
        auto it = _vectors.find(name);
        return it == _vectors.end() ? Vector4{} : it->second;
    }
    bool HasVector(const std::string& name) const { return _vectors.count(name) != 0; }

private:
    std::map<std::string, Vector4> _vectors;
};

class TextAsset : public Resource {
public:
    std::string text;
};

// An audio clip as a resource.
class AudioResource : public Resource {
public:
    std::shared_ptr<AudioClip> clip;
};

class Resources {
public:
    // Registers `resource` under `path` ("Audio/Meow"), replacing any earlier one.
    static void Add(const std::string& path, std::shared_ptr<Resource> resource);
    // The resource at `path`, or nullptr; looks on disk (see SetAssetsFolder) when none is registered.
    static std::shared_ptr<Resource> Load(const std::string& path);
    // The resource at `path` when it is of kind T.
    template <class T>
    static std::shared_ptr<T> Load(const std::string& path) {
        return std::dynamic_pointer_cast<T>(Load(path));
    }
    // The clip at `path` (an AudioResource), or nullptr.
    static std::shared_ptr<AudioClip> LoadClip(const std::string& path);
    // Where files are found: `folder`/<root>/`path` + ".wav" (clips), ".png" (textures), ".txt" (texts).
    static void SetAssetsFolder(const std::string& folder);
    static const std::string& assetsFolder();
    // The folders under the assets folder searched in turn (empty: the assets folder itself).
    static void SetRoots(const std::vector<std::string>& roots);
    static const std::vector<std::string>& roots();
    // Whether `path` is a resource path that stays inside the roots.
    static bool IsSafePath(const std::string& path);
    // Drops every registered resource.
    static void Clear();
    // Changes whenever what Load finds may change (an Add, a Clear, another folder or roots),
    // so that a cache of lookups knows when to start afresh.
    static unsigned long long generation();
};

}  // namespace engine
