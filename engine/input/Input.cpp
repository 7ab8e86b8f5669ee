/*
 * Turns queued input events into per-frame state that game code can poll. InputFeed calls only
 * append to a queue; BeginFrame drains as much of it as fits in one frame into the touches, key
 * flags and mouse fields of the single State behind S(), and the Input queries read those fields.
 * An event is therefore invisible until the next BeginFrame, and the down and up flags hold until
 * the one after. Screen size and the never-sleep flag live in the same State but bypass the queue.
 */
#include "engine/input/Input.h"

#include <algorithm>
#include <array>


namespace engine {

namespace {
// The kind decides which fields count: touch events use finger and pos, with key as filler, and
// key events use only key.
struct Queued {
    enum Kind { Press, Move, Release, KeyDown, KeyUp } kind;
    int finger;
    Vector2 pos;
    KeyCode key;
};

struct State {
    std::vector<Queued> queue;
    std::vector<Touch> touches;
    std::array<bool, size_t(KeyCode::Count)> held{}, down{}, up{};
    bool mouseHeld = false, mouseDown = false, mouseUp = false;
    Vector2 mouse;
    int width = 1280, height = 720;
    bool neverSleep = false;
};
State& S() {
    static State s;
    return s;
}

// The pointer goes into the touches vector, so adding or erasing a touch invalidates it.
Touch* FindTouch(int finger) {
    for (auto& t : S().touches)
        if (t.fingerId == finger) return &t;
    return nullptr;
}
}  // namespace

bool Input::GetMouseButtonDown(int b) { return b == 0 && S().mouseDown; }
bool Input::GetMouseButton(int b) { return b == 0 && S().mouseHeld; }
bool Input::GetMouseButtonUp(int b) { return b == 0 && S().mouseUp; }
Vector2 Input::mousePosition() { return S().mouse; }
int Input::touchCount() { return int(S().touches.size()); }
Touch Input::GetTouch(int i) {
    if (i < 0 || i >= int(S().touches.size())) return {};
    return S().touches[size_t(i)];
}
bool Input::GetKeyDown(KeyCode k) { return S().down[size_t(k)]; }
bool Input::GetKey(KeyCode k) { return S().held[size_t(k)]; }
bool Input::GetKeyUp(KeyCode k) { return S().up[size_t(k)]; }
float Input::GetAxisRaw(const std::string& axis) {
    // Two keys for one direction count once and opposite directions cancel: Right and D give 1,
    // and adding A gives 1 - 1 = 0.
    auto held = [](KeyCode a, KeyCode b) { return int(S().held[size_t(a)] || S().held[size_t(b)]); };
    if (axis == "Horizontal") return float(held(KeyCode::Right, KeyCode::D) - held(KeyCode::Left, KeyCode::A));
    if (axis == "Vertical") return float(held(KeyCode::Up, KeyCode::W) - held(KeyCode::Down, KeyCode::S));
    return 0;
}
float Input::GetAxis(const std::string& axis) { return GetAxisRaw(axis); }

namespace {
// The key behind a named button, or KeyCode::Count.
KeyCode ButtonKey(const std::string& button) {
    if (button == "Submit") return KeyCode::Return;
    if (button == "Cancel") return KeyCode::Escape;
    return KeyCode::Count;
}
}  // namespace

bool Input::GetButtonDown(const std::string& b) {
    KeyCode k = ButtonKey(b);
    // Count must be ruled out first, because the key arrays have exactly Count elements and it
    // would index past their end.
    return k != KeyCode::Count && GetKeyDown(k);
}
bool Input::GetButton(const std::string& b) {
    KeyCode k = ButtonKey(b);
    return k != KeyCode::Count && GetKey(k);
}
bool Input::GetButtonUp(const std::string& b) {
    KeyCode k = ButtonKey(b);
    return k != KeyCode::Count && GetKeyUp(k);
}

// Matching is exact and case-sensitive; for an unknown name, key keeps its old value.
bool KeyCodeFromName(const std::string& name, KeyCode& key) {
    static const std::pair<const char*, KeyCode> names[] = {
        {"escape", KeyCode::Escape}, {"back", KeyCode::Escape}, {"space", KeyCode::Space},
        {"return", KeyCode::Return}, {"left", KeyCode::Left},   {"right", KeyCode::Right},
        {"up", KeyCode::Up},         {"down", KeyCode::Down},   {"a", KeyCode::A},
        {"d", KeyCode::D},           {"s", KeyCode::S},         {"w", KeyCode::W},
        {"e", KeyCode::E},           {"q", KeyCode::Q}};
    for (const auto& [n, k] : names)
        if (name == n) {
            key = k;
            return true;
        }
    return false;
}

int Screen::width() { return std::max(1, S().width); }
int Screen::height() { return std::max(1, S().height); }
void Screen::SetSize(int w, int h) {
    S().width = std::max(1, w);
    S().height = std::max(1, h);
}
void Screen::SetOrientation(ScreenOrientation o) {
    int w = S().width, h = S().height;
    // Swaps only when the shape contradicts the request: 1280x720 becomes 720x1280 for Portrait,
    // while a square size stays as it is.
    bool swap = (o == ScreenOrientation::Landscape && w < h) || (o == ScreenOrientation::Portrait && w > h);
    if (swap) SetSize(h, w);
}

void Screen::SetNeverSleep(bool on) { S().neverSleep = on; }
bool Screen::neverSleep() { return S().neverSleep; }

void InputFeed::Press(int finger, Vector2 p) { S().queue.push_back({Queued::Press, finger, p, KeyCode::Escape}); }
void InputFeed::Move(int finger, Vector2 p) { S().queue.push_back({Queued::Move, finger, p, KeyCode::Escape}); }
void InputFeed::Release(int finger, Vector2 p) { S().queue.push_back({Queued::Release, finger, p, KeyCode::Escape}); }
void InputFeed::Key(KeyCode k, bool d) { S().queue.push_back({d ? Queued::KeyDown : Queued::KeyUp, 0, {}, k}); }
// Tells only that no event is waiting; touches and keys may still be held.
bool InputFeed::Idle() { return S().queue.empty(); }

// Drops queued events, touches, key and mouse state and the never-sleep flag, but keeps the screen
// size.
void InputFeed::Reset() {
    State& s = S();
    int w = s.width, h = s.height;
    s = State{};
    s.width = w;
    s.height = h;
}

void InputFeed::BeginFrame() {
    State& s = S();
    // Touches that ended last frame leave; the others become stationary.
    s.touches.erase(std::remove_if(s.touches.begin(), s.touches.end(),
                                   [](const Touch& t) {
                                       return t.phase == TouchPhase::Ended || t.phase == TouchPhase::Canceled;
                                   }),
                    s.touches.end());
    for (auto& t : s.touches) {
        t.phase = TouchPhase::Stationary;
        t.deltaPosition = {};
    }
    // Only the edge flags are cleared; held and mouseHeld last until a release is processed.
    s.down.fill(false);
    s.up.fill(false);
    s.mouseDown = s.mouseUp = false;

    size_t used = 0;
    std::vector<int> pressedNow;
    for (; used < s.queue.size(); ++used) {
        const Queued& q = s.queue[used];
        // A touch pressed in this frame must show as Began before it can end, so a quick tap spans
        // two frames. Stopping here also holds back everything queued behind the release, which
        // keeps events in order: Press, Release, KeyDown yields the press now, the other two next
        // frame.
        if (q.kind == Queued::Release &&
            std::find(pressedNow.begin(), pressedNow.end(), q.finger) != pressedNow.end())
            break;  // leave the release for the next frame
        // A touch that ended in this frame is still listed, so a new press of the same finger
        // waits until the next call has erased it.
        if (q.kind == Queued::Press && FindTouch(q.finger)) break;
        switch (q.kind) {
            case Queued::Press:
                s.touches.push_back({q.finger, q.pos, {}, TouchPhase::Began});
                pressedNow.push_back(q.finger);
                break;
            case Queued::Move:
                if (Touch* t = FindTouch(q.finger)) {
                    // Several moves in one frame add up: from x 10 to 14 to 20 the delta is 4 + 6
                    // = 10.
                    t->deltaPosition = t->deltaPosition + (q.pos - t->position);
                    t->position = q.pos;
                    // Began survives a move in the same frame; otherwise the mouseDown test below
                    // would miss the press.
                    if (t->phase != TouchPhase::Began) t->phase = TouchPhase::Moved;
                } else if (q.finger == 0) {
                    s.mouse = q.pos;  // the pointer moves without a press
                }
                break;
            case Queued::Release:
                if (Touch* t = FindTouch(q.finger)) {
                    t->deltaPosition = t->deltaPosition + (q.pos - t->position);
                    t->position = q.pos;
                    t->phase = TouchPhase::Ended;
                }
                break;
            case Queued::KeyDown:
                // A repeated KeyDown on a held key raises no second down edge. Unlike a touch, a
                // key may go down and up within one frame, leaving both edges set and held false.
                if (!s.held[size_t(q.key)]) s.down[size_t(q.key)] = true;
                s.held[size_t(q.key)] = true;
                break;
            case Queued::KeyUp:
                if (s.held[size_t(q.key)]) s.up[size_t(q.key)] = true;
                s.held[size_t(q.key)] = false;
                break;
        }
    }
    // Events from the one that stopped the loop onwards stay at the front for the next frame.
    s.queue.erase(s.queue.begin(), s.queue.begin() + long(used));

    // The first touch (finger 0) is the pointer.
    if (Touch* t = FindTouch(0)) {
        // Runs after the queue is drained, so the mouse takes finger 0's final position and phase;
        // in the release frame mouseUp is true and mouseHeld already false.
        s.mouse = t->position;
        if (t->phase == TouchPhase::Began) {
            s.mouseDown = true;
            s.mouseHeld = true;
        }
        if (t->phase == TouchPhase::Ended || t->phase == TouchPhase::Canceled) {
            s.mouseUp = true;
            s.mouseHeld = false;
        }
    }
}

}  // namespace engine
