/*
 * Stores drawing calls with the rows they may touch and plays back those that meet a given band.
 * For meshes, AddMesh sets aside room for the output, and an atomic state per mesh lets one thread
 * project it while others skip it (Project) or wait for it (Projected). Recording must be finished
 * before projecting or replaying starts, as it resizes arrays that the drawing threads use without
 * a lock.
 */
#include "engine/render/DrawRecording.h"

#include <algorithm>
#include <utility>

#include "engine/render/PrimitiveMesh.h"

namespace engine {

namespace {
// A mesh goes from kFree to kBusy to kDone; kWaitedFor replaces kBusy once a thread sleeps on it,
// so the projecting thread wakes others only when needed.
enum State : int { kFree, kBusy, kWaitedFor, kDone };
}

void DrawRecording::Clear() {
    _calls.clear();
    _held.clear();
    _viewCount = 0;
    _meshes.clear();
    _vertices.clear();
    _faces.clear();
}

std::size_t DrawRecording::AddView(const MeshView& view) {
    if (_viewCount == _views.size()) _views.emplace_back();
    _views[_viewCount] = view;  // the kept lights' memory is reused
    return _viewCount++;
}

void DrawRecording::AddMesh(const MeshDraw& mesh, std::size_t view) {
    const Mesh& shape = *mesh.mesh;
    const std::size_t index = _meshes.size();
    // The runs are kept as offsets, not pointers, because the resizes below can move both arrays.
    _meshes.push_back({mesh, view, _vertices.size(), _faces.size()});
    _vertices.resize(_vertices.size() + shape.vertices.size());
    _faces.resize(_faces.size() + shape.indices.size() / 3);
    // All slots are reserved together, so the first one's capacity speaks for the rest.
    if (_scratch[0].capacity() < shape.vertices.size())
        for (std::vector<ViewVertex>& s : _scratch) s.reserve(shape.vertices.size());
    if (index >= _stateSize) {
        // Nothing is projected while recording: the new states start afresh.
        _stateSize = std::max<std::size_t>(64, 2 * _stateSize);
        // The new array is zeroed, which is kFree, so meshes recorded earlier this frame lose
        // nothing when it grows from 64 to 128.
        _state = std::make_unique<std::atomic<int>[]>(_stateSize);
    }
    _state[index].store(kFree, std::memory_order_relaxed);
    // The view must already be added. Its viewport narrows the rows, so bands outside it skip the
    // mesh.
    const PixelRect clip = mesh.style.clip.Intersect(_views[view].view.viewport());
    Add(MeshCall{index}, clip.y0, clip.y1);
}

void DrawRecording::RunProjection(std::size_t i, int slot) {
    KeptMesh& m = _meshes[i];
    ProjectMesh(m.draw, _views[m.view], _vertices.data() + m.firstVertex, _faces.data() + m.firstFace, _scratch[slot]);
    // The exchange publishes the projected vertices and faces to any thread that then reads kDone.
    if (_state[i].exchange(kDone, std::memory_order_acq_rel) == kWaitedFor) _state[i].notify_all();
}

void DrawRecording::Project(std::size_t i, int slot) {
    int free = kFree;
    // A thread that loses this race returns at once and leaves the mesh to the winner.
    if (_state[i].compare_exchange_strong(free, kBusy, std::memory_order_acq_rel)) RunProjection(i, slot);
}

void DrawRecording::Projected(std::size_t i, int slot) {
    std::atomic<int>& state = _state[i];
    int s = state.load(std::memory_order_acquire);
    if (s == kDone) return;
    if (s == kFree && state.compare_exchange_strong(s, kBusy, std::memory_order_acq_rel))
        return RunProjection(i, slot);
    // Another thread is projecting it: wait, saying so, until it is done.
    for (;;) {
        s = state.load(std::memory_order_acquire);
        if (s == kDone) return;
        // A failed exchange means the state may have changed, perhaps to kDone, so it is read
        // again before sleeping.
        if (s == kBusy && !state.compare_exchange_weak(s, kWaitedFor, std::memory_order_acq_rel)) continue;
        // Returns at once if the state has already moved on, so a wake-up sent just before is not
        // missed.
        state.wait(kWaitedFor, std::memory_order_acquire);
    }
}

void DrawRecording::Hold(std::shared_ptr<const void> owner) {
    if (owner) _held.push_back(std::move(owner));
}

void DrawRecording::Add(const Call& call, int y0, int y1) {
    if (y0 < y1) _calls.push_back({y0, y1, call});
}

void DrawRecording::Replay(FrameBuffer& target, int y0, int y1, int slot) {
    const PixelRect band{0, y0, target.width(), y1};
    struct Draw {
        DrawRecording& recording;
        int slot;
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
        void operator()(const DrawMaskScaled& m) const {
            fb.DrawMaskScaled(m.mask, m.width, m.height, m.dst, m.color, m.clip.Intersect(band));
        }
        void operator()(const Triangle& t) const {
            // The recorded style is shared by all bands, so the clip is narrowed in a copy.
            RasterStyle s = t.style;
            s.clip = s.clip.Intersect(band);
            DrawTriangle(fb, t.a, t.b, t.c, s);
        }
        void operator()(const MeshCall& c) const {
            // Must come before the arrays are read: another thread may still be filling this
            // mesh's run.
            recording.Projected(c.index, slot);
            const KeptMesh& m = recording._meshes[c.index];
            DrawProjectedMesh(fb, m.draw, recording._views[m.view], recording._vertices.data() + m.firstVertex,
                              recording._faces.data() + m.firstFace, band.y0, band.y1);
        }
    };
    const Draw draw{*this, slot, target, band};
    // Both ranges exclude their end: a call on rows 10 to 20 is skipped by a band starting at 20.
    for (const Entry& e : _calls)
        if (e.y0 < y1 && e.y1 > y0) std::visit(draw, e.call);
}

}  // namespace engine
