#pragma once
// The platform behind the engine: the headless backend (no window; the run's
// clock and input come from the scripted driver or a test) and the desktop
// backend (a window, the sound device, the microphone). The program picks one
// at start-up; game code never sees either.
#include <memory>
#include <string>

namespace engine {

struct BackendOptions {
    int width = 1280;            // window size in pixels
    int height = 720;
    std::string title = "Chatty Pets";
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
    // Seconds of real time since Open.
    virtual double Now() const = 0;
    virtual void Close() = 0;
};

// The desktop backend (SDL2).
std::unique_ptr<Backend> CreateDesktopBackend();

}  // namespace engine
