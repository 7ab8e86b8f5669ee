#pragma once
// Text as coverage masks, drawn with TrueType fonts found under /usr/share/fonts:
// a sans-serif font for letters (DejaVu Sans first) and an icon font for the
// private-use icons (U+F026, a speaker, is drawn built in when no font has it).
// Without any font a warning is logged once and text is not drawn.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace engine {

struct Image;

// A block of text: how much each pixel is covered, 0 to 255, rows top to bottom.
struct TextMask {
    int width = 0, height = 0;
    int lineHeight = 0;               // pixels from one line to the next
    std::vector<std::uint8_t> alpha;  // width * height
    // The mask as a white picture with it as alpha (for text in the 3D scene).
    const Image& picture() const;

private:
    friend class Fonts;  // its cache gives a mask no one holds to another text
    mutable std::shared_ptr<Image> _picture;
};

class Fonts {
public:
    enum class Align { Left, Center, Right };
    // `text` (UTF-8, "\n" breaks lines) at `pixelSize`, broken between words to fit `wrapWidth`
    // pixels (0: no wrapping), lines aligned by `align`; nullptr when it is empty or no font is found.
    // Masks are cached by text and size. Hold the pointer while the mask is read: a mask that
    // nothing holds, of a text not asked for in 120 frames, is redrawn with a new text.
    static std::shared_ptr<const TextMask> Render(const std::string& text, int pixelSize, bool bold = false,
                                                  int wrapWidth = 0, Align align = Align::Center);
    // True when a font for letters was found.
    static bool Available();
    // The font files in use ("" when none was found).
    static const std::string& textFontPath();
    static const std::string& iconFontPath();
};

}  // namespace engine
