#include "engine/render/Fonts.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <map>
#include <unordered_map>

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/render/Image.h"

namespace engine {

namespace {
constexpr const char* kFontFolder = "/usr/share/fonts";
constexpr std::size_t kCachedTexts = 300;  // masks kept for reuse
constexpr long long kStaleFrames = 120;     // frames without use after which a text's mask may take another
constexpr char32_t kSpeakerIcon = 0xF026;

enum Face { kRegular, kBold, kIcon, kFaces };

// A piece of a line drawn with one font (`font` null: the built-in speaker icon).
struct Run {
    TTF_Font* font = nullptr;
    std::string text;
    int width = 0;
};

// A line's runs. The runs past `count` keep the room of their text for the next lines laid
// out, so that laying out a text once the buffers have grown asks for no memory.
struct Line {
    std::vector<Run> runs;
    std::size_t count = 0;
    Run& Add(TTF_Font* font) {
        if (count == runs.size()) runs.emplace_back();
        Run& r = runs[count++];
        r.font = font;
        r.text.clear();
        r.width = 0;
        return r;
    }
    int Width() const {
        int w = 0;
        for (std::size_t i = 0; i < count; ++i) w += runs[i].width;
        return w;
    }
};

// The lines of the text being laid out, and the words it is broken into, kept from text to text.
struct Layout {
    std::vector<Line> lines;
    std::size_t count = 0;
    Line probe;  // a line tried for width
    std::string para, current, word, tried;
    Line& Add() {
        if (count == lines.size()) lines.emplace_back();
        Line& l = lines[count++];
        l.count = 0;
        return l;
    }
};

struct State {
    bool started = false;
    std::string paths[kFaces];
    std::map<std::pair<int, int>, TTF_Font*> open;  // (face, pixel size)
    struct Cached {
        std::shared_ptr<TextMask> mask;
        std::uint64_t used = 0;
        long long frame = 0;  // the frame it was last asked for in
    };
    std::unordered_map<std::string, Cached> texts;
    std::uint64_t clock = 0;
    Layout layout;
    ~State() {
        for (auto& [key, font] : open)
            if (font) TTF_CloseFont(font);
        if (started && TTF_WasInit()) TTF_Quit();
    }
};
State& S() {
    static State s;
    return s;
}

std::string Lower(std::string s) {
    for (char& c : s) c = char(std::tolower(static_cast<unsigned char>(c)));
    return s;
}

// The best font file under the font folder by `score` (0: unusable).
template <class Score>
std::string Search(Score score) {
    std::error_code ec;
    std::string best;
    int bestScore = 0;
    auto it = std::filesystem::recursive_directory_iterator(
        kFontFolder, std::filesystem::directory_options::skip_permission_denied, ec);
    for (; !ec && it != std::filesystem::recursive_directory_iterator(); it.increment(ec)) {
        if (!it->is_regular_file(ec)) continue;
        std::string path = it->path().string();
        int s = score(Lower(it->path().filename().string()));
        if (s > bestScore || (s == bestScore && s > 0 && path < best)) best = path, bestScore = s;
    }
    return best;
}

bool IsFontFile(const std::string& name) {
    return name.ends_with(".ttf") || name.ends_with(".otf");
}

void Start() {
    State& s = S();
    if (s.started) return;
    s.started = true;
    if (TTF_WasInit() == 0 && TTF_Init() != 0) {
        Log::Warning(std::string("Renderer: the font library did not start (") + TTF_GetError() + "); text is not drawn");
        return;
    }
    s.paths[kRegular] = Search([](const std::string& n) {
        if (!IsFontFile(n) || n.find("awesome") != std::string::npos) return 0;
        if (n == "dejavusans.ttf") return 100;
        if (n == "liberationsans-regular.ttf" || n == "freesans.ttf") return 80;
        bool sans = n.find("sans") != std::string::npos;
        bool plain = n.find("bold") == std::string::npos && n.find("italic") == std::string::npos &&
                     n.find("oblique") == std::string::npos && n.find("mono") == std::string::npos;
        return (sans ? 20 : 1) + (plain ? 20 : 0);
    });
    s.paths[kBold] = Search([](const std::string& n) {
        if (n == "dejavusans-bold.ttf") return 100;
        if (n == "liberationsans-bold.ttf" || n == "freesansbold.ttf") return 80;
        return 0;
    });
    s.paths[kIcon] = Search([](const std::string& n) {
        if (!IsFontFile(n)) return 0;
        if (n == "fontawesome-webfont.ttf") return 100;
        return n.find("awesome") != std::string::npos ? 50 : 0;
    });
    if (s.paths[kRegular].empty())
        Log::Warning(std::string("Renderer: no TrueType font found under ") + kFontFolder + "; text is not drawn");
    if (s.paths[kIcon].empty()) Log::Info("Renderer: no icon font found; the speaker icon is drawn built in");
}

TTF_Font* Font(int face, int size) {
    State& s = S();
    auto key = std::make_pair(face, size);
    auto it = s.open.find(key);
    if (it != s.open.end()) return it->second;
    TTF_Font* f = nullptr;
    const std::string& path = s.paths[face].empty() && face == kBold ? s.paths[kRegular] : s.paths[face];
    if (!path.empty()) {
        f = TTF_OpenFont(path.c_str(), size);
        if (!f)
            Log::Warning("Renderer: cannot open font " + path + " (" + TTF_GetError() + ")");
        else if (face == kBold && s.paths[kBold].empty())
            TTF_SetFontStyle(f, TTF_STYLE_BOLD);
    }
    s.open[key] = f;
    return f;
}

// The next code point of `s` from `i` (invalid bytes read as U+FFFD).
char32_t NextCodePoint(const std::string& s, std::size_t& i) {
    auto byte = [&](std::size_t k) { return static_cast<unsigned char>(s[k]); };
    unsigned char c = byte(i);
    int extra = c < 0x80 ? 0 : (c >> 5) == 6 ? 1 : (c >> 4) == 14 ? 2 : (c >> 3) == 30 ? 3 : -1;
    if (extra <= 0) {
        ++i;
        return extra == 0 ? c : 0xFFFD;
    }
    if (i + std::size_t(extra) >= s.size()) {
        i = s.size();
        return 0xFFFD;
    }
    char32_t cp = c & (0x3F >> extra);
    for (int k = 1; k <= extra; ++k) {
        if ((byte(i + std::size_t(k)) & 0xC0) != 0x80) {
            i += std::size_t(k);
            return 0xFFFD;
        }
        cp = (cp << 6) | (byte(i + std::size_t(k)) & 0x3F);
    }
    i += std::size_t(extra) + 1;
    return cp;
}

struct Faces {
    TTF_Font* text;
    TTF_Font* icon;
    int size;
};

// Fills `runs` with `line` cut where the font changes, each run measured.
void SplitRuns(const std::string& line, const Faces& f, Line& runs) {
    runs.count = 0;
    for (std::size_t i = 0; i < line.size();) {
        std::size_t start = i;
        char32_t cp = NextCodePoint(line, i);
        TTF_Font* font = f.text;
        bool textHas = TTF_GlyphIsProvided32(f.text, Uint32(cp)) != 0;
        if (!textHas && f.icon && TTF_GlyphIsProvided32(f.icon, Uint32(cp))) font = f.icon;
        if (!textHas && font == f.text && cp == kSpeakerIcon) font = nullptr;
        if (runs.count == 0 || runs.runs[runs.count - 1].font != font || !font) runs.Add(font);
        runs.runs[runs.count - 1].text.append(line, start, i - start);
    }
    for (std::size_t k = 0; k < runs.count; ++k) {
        Run& r = runs.runs[k];
        if (!r.font)
            r.width = int(std::lround(f.size * 0.9));
        else if (TTF_SizeUTF8(r.font, r.text.c_str(), &r.width, nullptr) != 0)
            r.width = 0;
    }
}

// Lays `text` out into `out`: lines broken at "\n" and between words where a line would pass
// `wrap` pixels.
void LayOut(const std::string& text, const Faces& f, int wrap, Layout& out) {
    out.count = 0;
    std::string &para = out.para, &current = out.current, &word = out.word, &tried = out.tried;
    std::size_t from = 0;
    while (from <= text.size()) {
        std::size_t end = text.find('\n', from);
        para.assign(text, from, end == std::string::npos ? std::string::npos : end - from);
        if (!para.empty() && para.back() == '\r') para.pop_back();
        current.clear();
        std::size_t pos = 0;
        while (true) {
            std::size_t space = para.find(' ', pos);
            word.assign(para, pos, space == std::string::npos ? std::string::npos : space - pos);
            tried.assign(current.empty() ? word : current);
            if (!current.empty()) tried.append(" ").append(word);
            bool tooWide = false;
            if (wrap > 0 && !current.empty()) {
                SplitRuns(tried, f, out.probe);
                tooWide = out.probe.Width() > wrap;
            }
            if (tooWide) {
                SplitRuns(current, f, out.Add());
                current.assign(word);
            } else {
                current.swap(tried);
            }
            if (space == std::string::npos) break;
            pos = space + 1;
        }
        SplitRuns(current, f, out.Add());
        if (end == std::string::npos) break;
        from = end + 1;
    }
}

// Fills `mask` at (x, top) with the speaker icon: a box and a cone, `w` wide and `h` high.
void DrawSpeaker(TextMask& mask, int x, int top, int w, int h) {
    auto inside = [](float u, float v) {
        if (u >= 0.08f && u <= 0.36f && v >= 0.34f && v <= 0.66f) return true;
        if (u < 0.36f || u > 0.78f) return false;
        float t = (u - 0.36f) / 0.42f;  // the cone opens from the box to the full height
        return v >= 0.34f * (1 - t) + 0.05f * t && v <= 0.66f * (1 - t) + 0.95f * t;
    };
    for (int py = 0; py < h; ++py)
        for (int px = 0; px < w; ++px) {
            int hits = 0;
            for (int sy = 0; sy < 4; ++sy)
                for (int sx = 0; sx < 4; ++sx)
                    hits += inside((float(px) + (float(sx) + 0.5f) / 4) / float(w),
                                   (float(py) + (float(sy) + 0.5f) / 4) / float(h));
            int mx = x + px, my = top + py;
            if (hits && mx >= 0 && my >= 0 && mx < mask.width && my < mask.height) {
                std::uint8_t& m = mask.alpha[std::size_t(my) * std::size_t(mask.width) + std::size_t(mx)];
                m = std::max<std::uint8_t>(m, std::uint8_t(hits * 255 / 16));
            }
        }
}

// Copies the coverage of a rendered run into `mask` at (x, y).
void Blit(TextMask& mask, SDL_Surface* surface, int x, int y) {
    if (SDL_MUSTLOCK(surface)) SDL_LockSurface(surface);
    const SDL_PixelFormat* fmt = surface->format;
    for (int sy = 0; sy < surface->h; ++sy) {
        int my = y + sy;
        if (my < 0 || my >= mask.height) continue;
        const auto* src = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(surface->pixels) +
                                                          std::size_t(sy) * std::size_t(surface->pitch));
        for (int sx = 0; sx < surface->w; ++sx) {
            int mx = x + sx;
            if (mx < 0 || mx >= mask.width) continue;
            auto a = std::uint8_t((src[sx] & fmt->Amask) >> fmt->Ashift);
            std::uint8_t& m = mask.alpha[std::size_t(my) * std::size_t(mask.width) + std::size_t(mx)];
            m = std::max(m, a);
        }
    }
    if (SDL_MUSTLOCK(surface)) SDL_UnlockSurface(surface);
}

// The font of `text` laid out into the state's layout; null without a font.
TTF_Font* LayOutText(const std::string& text, int size, bool bold, int wrap) {
    Faces f{Font(bold ? kBold : kRegular, size), Font(kIcon, size), size};
    if (!f.text) return nullptr;
    LayOut(text, f, wrap, S().layout);
    return f.text;
}

// The size of the mask of the text laid out last.
void MeasureMask(TTF_Font* font, TextMask& mask) {
    const Layout& layout = S().layout;
    mask.lineHeight = std::max(1, TTF_FontLineSkip(font));
    mask.width = 0;
    for (std::size_t i = 0; i < layout.count; ++i) mask.width = std::max(mask.width, layout.lines[i].Width());
    mask.height = mask.lineHeight * int(layout.count);
}

// Draws the text laid out last into `mask`, measured by MeasureMask.
void DrawMask(TTF_Font* font, int size, Fonts::Align align, TextMask& mask) {
    const Layout& layout = S().layout;
    mask.alpha.assign(std::size_t(mask.width) * std::size_t(mask.height), 0);
    int ascent = TTF_FontAscent(font);
    for (std::size_t i = 0; i < layout.count; ++i) {
        const Line& line = layout.lines[i];
        int top = int(i) * mask.lineHeight;
        int w = line.Width();
        int x = align == Fonts::Align::Left ? 0 : align == Fonts::Align::Right ? mask.width - w : (mask.width - w) / 2;
        for (std::size_t k = 0; k < line.count; ++k) {
            const Run& r = line.runs[k];
            if (!r.font) {
                int h = int(std::lround(size * 0.8));
                DrawSpeaker(mask, x, top + ascent - h + size / 10, r.width, h);
            } else if (SDL_Surface* s = TTF_RenderUTF8_Blended(r.font, r.text.c_str(), SDL_Color{255, 255, 255, 255})) {
                Blit(mask, s, x, top + ascent - TTF_FontAscent(r.font));
                SDL_FreeSurface(s);
            }
            x += r.width;
        }
    }
}

// A cached text no label has asked for in a while and that nothing else holds (no drawing
// keeps its mask): its entry and mask can take a new text. The one with the most room for
// `cells` coverage values, or the end of the cache when there is none.
std::unordered_map<std::string, State::Cached>::iterator Stale(State& s, long long frame, std::size_t cells) {
    auto best = s.texts.end();
    for (auto it = s.texts.begin(); it != s.texts.end(); ++it) {
        const State::Cached& c = it->second;
        // (A frame count below the entry's is a new run: its texts are not being shown.)
        const bool recent = c.frame <= frame && frame - c.frame < kStaleFrames;
        if (recent || !c.mask || c.mask.use_count() != 1) continue;
        if (best == s.texts.end() || c.mask->alpha.capacity() > best->second.mask->alpha.capacity()) best = it;
        if (best->second.mask->alpha.capacity() >= cells) break;
    }
    return best;
}
}  // namespace

const Image& TextMask::picture() const {
    if (!_picture) {
        _picture = std::make_shared<Image>(Image::Filled(width, height, {255, 255, 255, 0}));
        for (std::size_t i = 0; i < alpha.size(); ++i) _picture->rgba[i * 4 + 3] = alpha[i];
    }
    return *_picture;
}

std::shared_ptr<const TextMask> Fonts::Render(const std::string& text, int pixelSize, bool bold, int wrapWidth,
                                              Align align) {
    if (text.empty()) return nullptr;
    Start();
    State& s = S();
    if (s.paths[kRegular].empty()) return nullptr;
    pixelSize = std::clamp(pixelSize, 4, 400);
    // The key is built in a string kept between calls: a text drawn again asks for no memory.
    static std::string key;
    char tail[48];
    std::snprintf(tail, sizeof tail, "\x1f%d%c%d%c", pixelSize, bold ? 'b' : 'r', wrapWidth, char('0' + int(align)));
    key.assign(text).append(tail);
    const long long frame = Time::frameCount();
    auto it = s.texts.find(key);
    if (it != s.texts.end()) {
        it->second.used = ++s.clock;
        it->second.frame = frame;
        return it->second.mask;
    }
    if (s.texts.size() >= kCachedTexts) {
        // Forget the older half of the cached texts.
        std::vector<std::uint64_t> ages;
        for (const auto& [k, v] : s.texts) ages.push_back(v.used);
        std::nth_element(ages.begin(), ages.begin() + long(ages.size() / 2), ages.end());
        std::uint64_t cut = ages[ages.size() / 2];
        std::erase_if(s.texts, [cut](const auto& e) { return e.second.used <= cut; });
    }
    TTF_Font* font = LayOutText(text, pixelSize, bold, wrapWidth);
    TextMask size;
    if (font) MeasureMask(font, size);
    if (!font || size.width <= 0) {
        s.texts[key] = {nullptr, ++s.clock, frame};
        return nullptr;
    }
    // A text that changes (a timer, a score) takes the entry and the mask of one not shown for a
    // while, so that it asks for no memory once the cache holds such texts.
    auto stale = Stale(s, frame, std::size_t(size.width) * std::size_t(size.height));
    if (stale == s.texts.end()) {
        auto mask = std::make_shared<TextMask>(size);
        DrawMask(font, pixelSize, align, *mask);
        s.texts[key] = {mask, ++s.clock, frame};
        return mask;
    }
    auto node = s.texts.extract(stale);
    std::shared_ptr<TextMask> mask = std::move(node.mapped().mask);
    mask->width = size.width;
    mask->height = size.height;
    mask->lineHeight = size.lineHeight;
    mask->_picture.reset();
    DrawMask(font, pixelSize, align, *mask);
    node.key().assign(key);
    node.mapped() = {mask, ++s.clock, frame};
    s.texts.insert(std::move(node));
    return mask;
}

bool Fonts::Available() {
    Start();
    return !S().paths[kRegular].empty();
}

const std::string& Fonts::textFontPath() {
    Start();
    return S().paths[kRegular];
}

const std::string& Fonts::iconFontPath() {
    Start();
    return S().paths[kIcon];
}

}  // namespace engine
