#pragma once
// The on-screen controls of the steering games: a stick in the bottom left
// corner and numbered buttons in the bottom right, big bright discs drawn as
// UI over the scene. A scene switches them on and off as a whole and shows or
// hides single buttons; its components read the stick and the buttons each
// frame (in Update and FixedUpdate alike). They are off when a scene starts.
//
// The same controls on every backend: a finger (or the mouse, which is finger 0)
// drags the stick and presses the buttons; on a keyboard the arrows and WASD push
// the stick, Space is button 1 (jump), E button 2 and Q button 3. The driver's
// `stick X Y` and `button N` feed them directly. A hidden button, and every
// control while they are off, reads as not pressed and the stick as 0.
#include <string>

#include "engine/core/Math.h"

namespace engine {

// Looks of the controls, in canvas units of a 1280x720 layout.
struct TouchControlsSettings {
    float stickRadius = 120;      // how far the knob travels for a full push
    float buttonSize = 150;       // diameter of a button
    float margin = 50;            // from the screen's edges
    float spacing = 30;           // between buttons
};

class TouchControls {
public:
    static constexpr int kButtonCount = 3;

    // Switches every control on or off (off: nothing drawn, stick 0, no button pressed).
    static void SetEnabled(bool on);
    static bool enabled();
    // Shows or hides button `number` (1 to kButtonCount); all are shown at first.
    static void SetButtonShown(int number, bool shown);
    static bool buttonShown(int number);
    // A word written on button `number` ("Jump"); empty: a plain disc. Like the shown buttons,
    // the words go with the scene (a new scene starts with plain discs).
    static void SetButtonCaption(int number, const std::string& caption);
    static const std::string& buttonCaption(int number);

    // The stick: x to the right, y up (forwards), each -1 to 1, exactly 0 at rest.
    static Vector2 stick();
    // Button `number` went down in this frame.
    static bool GetButtonDown(int number);
    // Button `number` is held.
    static bool GetButton(int number);
    // Button `number` was let go in this frame.
    static bool GetButtonUp(int number);

    static TouchControlsSettings& settings();
};

// Where the driver puts control input in; it takes effect at the next frame's start.
class TouchControlsFeed {
public:
    // Holds the stick at `value` (each axis cut to -1..1) until set again; (0, 0) lets go.
    static void SetStick(Vector2 value);
    // Holds button `number` down or lets it go; false for a number that is no button.
    static bool Button(int number, bool down);
};

}  // namespace engine
