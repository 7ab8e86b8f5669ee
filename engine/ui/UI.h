#pragma once
// The UI layer: canvases with widgets laid out in a reference resolution that
// scales to the screen, drawn over the 3D scene. Widgets are components on
// scene objects; a widget's rectangle is placed inside its parent widget's (or
// its canvas's) by anchors, a pivot, a position and a size.
//
// Scale: a widget's object's local scale (x and y; z plays no part) scales its
// rectangle about its pivot, and everything inside it with it: a child's offset
// and size are scaled by every widget above it (about each one's pivot), and a
// label's text is laid out as at scale 1 and drawn stretched with the scale (its
// glyphs are the font size times the scale), so a scale tween pops a widget on
// screen, in hit tests and in clipping alike. A scale of 0 on either axis hides the
// widget and all inside it: nothing is drawn and no touch lands on it. Only
// objects that carry a widget count: a plain object between two widgets, or the
// canvas's object, scales nothing. A negative scale lays out as its size (the
// rectangle is where a positive one puts it) and mirrors the pictures drawn in
// it (images, texture images, sprite buttons; not turned or filled images, not
// texts or shapes), read backwards along that axis.
//
// Draw order: canvases by sortingOrder, then depth first in hierarchy order,
// later on top. Hit testing walks the same order in pixels and takes the top
// widget that is a raycast target. The pointer's press and release on buttons,
// toggles and sliders are handled before the components' updates; a click is a
// press and a release on the same control. "Submit" clicks the selected button.
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Object.h"

namespace engine::ui {

class Canvas : public Component {
    ENGINE_TYPE(Canvas)
public:
    Vector2 referenceResolution{1280, 720};  // canvas units of the layout
    // Set: 0 scales with the width, 1 with the height, between them a mix. Unset: the smaller of
    // the two scales, so the whole reference area shows on any screen (a layout made for 1280x720
    // keeps every widget on a 4:3 or a portrait screen, with room to spare on one side).
    std::optional<float> matchWidthOrHeight;
    int sortingOrder = 0;                     // higher draws on top
    // Pixels per canvas unit.
    float scaleFactor() const;
    Rect screenRect() const;
};

class Widget : public Component {
    ENGINE_TYPE(Widget)
public:
    // layout, in canvas units
    Vector2 anchorMin{0.5f, 0.5f};    // in the parent's rectangle, 0 to 1
    Vector2 anchorMax{0.5f, 0.5f};
    Vector2 pivot{0.5f, 0.5f};        // in this rectangle, 0 to 1
    Vector2 anchoredPosition;         // pivot's offset from the anchors
    Vector2 sizeDelta{100, 100};      // size beyond the anchors' span
    // looks
    Color color = Color::white();
    bool raycastTarget = true;        // takes part in hit tests

    // Places the widget at `anchor` of its parent, offset by `position`, with `size`.
    Widget& Place(Vector2 anchor, Vector2 position, Vector2 size);
    // Fills the parent's rectangle.
    Widget& Stretch();
    // The rectangle on screen, in pixels, after the scale of the widget and its widget ancestors.
    Rect ScreenRect() const;
    // The scale the widget is drawn at: its local x and y scale times its widget ancestors'
    // (negative where a picture is mirrored).
    Vector2 ScreenScale() const;
    // The rectangle, with the scale it is drawn at into `scale` (both for the work of one).
    Rect ScreenRect(Vector2& scale) const;
    // The anchoredPosition that puts the pivot on `screenPoint` (pixels), with the anchors as they
    // are (and the ancestors' scale undone: the widget's own scale does not move its pivot).
    Vector2 AnchoredPositionAt(Vector2 screenPoint) const;
    Canvas* canvas() const;
    // True when descendants show (and take touches) only inside this rectangle.
    virtual bool ClipsChildren() const { return false; }
    void Publish(Fields& f) const override;
};

// A plain coloured rectangle.
class Panel : public Widget {
    ENGINE_TYPE(Panel)
};

// A picture by sprite name (a texture resource or a sprite atlas entry).
class Image : public Widget {
    ENGINE_TYPE(Image)
public:
    std::string sprite;           // name of the picture; empty: a coloured block
    bool preserveAspect = false;
    void Publish(Fields& f) const override;
};

// An image that shows only a part of itself, like a progress bar.
class FilledImage : public Image {
    ENGINE_TYPE(FilledImage)
public:
    enum class FillMethod { Horizontal, Vertical, Radial360 };
    FillMethod fillMethod = FillMethod::Horizontal;
    float fillAmount = 1;         // 0 to 1
    void Publish(Fields& f) const override;
};

class Label : public Widget {
    ENGINE_TYPE(Label)
public:
    enum class Align { Left, Center, Right };
    std::string text;
    int fontSize = 32;            // canvas units
    Align alignment = Align::Center;
    bool bold = false;
    bool shrinkToFit = true;      // text bigger than the rectangle is drawn smaller
    Label() { raycastTarget = false; }
    void Publish(Fields& f) const override;
};

// A control that reacts to the pointer.
class Selectable : public Widget {
    ENGINE_TYPE(Selectable)
public:
    bool interactable = true;
    Color pressedColor{0.78f, 0.78f, 0.78f, 1};  // tint while held
    bool pressed() const { return _pressed; }
    virtual void PointerDown(Vector2) {}
    virtual void PointerDrag(Vector2) {}
    virtual void PointerUp(Vector2, bool over) { (void)over; }

private:
    friend struct PointerSystem;
    bool _pressed = false;
};

// A button: its click runs its listeners in order; a call passes at most one string argument.
class Button : public Selectable {
    ENGINE_TYPE(Button)
public:
    std::string sprite;  // its normal picture by name (like Image::sprite), in its own colours; empty: a rounded block of `color`
    // Runs `fn` on each click.
    void AddListener(std::function<void()> fn);
    // Calls `target`'s operation `operation` with `arg` on each click (skipped once the target is gone).
    void AddCall(Component* target, std::string operation, std::string arg = "");
    // Runs `fn` when the button is pressed down.
    void AddPressListener(std::function<void()> fn);
    void RemoveAllListeners();
    // What a click does (also used by the driver).
    void Click();
    void PointerDown(Vector2) override;
    void PointerUp(Vector2, bool over) override;
    void Publish(Fields& f) const override;

private:
    struct Call {
        std::function<void()> fn;
        Weak<Component> target;
        std::string operation, arg;
    };
    std::vector<Call> _calls;
    std::vector<std::function<void()>> _press;
};

class Toggle : public Selectable {
    ENGINE_TYPE(Toggle)
public:
    bool isOn = true;
    GameObject* graphic = nullptr;                 // shown while on
    std::function<void(bool)> onValueChanged;
    void SetIsOn(bool on, bool notify = true);
    void PointerUp(Vector2, bool over) override;
    void Publish(Fields& f) const override;
};

class Slider : public Selectable {
    ENGINE_TYPE(Slider)
public:
    float minValue = 0, maxValue = 1;
    float value = 0;
    std::function<void(float)> onValueChanged;
    void SetValue(float v, bool notify = true);
    void PointerDown(Vector2 p) override { PointerDrag(p); }
    void PointerDrag(Vector2 p) override;
    void Publish(Fields& f) const override;
};

// Creates a root object with a canvas.
Canvas& CreateCanvas(std::string name, Vector2 referenceResolution = {1280, 720}, int sortingOrder = 0);
// Creates a child object named `name` under `parent` carrying a widget of type W.
template <class W>
W& Create(std::string name, Transform& parent) {
    return GameObject::Create(std::move(name), &parent).AddComponent<W>();
}
template <class W>
W& Create(std::string name, Component& parent) {
    return Create<W>(std::move(name), parent.transform());
}

// The selected control (the one the keyboard works on): "Submit" (Return) clicks it when it
// is an active, interactable button. Nullptr when none was selected or it is gone.
Selectable* SelectedControl();
// Selects `control` (nullptr: none); a fresh run selects none.
void SetSelectedControl(Selectable* control);

// The top raycast-target widget at a screen point, or nullptr.
Widget* WidgetAt(Vector2 screenPoint);
// The pointer is over a raycast-target widget.
bool IsPointerOverWidget();
// Every active widget in draw order (bottom first).
std::vector<Widget*> DrawOrder();
// The same into `out` (cleared first), reusing its memory.
void DrawOrderInto(std::vector<Widget*>& out);

}  // namespace engine::ui
