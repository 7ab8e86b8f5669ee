/*
 * Turns fingers, keys and driver values into one reading per frame for an on-screen stick and
 * round buttons, and draws them. The setters and the driver's feed store values in the state
 * behind S(); BeforeUpdate gathers them with touches and keys into stick and held, derives down
 * and up from the previous held, and moves the widgets to match. The getters return that reading,
 * steady until the system next runs. Widgets are built on a scene's first SetEnabled(true) and
 * held weakly, so captions and shown flags live apart from them and can be set earlier.
 */
#include "engine/input/TouchControls.h"

#include <algorithm>
#include <array>
#include <string>

#include "engine/core/Runtime.h"
#include "engine/input/Input.h"
#include "engine/render/Sprites.h"
#include "engine/ui/UI.h"

namespace engine {

namespace {
// Sizes the tables below, which list their entries by hand. A larger count needs new entries in
// each: a missing key would be Escape, the enum's zero.
constexpr int kN = TouchControls::kButtonCount;
// The keyboard's keys for buttons 1, 2 and 3.
constexpr KeyCode kButtonKeys[kN] = {KeyCode::Space, KeyCode::E, KeyCode::Q};
constexpr Color kButtonColors[kN] = {Color::Hex(0xFF5A5F), Color::Hex(0x3DDC84), Color::Hex(0x3FA9F5)};
// The stick's disc over the knob's travel: the knob stays on the disc at a full push.
constexpr float kBaseScale = 1.3f;

struct State {
    // what the scene set
    bool enabled = false;
    std::array<bool, kN> shown{true, true, true};
    std::array<std::string, kN> captions;
    // what the driver holds
    Vector2 feedStick;
    // A value set here holds from frame to frame and over a change of scene, until the driver sets
    // another or Reset clears it.
    std::array<bool, kN> feedButton{};
    // the widgets, built the first time the controls are switched on in a scene
    Weak<GameObject> root;
    Weak<ui::Widget> base, knob;
    std::array<Weak<ui::Widget>, kN> buttons;
    std::array<Weak<ui::Label>, kN> labels;
    // the fingers that hold the stick and the buttons (-1: none)
    int stickFinger = -1;
    Vector2 touchStick;
    // One -1 per button: an entry left out would be 0, which is a real finger, the one the mouse
    // uses.
    std::array<int, kN> buttonFinger{-1, -1, -1};
    // this frame's reading
    Vector2 stick;
    std::array<bool, kN> held{}, down{}, up{};
};
State& S() {
    static State s;
    return s;
}

bool ValidButton(int n) { return n >= 1 && n <= kN; }

void Build() {
    State& s = S();
    const TouchControlsSettings& k = TouchControls::settings();
    ui::Canvas& canvas = ui::CreateCanvas("TouchControls", {1280, 720}, 1000);
    s.root = &canvas.gameObject();
    // With the default radius of 120 this is 120 * 2 * 1.3 = 312 units across. ReadTouches divides
    // by the same scale to get the knob's travel back.
    float baseSize = k.stickRadius * 2 * kBaseScale;
    auto& base = ui::Create<ui::Image>("Stick", canvas);
    base.sprite = kCircleSprite;
    base.color = Color{1, 1, 1, 0.45f};
    base.Place({0, 0}, {k.margin + baseSize / 2, k.margin + baseSize / 2}, {baseSize, baseSize});
    s.base = &base;
    auto& knob = ui::Create<ui::Image>("StickKnob", base);
    knob.sprite = kCircleSprite;
    knob.color = Color::Hex(0xFFD23F);
    knob.raycastTarget = false;
    knob.Place({0.5f, 0.5f}, {0, 0}, {k.stickRadius * 1.2f, k.stickRadius * 1.2f});
    s.knob = &knob;
    // Button 1 in the corner, 2 to its left, 3 above it: the thumb finds jump without looking.
    const Vector2 offsets[kN] = {{0, 0}, {-(k.buttonSize + k.spacing), 0}, {0, k.buttonSize + k.spacing}};
    for (int i = 0; i < kN; ++i) {
        auto& b = ui::Create<ui::Image>("Button_" + std::to_string(i + 1), canvas);
        b.sprite = kCircleSprite;
        b.color = kButtonColors[i];
        // With the default settings button 1 is centred 125 units (50 + 150 / 2) from the right
        // and bottom edges; button 2 lies 180 units further left and button 3 180 units higher.
        Vector2 corner{-(k.margin + k.buttonSize / 2), k.margin + k.buttonSize / 2};
        b.Place({1, 0}, corner + offsets[i], {k.buttonSize, k.buttonSize});
        b.gameObject().SetActive(s.shown[size_t(i)]);
        s.buttons[size_t(i)] = &b;
        auto& label = ui::Create<ui::Label>("Caption", b);
        label.Stretch();
        label.fontSize = 36;
        label.bold = true;
        label.color = Color::white();
        label.text = s.captions[size_t(i)];
        s.labels[size_t(i)] = &label;
    }
}

// The centre and radius in pixels of a round widget.
bool Disc(const Weak<ui::Widget>& w, Vector2& centre, float& radius) {
    // False for a widget that is gone, hidden or switched off, so such a disc takes no touch. A
    // radius of 0 is refused too, because ReadTouches divides by it.
    ui::Widget* widget = w.get();
    if (!widget || !widget->isActiveAndEnabled()) return false;
    Rect r = widget->ScreenRect();
    centre = r.center();
    radius = std::min(r.width, r.height) / 2;
    return radius > 0;
}

float Cut(float v) { return std::clamp(v, -1.0f, 1.0f); }

// Follows the fingers on the stick and the buttons.
void ReadTouches() {
    State& s = S();
    for (int i = 0; i < Input::touchCount(); ++i) {
        Touch t = Input::GetTouch(i);
        bool ends = t.phase == TouchPhase::Ended || t.phase == TouchPhase::Canceled;
        Vector2 centre;
        float radius;
        if (t.phase == TouchPhase::Began) {
            // The first finger that lands on the free stick claims it, and a second one there is
            // ignored. Only the landing is tested against the disc: afterwards the finger is
            // followed wherever it slides.
            if (s.stickFinger < 0 && Disc(s.base, centre, radius) && Vector2::Distance(t.position, centre) <= radius)
                s.stickFinger = t.fingerId;
            for (int b = 0; b < kN; ++b)
                if (s.buttonFinger[size_t(b)] < 0 && s.shown[size_t(b)] && Disc(s.buttons[size_t(b)], centre, radius) &&
                    Vector2::Distance(t.position, centre) <= radius)
                    s.buttonFinger[size_t(b)] = t.fingerId;
        }
        if (t.fingerId == s.stickFinger && Disc(s.base, centre, radius)) {
            // A full push is the knob's travel; further out the stick stays at full.
            Vector2 v = (t.position - centre) / (radius / kBaseScale);
            // At one pixel per unit the disc's radius is 156 and the travel 156 / 1.3 = 120: a
            // finger 60 pixels right of the centre gives (0.5, 0), one 240 pixels right gives (2,
            // 0), cut to (1, 0) with its direction kept.
            float m = v.magnitude();
            s.touchStick = m > 1 ? v / m : v;
            // Cleared after the position is read, so the frame that ends the touch already reads a
            // centred stick.
            if (ends) {
                s.stickFinger = -1;
                s.touchStick = {};
            }
        }
        for (int b = 0; b < kN; ++b)
            if (ends && s.buttonFinger[size_t(b)] == t.fingerId) s.buttonFinger[size_t(b)] = -1;
    }
    // A finger whose touch has gone without an end lets go too.
    auto present = [](int finger) {
        for (int i = 0; i < Input::touchCount(); ++i)
            if (Input::GetTouch(i).fingerId == finger) return true;
        return false;
    };
    if (s.stickFinger >= 0 && !present(s.stickFinger)) {
        s.stickFinger = -1;
        s.touchStick = {};
    }
    for (int& f : s.buttonFinger)
        if (f >= 0 && !present(f)) f = -1;
}

void LetGoOfFingers() {
    State& s = S();
    s.stickFinger = -1;
    s.touchStick = {};
    s.buttonFinger.fill(-1);
}

struct TouchControlsSystem : System {
    void BeforeUpdate() override {
        State& s = S();
        // Copied before held is cleared, as the two are compared below. A button held in frames 2
        // and 3 only gives down in frame 2 and up in frame 4.
        std::array<bool, kN> was = s.held;
        // While the controls are off this clearing is all that happens to the reading, so
        // switching off with a button held still gives one frame of up.
        s.stick = {};
        s.held.fill(false);
        if (s.enabled) {
            ReadTouches();
            // Every source adds up, so nothing pushed reads exactly 0.
            s.stick = {Cut(s.touchStick.x + s.feedStick.x + Input::GetAxisRaw("Horizontal")),
                       Cut(s.touchStick.y + s.feedStick.y + Input::GetAxisRaw("Vertical"))};
            for (int b = 0; b < kN; ++b)
                s.held[size_t(b)] = s.shown[size_t(b)] && (s.buttonFinger[size_t(b)] >= 0 ||
                                                           s.feedButton[size_t(b)] || Input::GetKey(kButtonKeys[b]));
        }
        for (int b = 0; b < kN; ++b) {
            s.down[size_t(b)] = s.held[size_t(b)] && !was[size_t(b)];
            s.up[size_t(b)] = !s.held[size_t(b)] && was[size_t(b)];
        }
        Show();
    }

    // The knob sits where the stick points; a held button is drawn lighter.
    static void Show() {
        State& s = S();
        if (ui::Widget* knob = s.knob.get()) {
            float m = s.stick.magnitude();  // keys push diagonally to (1, 1): the knob stays on the disc
            knob->anchoredPosition = (m > 1 ? s.stick / m : s.stick) * TouchControls::settings().stickRadius;
        }
        for (int b = 0; b < kN; ++b)
            if (ui::Widget* w = s.buttons[size_t(b)].get()) {
                Color c = kButtonColors[b];
                w->color = s.held[size_t(b)] ? Color{std::min(1.0f, c.r + 0.25f), std::min(1.0f, c.g + 0.25f),
                                                     std::min(1.0f, c.b + 0.25f), 1}
                                             : c;
            }
    }

    // A new scene starts with the controls off and every button shown; the widgets go with the old scene.
    void SceneUnloading() override {
        // With root empty the next SetEnabled(true) builds new widgets. held, down and up are
        // cleared as well, so a button held at the change gives no up in the next scene. The
        // driver's values are kept.
        State& s = S();
        s.enabled = false;
        s.shown.fill(true);
        for (auto& c : s.captions) c.clear();
        for (auto& l : s.labels) l.reset();
        s.root.reset();
        s.base.reset();
        s.knob.reset();
        for (auto& b : s.buttons) b.reset();
        LetGoOfFingers();
        s.stick = {};
        s.held.fill(false);
        s.down.fill(false);
        s.up.fill(false);
    }

    void Reset() override { S() = State{}; }
};

TouchControlsSystem touchControlsSystem;
const bool registered = (Runtime::AddSystem(&touchControlsSystem), true);
}  // namespace

void TouchControls::SetEnabled(bool on) {
    State& s = S();
    s.enabled = on;
    if (on && !s.root) Build();
    if (GameObject* root = s.root.get()) root->SetActive(on);
    if (!on) LetGoOfFingers();
}

bool TouchControls::enabled() { return S().enabled; }

void TouchControls::SetButtonShown(int n, bool shown) {
    if (!ValidButton(n)) return;
    State& s = S();
    s.shown[size_t(n - 1)] = shown;
    // Without this a finger resting on the button would press it again as soon as it is shown.
    if (!shown) s.buttonFinger[size_t(n - 1)] = -1;
    if (ui::Widget* w = s.buttons[size_t(n - 1)].get()) w->gameObject().SetActive(shown);
}

bool TouchControls::buttonShown(int n) { return ValidButton(n) && S().shown[size_t(n - 1)]; }

void TouchControls::SetButtonCaption(int n, const std::string& caption) {
    if (!ValidButton(n)) return;
    State& s = S();
    s.captions[size_t(n - 1)] = caption;
    if (ui::Label* l = s.labels[size_t(n - 1)].get()) l->text = caption;
}

// The reference points into the shared state, so its text changes with the next SetButtonCaption
// or scene; a wrong number gets a static empty string, which outlives the call.
const std::string& TouchControls::buttonCaption(int n) {
    static const std::string none;
    return ValidButton(n) ? S().captions[size_t(n - 1)] : none;
}

Vector2 TouchControls::stick() { return S().stick; }
bool TouchControls::GetButtonDown(int n) { return ValidButton(n) && S().down[size_t(n - 1)]; }
bool TouchControls::GetButton(int n) { return ValidButton(n) && S().held[size_t(n - 1)]; }
bool TouchControls::GetButtonUp(int n) { return ValidButton(n) && S().up[size_t(n - 1)]; }

TouchControlsSettings& TouchControls::settings() {
    static TouchControlsSettings settings;
    return settings;
}

// Cut here before it is added to the other sources: an input of (5, 0) counts as (1, 0), so a full
// push left on the keys can still cancel it.
void TouchControlsFeed::SetStick(Vector2 v) { S().feedStick = {Cut(v.x), Cut(v.y)}; }

bool TouchControlsFeed::Button(int n, bool down) {
    if (!ValidButton(n)) return false;
    S().feedButton[size_t(n - 1)] = down;
    return true;
}

}  // namespace engine
