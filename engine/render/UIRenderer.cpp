#include "engine/render/UIRenderer.h"

#include <algorithm>
#include <cmath>

#include "engine/render/Fonts.h"
#include "engine/render/FrameBuffer.h"
#include "engine/render/Image.h"
#include "engine/input/Input.h"
#include "engine/render/Rasterizer.h"
#include "engine/ui/ScrollPanel.h"
#include "engine/render/Sprites.h"
#include "engine/ui/TextureImage.h"
#include "engine/ui/UI.h"

namespace engine {

namespace {
using namespace engine::ui;

Color Times(Color a, Color b) { return {a.r * b.r, a.g * b.g, a.b * b.b, a.a * b.a}; }
// The dark ink of outlines and check marks, with `alpha`.
Color Ink(float alpha) { return {0.17f, 0.18f, 0.26f, alpha}; }

const engine::Image& White() {
    static const engine::Image white = engine::Image::Filled(1, 1, {255, 255, 255, 255});
    return white;
}

// A widget that draws something: it shows the look of a control on its object.
bool IsGraphic(const Component* c) {
    bool draws = dynamic_cast<const Panel*>(c) || dynamic_cast<const ui::Image*>(c) || dynamic_cast<const Label*>(c) ||
                 dynamic_cast<const TextureImage*>(c);
    return draws && c->alive() && c->enabled();
}

bool HasGraphic(const GameObject& g) {
    for (const auto& c : g.components())
        if (IsGraphic(c.get())) return true;
    return false;
}

// The tint of a control's look: pressed, or greyed when it does not react.
Color ControlTint(const Selectable& s) {
    if (!s.interactable) return {0.78f, 0.78f, 0.78f, 0.5f};
    return s.pressed() ? s.pressedColor : Color::white();
}

class UIDrawer {
public:
    explicit UIDrawer(FrameBuffer& target)
        : _fb(target),
          _sx(float(target.width()) / float(Screen::width())),
          _sy(float(target.height()) / float(Screen::height())) {}

    void Run() {
        static std::vector<Widget*> order;  // kept between frames: drawing needs no new memory
        DrawOrderInto(order);
        for (Widget* w : order) Draw(*w);
    }

private:
    AreaRect Area(const Widget& w) const {
        Vector2 scale;
        return Area(w, scale);
    }
    // The same, with the scale the widget is drawn at into `scale`.
    AreaRect Area(const Widget& w, Vector2& scale) const {
        Rect r = w.ScreenRect(scale);
        float top = float(Screen::height()) - (r.y + r.height);
        return {r.x * _sx, top * _sy, (r.x + r.width) * _sx, (top + r.height) * _sy};
    }

    Color TintOf(const Widget& w) const {
        if (auto* own = dynamic_cast<const Selectable*>(&w)) return Times(w.color, ControlTint(*own));
        if (auto* s = w.gameObject().GetComponent<Selectable>()) return Times(w.color, ControlTint(*s));
        return w.color;
    }

    // The target, cut to every clipping scroll panel above the widget.
    PixelRect ClipOf(const Widget& w) const {
        PixelRect clip = _fb.bounds();
        for (const Transform* t = w.transform().parent(); t; t = t->parent())
            if (auto* panel = t->gameObject().GetComponent<ScrollPanel>())
                if (panel->clipping && panel->enabled()) {
                    AreaRect a = Area(*panel);
                    clip = clip.Intersect({int(std::lround(a.x0)), int(std::lround(a.y0)), int(std::lround(a.x1)),
                                           int(std::lround(a.y1))});
                }
        return clip;
    }

    void Draw(const Widget& w) {
        AreaRect a = Area(w, _scale);
        if (a.x1 <= a.x0 || a.y1 <= a.y0) return;
        _clip = ClipOf(w);
        if (_clip.empty()) return;
        if (auto* l = dynamic_cast<const Label*>(&w)) return DrawLabel(*l, a);
        if (auto* f = dynamic_cast<const FilledImage*>(&w)) return DrawFilled(*f, a);
        if (auto* i = dynamic_cast<const ui::Image*>(&w)) return DrawPicture(*i, a);
        if (auto* t = dynamic_cast<const TextureImage*>(&w)) return DrawTexture(*t, a);
        if (dynamic_cast<const Panel*>(&w)) return _fb.BlendRect(a, TintOf(w), _clip);
        if (auto* s = dynamic_cast<const Slider*>(&w)) return DrawSlider(*s, a);
        if (auto* t = dynamic_cast<const Toggle*>(&w)) return DrawToggle(*t, a);
        if (auto* b = dynamic_cast<const Button*>(&w); b && !b->sprite.empty())
            return Picture(Found(b->sprite), false, ControlTint(*b), a, Mirrored());  // its own colours
        if (dynamic_cast<const Selectable*>(&w) && !HasGraphic(w.gameObject()))
            _fb.BlendRoundedRect(a, Radius(a), TintOf(w), _clip);
    }

    // The sprite's picture, held until the frame is drawn (a recorded frame is drawn later).
    const engine::Image* Found(const std::string& sprite) {
        auto picture = FindSprite(sprite);
        _fb.Hold(picture);
        return picture.get();
    }

    static float Radius(const AreaRect& a) { return std::min(a.x1 - a.x0, a.y1 - a.y0) * 0.25f; }

    void DrawPicture(const ui::Image& img, AreaRect a) {
        const engine::Image* picture = Found(img.sprite);
        float turn = Turn(img);
        if (picture && turn != 0) return _fb.DrawImageTurned(*picture, a, turn, TintOf(img), _clip);
        Picture(picture, img.preserveAspect, TintOf(img), a, Mirrored());
    }

    // The picture's own turn about the screen axis (its object's local z angle), 0 when it is upright.
    static float Turn(const Widget& w) {
        float z = std::fmod(w.transform().localEulerAngles().z, 360.f);
        if (z < 0) z += 360;
        return z < 0.01f || z > 359.99f ? 0.f : z;
    }

    void DrawTexture(const TextureImage& t, AreaRect a) {
        const engine::Image* picture = t.texture && t.texture->image && t.texture->image->Valid() ? t.texture->image.get() : nullptr;
        Picture(picture, t.preserveAspect, TintOf(t), a, Mirrored());
    }

    // The part of a picture that fills the drawn widget's rectangle: all of it, read backwards
    // along an axis whose scale (the widget's times its ancestors') is negative.
    AreaRect Mirrored() const {
        const Vector2 s = _scale;
        // Rows run down the screen, so a negative y scale reads the picture from the bottom.
        return {s.x < 0 ? 1.f : 0.f, s.y < 0 ? 1.f : 0.f, s.x < 0 ? 0.f : 1.f, s.y < 0 ? 0.f : 1.f};
    }

    // A picture in the rectangle (fitted inside it with `keepAspect`), or a block of the tint without one.
    void Picture(const engine::Image* picture, bool keepAspect, Color tint, AreaRect a, AreaRect uv = {0, 0, 1, 1}) {
        if (!picture) return _fb.BlendRect(a, tint, _clip);
        if (keepAspect) {
            float w = a.x1 - a.x0, h = a.y1 - a.y0;
            float k = std::min(w / float(picture->width), h / float(picture->height));
            float pw = float(picture->width) * k, ph = float(picture->height) * k;
            a = {a.x0 + (w - pw) / 2, a.y0 + (h - ph) / 2, a.x0 + (w + pw) / 2, a.y0 + (h + ph) / 2};
        }
        _fb.DrawImage(*picture, a, uv, tint, _clip);
    }

    void DrawFilled(const FilledImage& f, AreaRect a) {
        float fill = Mathf::Clamp01(f.fillAmount);
        if (fill <= 0) return;
        const engine::Image* picture = Found(f.sprite);
        const engine::Image& pic = picture ? *picture : White();
        AreaRect uv{0, 0, 1, 1};
        if (f.fillMethod == FilledImage::FillMethod::Horizontal) {
            a.x1 = a.x0 + (a.x1 - a.x0) * fill;
            uv.x1 = fill;
        } else if (f.fillMethod == FilledImage::FillMethod::Vertical) {
            a.y0 = a.y1 - (a.y1 - a.y0) * fill;
            uv.y0 = 1 - fill;
        } else {
            FrameBuffer::Sweep sweep{fill};
            return _fb.DrawImage(pic, a, uv, TintOf(f), _clip, &sweep);
        }
        if (!picture) return _fb.BlendRect(a, TintOf(f), _clip);
        _fb.DrawImage(pic, a, uv, TintOf(f), _clip);
    }

    // A scaled label lays its text out as it would at scale 1 (the same lines, breaks and size)
    // and draws that block scaled with its rectangle: glyphs grow with a pop, and a pop asks for
    // no new masks frame after frame.
    void DrawLabel(const Label& l, AreaRect a) {
        Canvas* canvas = l.canvas();
        float scale = (canvas ? canvas->scaleFactor() : 1.f) * _sy;
        int px = int(std::lround(float(l.fontSize) * scale));
        // Not 0: a rectangle scaled to nothing is not drawn.
        const float kx = std::fabs(_scale.x), ky = std::fabs(_scale.y);
        if (px < 2 || float(px) * ky < 2) return;
        static constexpr Fonts::Align aligns[] = {Fonts::Align::Left, Fonts::Align::Center, Fonts::Align::Right};
        float roomW = (a.x1 - a.x0) / kx, roomH = (a.y1 - a.y0) / ky;
        // Scaled, the room comes back from the scale a hair off its width at scale 1: the same
        // wrapping width keeps the same (cached) mask through a pop.
        int wrap = std::max(1, int(kx != 1 ? roomW + 0.01f : roomW));
        auto mask = Fonts::Render(l.text, px, l.bold, wrap, aligns[int(l.alignment)]);
        if (!mask) return;
        // Text bigger than its rectangle is drawn smaller, so it stays inside.
        if (l.shrinkToFit && (float(mask->width) > roomW || float(mask->height) > roomH) && roomW > 0 && roomH > 0) {
            float k = std::min(roomW / float(mask->width), roomH / float(mask->height));
            int smaller = std::max(2, int(float(px) * k));
            if (smaller < px) {
                auto fitted = Fonts::Render(l.text, smaller, l.bold, wrap, aligns[int(l.alignment)]);
                if (fitted) mask = fitted;
            }
        }
        _fb.Hold(mask);
        float w = float(mask->width) * kx, h = float(mask->height) * ky;
        float x = l.alignment == Label::Align::Left    ? a.x0
                  : l.alignment == Label::Align::Right ? a.x1 - w
                                                       : (a.x0 + a.x1 - w) / 2;
        float y = (a.y0 + a.y1 - h) / 2;
        if (kx != 1 || ky != 1)
            return _fb.DrawMaskScaled(mask->alpha.data(), mask->width, mask->height, {x, y, x + w, y + h}, TintOf(l), _clip);
        _fb.DrawMask(mask->alpha.data(), mask->width, mask->height, int(std::lround(x)), int(std::lround(y)), TintOf(l),
                     _clip);
    }

    void Disc(float cx, float cy, float r, Color c) {
        _fb.DrawImage(*Found(kCircleSprite), {cx - r, cy - r, cx + r, cy + r}, {0, 0, 1, 1}, c, _clip);
    }

    void DrawSlider(const Slider& s, AreaRect a) {
        float range = s.maxValue - s.minValue;
        float t = range != 0 ? Mathf::Clamp01((s.value - s.minValue) / range) : 0;
        float h = a.y1 - a.y0, cy = (a.y0 + a.y1) / 2;
        Color tint = ControlTint(s);
        AreaRect track{a.x0, cy - h * 0.25f, a.x1, cy + h * 0.25f};
        if (!HasGraphic(s.gameObject()))
            _fb.BlendRoundedRect(track, h * 0.25f, Times(Ink(0.3f * s.color.a), tint), _clip);
        float knob = a.x0 + (a.x1 - a.x0) * t;
        _fb.BlendRoundedRect({track.x0, track.y0, knob, track.y1}, h * 0.25f, Times(s.color, tint), _clip);
        Disc(knob, cy, h * 0.5f, Times(Ink(s.color.a), tint));
        Disc(knob, cy, h * 0.5f - std::max(1.f, h * 0.08f), Times({1, 1, 1, s.color.a}, tint));
    }

    void Stroke(float x0, float y0, float x1, float y1, float width, Color c) {
        float dx = x1 - x0, dy = y1 - y0, len = std::sqrt(dx * dx + dy * dy);
        if (len <= 0) return;
        float nx = -dy / len * width / 2, ny = dx / len * width / 2;
        RasterVertex p[4];
        const float xs[4] = {x0 + nx, x1 + nx, x1 - nx, x0 - nx}, ys[4] = {y0 + ny, y1 + ny, y1 - ny, y0 - ny};
        for (int i = 0; i < 4; ++i) p[i].x = xs[i], p[i].y = ys[i];
        RasterStyle s;
        s.color = c;
        s.blend = true;
        s.depthTest = s.depthWrite = false;
        s.clip = _clip;
        DrawTriangle(_fb, p[0], p[1], p[2], s);
        DrawTriangle(_fb, p[0], p[2], p[3], s);
    }

    void DrawToggle(const Toggle& t, AreaRect a) {
        float side = std::min(a.x1 - a.x0, a.y1 - a.y0);
        AreaRect box{a.x0, (a.y0 + a.y1 - side) / 2, a.x0 + side, (a.y0 + a.y1 + side) / 2};
        if (!HasGraphic(t.gameObject())) _fb.BlendRoundedRect(box, side * 0.2f, TintOf(t), _clip);
        if (t.isOn && !t.graphic) {
            Color ink = Times(Ink(t.color.a), ControlTint(t));
            float x = box.x0, y = box.y0;
            Stroke(x + side * 0.22f, y + side * 0.52f, x + side * 0.42f, y + side * 0.72f, side * 0.14f, ink);
            Stroke(x + side * 0.40f, y + side * 0.74f, x + side * 0.80f, y + side * 0.28f, side * 0.14f, ink);
        }
    }

    FrameBuffer& _fb;
    float _sx, _sy;
    PixelRect _clip;  // of the widget being drawn
    Vector2 _scale;   // the scale it is drawn at
};
}  // namespace

void DrawUI(FrameBuffer& target) {
    if (target.width() <= 0 || target.height() <= 0) return;
    UIDrawer(target).Run();
}

}  // namespace engine
