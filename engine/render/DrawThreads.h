#pragma once
// The renderer's drawing threads: a recorded frame drawn in bands of rows, the
// bands shared out among the calling thread and a few helper threads that wait
// between frames. Each thread first projects the recording's meshes it takes,
// then draws bands. Nothing but the recording runs on them: the scene, the UI
// and every cache are read on the calling thread while recording.
namespace engine {

class DrawRecording;
class FrameBuffer;

// The most threads a frame is drawn with.
inline constexpr int kMaxDrawThreads = 8;

// Draws `recording` into `target` in bands of rows on `threads` threads (the caller's among
// them), and returns when every band is drawn; 1 or fewer draws it all on the caller's.
void DrawInBands(DrawRecording& recording, FrameBuffer& target, int threads);

}  // namespace engine
