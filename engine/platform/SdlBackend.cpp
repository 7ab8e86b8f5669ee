/*
 * Runs the engine in an SDL window. Open creates the window and renderer and then starts links and
 * audio; after that, each frame PumpEvents turns SDL events into InputFeed calls, Present draws
 * into memory and shows it through a streaming texture, and NextFrameSeconds measures the time
 * gone by. The size is held both here and in Screen: SyncSize copies the window's size to both,
 * and PumpEvents passes a size changed in Screen on to the window. Mouse and touches share one set
 * of pointer numbers, the mouse being 0.
 */
#include "engine/platform/SdlBackend.h"

#include <SDL.h>

#include <algorithm>
#include <array>
#include <map>
#include <string>

#include "engine/audio/AudioDevice.h"
#include "engine/render/FrameBuffer.h"
#include "engine/input/Input.h"
#include "engine/core/Log.h"
#include "engine/render/Renderer.h"
#include "engine/platform/SdlLinks.h"

namespace engine {

namespace {
// The game's key for an SDL key, or KeyCode::Count for keys the game does not read.
KeyCode KeyOf(SDL_Scancode s) {
    switch (s) {
        case SDL_SCANCODE_ESCAPE:
        case SDL_SCANCODE_AC_BACK: return KeyCode::Escape;
        case SDL_SCANCODE_SPACE: return KeyCode::Space;
        case SDL_SCANCODE_RETURN:
        case SDL_SCANCODE_KP_ENTER: return KeyCode::Return;
        case SDL_SCANCODE_LEFT: return KeyCode::Left;
        case SDL_SCANCODE_RIGHT: return KeyCode::Right;
        case SDL_SCANCODE_UP: return KeyCode::Up;
        case SDL_SCANCODE_DOWN: return KeyCode::Down;
        case SDL_SCANCODE_A: return KeyCode::A;
        case SDL_SCANCODE_D: return KeyCode::D;
        case SDL_SCANCODE_S: return KeyCode::S;
        case SDL_SCANCODE_W: return KeyCode::W;
        case SDL_SCANCODE_E: return KeyCode::E;
        case SDL_SCANCODE_Q: return KeyCode::Q;
        default: return KeyCode::Count;
    }
}

// A non-null _window means open: Open does nothing more when it is set, and Close does nothing
// when it is not. An explicit Close followed by the destructor thus releases everything once.
class SdlBackend : public Backend {
public:
    ~SdlBackend() override { Close(); }

    bool Open(const BackendOptions& options) override {
        if (_window) return true;
        SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");  // touches come as touches only
        SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
        // With the back button trapped it arrives as a key, SDL_SCANCODE_AC_BACK, which KeyOf
        // turns into Escape.
        SDL_SetHint(SDL_HINT_ANDROID_TRAP_BACK_BUTTON, "1");
        if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
            Log::Error(std::string("Desktop: cannot start the video system: ") + SDL_GetError());
            return false;
        }
        int w = options.width > 0 ? options.width : 1280, h = options.height > 0 ? options.height : 720;
        _window = SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, w, h,
                                   SDL_WINDOW_RESIZABLE);
        if (!_window) {
            Log::Error(std::string("Desktop: cannot open a window: ") + SDL_GetError());
            // Close returns at once without a window, so the video system has to be released here.
            SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
            return false;
        }
        _renderer = SDL_CreateRenderer(_window, -1, SDL_RENDERER_PRESENTVSYNC);
        // Second choice when no renderer with vsync can be had; this one does not ask for vsync.
        if (!_renderer) _renderer = SDL_CreateRenderer(_window, -1, SDL_RENDERER_SOFTWARE);
        if (!_renderer) {
            Log::Error(std::string("Desktop: cannot draw into the window: ") + SDL_GetError());
            Close();
            return false;
        }
        // Without this start mark the first frame would be measured from counter zero and come out
        // at the 0.1 s limit.
        _last = SDL_GetPerformanceCounter();
        // The system may grant another size than the one asked for, so the real one is read before
        // it is logged and used.
        SyncSize();
        InstallDesktopLinks();
        OpenAudioDevice();
        Log::Info("Desktop: window open at " + std::to_string(_width) + "x" + std::to_string(_height));
        return true;
    }

    bool PumpEvents() override {
        if (!_window) return false;
        // A scene that turned the screen turns the window with it.
        if (Screen::width() != _width || Screen::height() != _height) {
            SDL_SetWindowSize(_window, Screen::width(), Screen::height());
            // Reads back what the window really got. If the system adjusted the size, Screen
            // follows it, and the same request is not made again every frame.
            SyncSize();
        }
        SDL_Event e;
        while (SDL_PollEvent(&e)) {
            switch (e.type) {
                // Nothing sets _open to true again, so once closed every later call returns false
                // too. The events left in the queue are still handled first.
                case SDL_QUIT: _open = false; break;
                case SDL_WINDOWEVENT:
                    if (e.window.event == SDL_WINDOWEVENT_CLOSE) _open = false;
                    if (e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) SyncSize();
                    break;
                case SDL_KEYDOWN:
                case SDL_KEYUP:
                    // Repeats of a held key are dropped, so holding it gives one press and one
                    // release.
                    if (!e.key.repeat)
                        if (KeyCode k = KeyOf(e.key.keysym.scancode); k != KeyCode::Count)
                            InputFeed::Key(k, e.type == SDL_KEYDOWN);
                    break;
                case SDL_MOUSEBUTTONDOWN:
                    if (e.button.which != SDL_TOUCH_MOUSEID && e.button.button == SDL_BUTTON_LEFT) {
                        _mouseDown = true;
                        InputFeed::Press(0, Pixel(e.button.x, e.button.y));
                    }
                    break;
                case SDL_MOUSEMOTION:
                    // Motion counts only while the left button is held; hovering sends nothing.
                    if (e.motion.which != SDL_TOUCH_MOUSEID && _mouseDown)
                        InputFeed::Move(0, Pixel(e.motion.x, e.motion.y));
                    break;
                case SDL_MOUSEBUTTONUP:
                    // A release without a press seen by this window is ignored, so InputFeed gets
                    // no unmatched release from the mouse.
                    if (e.button.which != SDL_TOUCH_MOUSEID && e.button.button == SDL_BUTTON_LEFT && _mouseDown) {
                        _mouseDown = false;
                        InputFeed::Release(0, Pixel(e.button.x, e.button.y));
                    }
                    break;
                case SDL_FINGERDOWN:
                case SDL_FINGERMOTION:
                case SDL_FINGERUP: Finger(e.tfinger); break;
                default: break;
            }
        }
        return _open;
    }

    void Present() override {
        if (!_renderer) return;
        _frame.Resize(_width, _height);
        RenderScreen(_frame);
        // The texture is kept between frames and made anew only when the size changes. After a
        // failure it is null, so the next Present tries again.
        if (!_texture || _textureW != _width || _textureH != _height) {
            if (_texture) SDL_DestroyTexture(_texture);
            _texture = SDL_CreateTexture(_renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STREAMING, _width,
                                         _height);
            _textureW = _width;
            _textureH = _height;
            if (!_texture) {
                Log::Warning(std::string("Desktop: cannot make the window's picture: ") + SDL_GetError());
                return;
            }
        }
        // The last argument is the bytes per row at 4 bytes a pixel: 5120 for a width of 1280. SDL
        // reads on from row 0 at that spacing, so the rows must follow each other without padding.
        SDL_UpdateTexture(_texture, nullptr, _frame.row(0), _width * 4);
        SDL_RenderClear(_renderer);
        SDL_RenderCopy(_renderer, _texture, nullptr, nullptr);
        SDL_RenderPresent(_renderer);
    }

    double NextFrameSeconds() override {
        Uint64 now = SDL_GetPerformanceCounter();
        double seconds = double(now - _last) / double(SDL_GetPerformanceFrequency());
        _last = now;
        // Two calls on the same counter value would give a frame of no length; a usual frame time
        // stands in for it. A stall of 3 s comes out as 0.1.
        if (!(seconds > 0)) return 1.0 / 60;
        return std::min(0.1, seconds);  // a stall (a dragged window, a debugger) is not a leap
    }

    void Close() override {
        if (!_window) return;
        CloseAudioDevice();
        RemoveDesktopLinks();
        // The order matters: destroying a renderer also frees its textures, so the texture has to
        // go first, and the window it draws into goes last.
        if (_texture) SDL_DestroyTexture(_texture);
        if (_renderer) SDL_DestroyRenderer(_renderer);
        SDL_DestroyWindow(_window);
        _texture = nullptr;
        _renderer = nullptr;
        _window = nullptr;
        SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
    }

private:
    // The screen position of a window pixel: y grows upwards from the bottom row.
    Vector2 Pixel(int x, int y) const { return {float(x), float(_height - 1 - y)}; }

    void SyncSize() {
        int w = 0, h = 0;
        SDL_GetWindowSize(_window, &w, &h);
        // A window with no area keeps the last good size, so the frame and the texture never
        // shrink to nothing.
        if (w <= 0 || h <= 0) return;
        _width = w;
        _height = h;
        // Screen has to match _width and _height, or PumpEvents would take the difference for a
        // turned screen and resize the window.
        Screen::SetSize(w, h);
    }

    // Real touches, each on the lowest finger number that is free (0 stays with a held mouse).
    void Finger(const SDL_TouchFingerEvent& f) {
        // SDL gives touches as fractions from the top left. At a height of 720, f.y = 0.25 becomes
        // y = 540, counted from the bottom.
        Vector2 p{f.x * float(_width), (1 - f.y) * float(_height)};
        auto it = _fingers.find(f.fingerId);
        if (f.type == SDL_FINGERDOWN) {
            if (it != _fingers.end()) return;
            // Freed numbers are used again: with fingers 0 and 1 down, lifting 0 gives the next
            // touch 0. While the mouse is held the search starts at 1.
            int id = _mouseDown ? 1 : 0;
            while (Taken(id)) ++id;
            _fingers[f.fingerId] = id;
            InputFeed::Press(id, p);
        } else if (it != _fingers.end()) {
            if (f.type == SDL_FINGERMOTION) {
                InputFeed::Move(it->second, p);
            } else {
                // The release needs the number stored in the entry, so the entry is erased only
                // afterwards, which frees the number. Motion or release of an unknown finger falls
                // through both branches and does nothing.
                InputFeed::Release(it->second, p);
                _fingers.erase(it);
            }
        }
    }

    bool Taken(int id) const {
        for (const auto& [sdlId, ours] : _fingers)
            if (ours == id) return true;
        return false;
    }

    SDL_Window* _window = nullptr;
    SDL_Renderer* _renderer = nullptr;
    SDL_Texture* _texture = nullptr;
    int _textureW = 0, _textureH = 0;
    int _width = 1280, _height = 720;
    bool _open = true, _mouseDown = false;
    Uint64 _last = 0;  // performance counter at the previous frame
    FrameBuffer _frame;
    // SDL's finger id to the pointer number given to InputFeed; an entry lasts from touch down to
    // touch up.
    std::map<SDL_FingerID, int> _fingers;
};
}  // namespace

std::unique_ptr<Backend> CreateDesktopBackend() { return std::make_unique<SdlBackend>(); }

}  // namespace engine
