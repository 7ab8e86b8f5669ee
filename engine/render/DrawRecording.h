#pragma once
// A frame's drawing calls kept in the order they were made, to be drawn later
// one band of rows at a time. A band drawn with its rows as the clip gets the
// same pixels as drawing the calls straight, so the bands of one recording can
// be drawn by several threads at once. Whatever a call reads is fixed when it
// is recorded (a picture, a mask, the fog settings): replaying looks nothing up.
// A FrameBuffer records while it is given a recording (FrameBuffer::RecordInto).
// Meshes are recorded whole, with their place in the view, and are projected once
// each (ProjectMesh) on whichever drawing thread comes first, before or while the
// bands are drawn.
#include <atomic>
#include <cstddef>
#include <memory>
#include <variant>
#include <vector>

#include "engine/render/ProjectedMesh.h"
#include "engine/render/Rasterizer.h"

namespace engine {

class DrawRecording {
public:
    // Forgets the calls and lets go of what they held.
    void Clear();
    bool empty() const { return _calls.empty(); }
    // Keeps `owner` (of a picture or a mask that a call reads) alive until Clear().
    void Hold(std::shared_ptr<const void> owner);
    // Keeps a camera's view for the meshes seen through it; returns its number for AddMesh.
    std::size_t AddView(const MeshView& view);
    // Keeps a mesh drawn through view `view`, to be projected later.
    void AddMesh(const MeshDraw& mesh, std::size_t view);
    // How many meshes are kept; Project(i, slot) projects mesh i unless a thread already has.
    // `slot` is the calling thread's own number, 0 to kMaxSlots - 1.
    std::size_t meshCount() const { return _meshes.size(); }
    void Project(std::size_t mesh, int slot);
    // Draws the calls in order into the rows y0 <= y < y1 of `target`, which must not be recording;
    // a mesh not projected yet is projected first (or waited for, when another thread is on it).
    void Replay(FrameBuffer& target, int y0, int y1, int slot);
    static constexpr int kMaxSlots = 8;  // threads that may replay one recording at once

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
    struct DrawMaskScaled {
        const std::uint8_t* mask;
        int width, height;
        AreaRect dst;
        Color color;
        PixelRect clip;
    };
    struct Triangle {
        RasterVertex a, b, c;
        RasterStyle style;
    };
    struct MeshCall {
        std::size_t index;  // in the kept meshes
    };
    using Call =
        std::variant<Fill, ClearDepth, BlendRect, DrawImage, DrawImageTurned, DrawMask, DrawMaskScaled, Triangle, MeshCall>;
    // Keeps `call`, which touches no row outside y0 <= y < y1.
    void Add(const Call& call, int y0, int y1);

private:
    struct Entry {
        int y0, y1;  // the rows it may touch
        Call call;
    };
    // A kept mesh and where its projection goes.
    struct KeptMesh {
        MeshDraw draw;
        std::size_t view, firstVertex, firstFace;
    };
    // Mesh i's projection first when needed: done here, or waited for.
    void Projected(std::size_t mesh, int slot);
    void RunProjection(std::size_t mesh, int slot);

    std::vector<Entry> _calls;                       // kept from frame to frame: recording needs no new memory
    std::vector<std::shared_ptr<const void>> _held;  // what the calls read, alive until Clear()
    std::vector<MeshView> _views;                    // the first _viewCount are this frame's (kept, with their lights)
    std::size_t _viewCount = 0;
    std::vector<KeptMesh> _meshes;
    std::vector<RasterVertex> _vertices;  // the meshes' projected vertices, each mesh's in a run of its own
    std::vector<ProjectedFace> _faces;    // and their faces
    std::vector<ViewVertex> _scratch[kMaxSlots];  // each thread's vertices in the view while it projects
    // Each mesh's projection: not started, under way, under way with a thread waiting, done.
    std::unique_ptr<std::atomic<int>[]> _state;
    std::size_t _stateSize = 0;
};

}  // namespace engine
