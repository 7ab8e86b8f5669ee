/*
 * Turns sprite names into pictures and cuts sprites out of textures. FindSprite answers from a
 * cache that holds for one resource generation and hands a miss to LookUpSprite, which ends at the
 * built-in disc or a warning. The cache and the set of warned names are shared by all callers, and
 * the registered system's Reset empties both.
 */
#include "engine/render/Sprites.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <set>

#include "engine/render/Image.h"
#include "engine/core/Log.h"
#include "engine/data/Resources.h"
#include "engine/core/Runtime.h"

namespace engine {

namespace {
std::set<std::string>& Warned() {
    static std::set<std::string> names;
    return names;
}

// What each sprite name was found to be (nullptr: nothing), for the resources of one generation:
// drawing looks names up every frame, and the disk need be asked only once.
struct FoundSprites {
    std::map<std::string, std::shared_ptr<const Image>, std::less<>> byName;
    // Starts at the largest value, so the first lookup takes over the current generation.
    unsigned long long generation = ~0ULL;
};
FoundSprites& Found() {
    static FoundSprites found;
    return found;
}

struct SpriteSystem : System {
    void Reset() override {
        Warned().clear();
        Found().byName.clear();
    }
};
SpriteSystem spriteSystem;
const bool registered = (Runtime::AddSystem(&spriteSystem), true);

// A white disc with a soft edge one pixel wide.
std::shared_ptr<const Image> Circle() {
    static const std::shared_ptr<const Image> disc = [] {
        constexpr int n = 128;
        auto img = std::make_shared<Image>(Image::Filled(n, n, {255, 255, 255, 0}));
        for (int y = 0; y < n; ++y)
            for (int x = 0; x < n; ++x) {
                float dx = float(x) + 0.5f - n / 2.f, dy = float(y) + 0.5f - n / 2.f;
                // Cover is 1 up to 63.5 pixels from the centre, 0.5 at 64 and 0 from 64.5 on.
                float cover = std::clamp(n / 2.f - std::sqrt(dx * dx + dy * dy) + 0.5f, 0.f, 1.f);
                img->rgba[(std::size_t(y) * n + std::size_t(x)) * 4 + 3] = std::uint8_t(cover * 255.f + 0.5f);
            }
        return img;
    }();
    return disc;
}

std::shared_ptr<const Image> PictureOf(const std::string& path) {
    auto t = Resources::Load<Texture>(path);
    if (t && t->image && t->image->Valid()) return t->image;
    return nullptr;
}
}  // namespace

std::shared_ptr<Sprite> Sprite::Create(std::shared_ptr<Texture> texture, Rect rect, Vector2 pivot, float pixelsPerUnit) {
    auto s = std::make_shared<Sprite>();
    float w = 0, h = 0;
    if (texture && texture->image) {
        w = float(texture->image->width);
        h = float(texture->image->height);
    }
    // Held inside the picture, so that the sprite never reads past its edges.
    rect.x = std::clamp(rect.x, 0.f, w);
    rect.y = std::clamp(rect.y, 0.f, h);
    // Needs the clamped x from above, or the upper limit could be negative. In a picture 100 wide,
    // x 80 and width 50 leave width 20; without a picture the rectangle ends up empty.
    rect.width = std::clamp(rect.width, 0.f, w - rect.x);
    rect.height = std::clamp(rect.height, 0.f, h - rect.y);
    s->texture = std::move(texture);
    s->rect = rect;
    s->pivot = pivot;
    // size() divides by this, so zero or less falls back to 100.
    s->pixelsPerUnit = pixelsPerUnit > 0 ? pixelsPerUnit : 100;
    return s;
}

namespace {
std::shared_ptr<const Image> LookUpSprite(const std::string& name) {
    if (auto p = PictureOf(name)) return p;
    if (auto p = PictureOf("Textures/" + name)) return p;
    if (name == kCircleSprite) return Circle();
    // insert reports true just for a new name, and a new generation does not clear the set, so the
    // warning is not repeated before Reset.
    if (Warned().insert(name).second) Log::Warning("Renderer: no picture for sprite \"" + name + "\"");
    return nullptr;
}
}  // namespace

std::shared_ptr<const Image> FindSprite(const std::string& name) {
    if (name.empty()) return nullptr;
    FoundSprites& found = Found();
    if (found.generation != Resources::generation()) {
        found.byName.clear();
        found.generation = Resources::generation();
    }
    auto it = found.byName.find(name);
    // A nullptr result is stored too, so a missing name is not looked up again until the
    // generation changes or Reset runs.
    if (it == found.byName.end()) it = found.byName.emplace(name, LookUpSprite(name)).first;
    return it->second;
}

}  // namespace engine
