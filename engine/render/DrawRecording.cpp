#include "engine/render/DrawRecording.h"

#include <utility>

namespace engine {

void DrawRecording::Clear() {
    _calls.clear();
    _held.clear();
}

void DrawRecording::Hold(std::shared_ptr<const void> owner) {
    if (owner) _held.push_back(std::move(owner));
}

void DrawRecording::Add(const Call& call, int y0, int y1) {
    if (y0 < y1) _calls.push_back({y0, y1, call});
}

void DrawRecording::Replay(FrameBuffer& target, int y0, int y1) const {
    const PixelRect band{0, y0, target.width(), y1};
    struct Draw {
        FrameBuffer& fb;
        const PixelRect& band;
        void operator()(const Fill& f) const { fb.Fill(f.area.Intersect(band), f.color); }
        void operator()(const ClearDepth& c) const { fb.ClearDepth(c.area.Intersect(band)); }
        void operator()(const BlendRect& b) const {
            if (b.radius > 0)
                fb.BlendRoundedRect(b.r, b.radius, b.color, b.clip.Intersect(band));
            else
                fb.BlendRect(b.r, b.color, b.clip.Intersect(band));
        }
        void operator()(const DrawImage& d) const {
            fb.DrawImage(*d.picture, d.dst, d.uv, d.tint, d.clip.Intersect(band), d.swept ? &d.sweep : nullptr);
        }
        void operator()(const DrawImageTurned& d) const {
            fb.DrawImageTurned(*d.picture, d.dst, d.degrees, d.tint, d.clip.Intersect(band));
        }
        void operator()(const DrawMask& m) const {
            fb.DrawMask(m.mask, m.width, m.height, m.x, m.y, m.color, m.clip.Intersect(band));
        }
        void operator()(const Triangle& t) const {
            RasterStyle s = t.style;
            s.clip = s.clip.Intersect(band);
            DrawTriangle(fb, t.a, t.b, t.c, s);
        }
    };
    const Draw draw{target, band};
    for (const Entry& e : _calls)
        if (e.y0 < y1 && e.y1 > y0) std::visit(draw, e.call);
}

}  // namespace engine
