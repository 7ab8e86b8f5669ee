#pragma once
// The platform behind the engine, one interface for both backends: the
// headless backend (no window; frames on a simulated clock, input from the
// scripted driver or a test) and the desktop backend (a window, the sound
// device, the microphone). The program picks one at start-up and runs the same
// frame loop over either; game code never sees them.
#include <memory>
#include <string>

namespace engine {

struct BackendOptions {
    int width = 1280;            // window size in pixels
    int height = 720;
    std::string title;           // window title: the app's product name
    double frameTime = 1.0 / 60; // seconds per frame on the headless backend's clock
};

class Backend {
public:
    virtual ~Backend() = default;
    // Opens the window and devices; false (and a logged error) when it cannot.
    virtual bool Open(const BackendOptions& options) = 0;
    // Moves the platform's events into InputFeed; false once the window was closed.
    virtual bool PumpEvents() = 0;
    // Shows the frame that has just run.
    virtual void Present() = 0;
    // Unscaled seconds the next frame runs: the real time since the previous call on the
    // desktop (at most 0.1 s), the fixed frame time headless.
    virtual double NextFrameSeconds() = 0;
    virtual void Close() = 0;
};

// The headless backend: no window, nothing shown, a frame is always one frame time.
std::unique_ptr<Backend> CreateHeadlessBackend();
// The desktop backend (SDL2); only the chatty program links it.
std::unique_ptr<Backend> CreateDesktopBackend();

}  // namespace engine
