#pragma once
// A frame's drawing calls kept in the order they were made, to be drawn later
// one band of rows at a time. A band drawn with its rows as the clip gets the
// same pixels as drawing the calls straight, so the bands of one recording can
// be drawn by several threads at once. Whatever a call reads is fixed when it
// is recorded (a picture, a mask, the fog settings): replaying looks nothing up.
// A FrameBuffer records while it is given a recording (FrameBuffer::RecordInto).
#include <memory>
#include <variant>
#include <vector>

#include "engine/render/Rasterizer.h"

namespace engine {

class DrawRecording {
public:
    // Forgets the calls and lets go of what they held.
    void Clear();
    bool empty() const { return _calls.empty(); }
    // Keeps `owner` (of a picture or a mask that a call reads) alive until Clear().
    void Hold(std::shared_ptr<const void> owner);
    // Draws the calls in order into the rows y0 <= y < y1 of `target`, which must not be recording.
    void Replay(FrameBuffer& target, int y0, int y1) const;

    // --- the calls, as FrameBuffer and DrawTriangle record them ---
    struct Fill {
        PixelRect area;
        Color color;
    };
    struct ClearDepth {
        PixelRect area;
    };
    struct BlendRect {
        AreaRect r;
        Color color;
        PixelRect clip;
        float radius = 0;  // rounded corners when above 0
    };
    struct DrawImage {
        const Image* picture;
        AreaRect dst, uv;
        Color tint;
        PixelRect clip;
        bool swept = false;
        FrameBuffer::Sweep sweep;
    };
    struct DrawImageTurned {
        const Image* picture;
        AreaRect dst;
        float degrees;
        Color tint;
        PixelRect clip;
    };
    struct DrawMask {
        const std::uint8_t* mask;
        int width, height, x, y;
        Color color;
        PixelRect clip;
    };
    struct Triangle {
        RasterVertex a, b, c;
        RasterStyle style;
    };
    using Call = std::variant<Fill, ClearDepth, BlendRect, DrawImage, DrawImageTurned, DrawMask, Triangle>;
    // Keeps `call`, which touches no row outside y0 <= y < y1.
    void Add(const Call& call, int y0, int y1);

private:
    struct Entry {
        int y0, y1;  // the rows it may touch
        Call call;
    };
    std::vector<Entry> _calls;                       // kept from frame to frame: recording needs no new memory
    std::vector<std::shared_ptr<const void>> _held;  // what the calls read, alive until Clear()
};

}  // namespace engine
