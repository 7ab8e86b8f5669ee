#pragma once
// Touches, the pointer and keys as the game reads them, and the screen's size.
// Screen positions are pixels with the origin at the lower left corner.
// The first touch also drives the pointer (mouse button 0).
//
// Backends and the scripted driver feed events through InputFeed; the events
// queued before a frame are applied at its start. A press and a release of the
// same touch queued for one frame are spread over two frames, so the game
// always sees the press.
#include <string>
#include <vector>

#include "engine/core/Math.h"

namespace engine {

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

struct Touch {
    int fingerId = 0;
    Vector2 position;
    Vector2 deltaPosition;  // since the previous frame
    TouchPhase phase = TouchPhase::Began;
};

enum class KeyCode { Escape, Back = Escape, Space, Return, Left, Right, Up, Down, A, D, S, W, E, Q, Count };

// The key for a lower-case name ("space", "return", "escape" or "back", "left", "right", "up",
// "down", "a", "d", "s", "w", "e", "q"); false for a name the game does not read.
bool KeyCodeFromName(const std::string& name, KeyCode& key);

class Input {
public:
    static bool GetMouseButtonDown(int button);
    static bool GetMouseButton(int button);
    static bool GetMouseButtonUp(int button);
    static Vector2 mousePosition();
    static int touchCount();
    static Touch GetTouch(int index);
    static bool GetKeyDown(KeyCode key);
    static bool GetKey(KeyCode key);
    static bool GetKeyUp(KeyCode key);
    // The axis "Horizontal" (right minus left) or "Vertical" (up minus down) from the arrows and
    // WASD: -1, 0 or 1, with no smoothing; 0 for any other name.
    static float GetAxisRaw(const std::string& axis);
    static float GetAxis(const std::string& axis);
    // The named buttons "Submit" (Return) and "Cancel" (Escape, the back key): pressed this
    // frame, held, released this frame; false for any other name.
    static bool GetButtonDown(const std::string& button);
    static bool GetButton(const std::string& button);
    static bool GetButtonUp(const std::string& button);
};

// Which way up a scene wants the screen.
enum class ScreenOrientation { Any, Landscape, Portrait };

class Screen {
public:
    // Never 0.
    static int width();
    static int height();
    static void SetSize(int width, int height);
    // Turns the screen (swapping width and height) when it is not the wanted way up;
    // the desktop window follows.
    static void SetOrientation(ScreenOrientation orientation);
    // Keeps the device awake (no effect headless).
    static void SetNeverSleep(bool on);
    static bool neverSleep();
};

// Where backends and the driver put input in.
class InputFeed {
public:
    static void Press(int finger, Vector2 position);
    static void Move(int finger, Vector2 position);
    static void Release(int finger, Vector2 position);
    static void Key(KeyCode key, bool down);
    // Applies queued events for a new frame (called by the runtime).
    static void BeginFrame();
    static void Reset();
    // True when no queued event waits.
    static bool Idle();
};

}  // namespace engine
