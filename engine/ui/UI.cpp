#include "engine/ui/UI.h"

#include <algorithm>
#include <cmath>

#include "engine/input/Input.h"
#include "engine/core/Runtime.h"

namespace engine::ui {

// ---------------------------------------------------------------- layout

float Canvas::scaleFactor() const {
    float sw = float(Screen::width()), sh = float(Screen::height());
    float lw = std::log2(sw / std::max(1.f, referenceResolution.x));
    float lh = std::log2(sh / std::max(1.f, referenceResolution.y));
    if (!matchWidthOrHeight) return std::pow(2.f, std::min(lw, lh));
    return std::pow(2.f, lw + (lh - lw) * Mathf::Clamp01(*matchWidthOrHeight));
}

Rect Canvas::screenRect() const { return {0, 0, float(Screen::width()), float(Screen::height())}; }

Widget& Widget::Place(Vector2 anchor, Vector2 position, Vector2 size) {
    anchorMin = anchorMax = anchor;
    anchoredPosition = position;
    sizeDelta = size;
    return *this;
}

Widget& Widget::Stretch() {
    anchorMin = {0, 0};
    anchorMax = {1, 1};
    anchoredPosition = {};
    sizeDelta = {};
    return *this;
}

Canvas* Widget::canvas() const { return gameObject().GetComponentInParent<Canvas>(); }

namespace {
// The nearest widget above `w`, or nullptr when the canvas (or nothing) comes first.
const Widget* ParentWidget(const Widget& w) {
    for (const Transform* p = w.transform().parent(); p; p = p->parent()) {
        if (const Widget* pw = p->gameObject().GetComponent<Widget>()) return pw;
        if (p->gameObject().GetComponent<Canvas>()) return nullptr;
    }
    return nullptr;
}

// Where a widget lands on screen: its rectangle, and the scale of what it holds (its own local
// scale times its widget ancestors').
struct Placement {
    Rect rect;
    Vector2 scale{1, 1};
};

// The pixels per canvas unit of `w`'s layout offsets in a parent placed by `parent`.
Vector2 UnitsIn(const Widget& w, const Placement& parent) {
    Canvas* c = w.canvas();
    float k = c ? c->scaleFactor() : 1.f;
    return {k * std::fabs(parent.scale.x), k * std::fabs(parent.scale.y)};
}

// The span of `w`'s anchors in its parent's rectangle, in pixels.
struct Span {
    float x0, x1, y0, y1;
};
Span AnchorSpan(const Widget& w, const Rect& pr) {
    return {pr.x + pr.width * w.anchorMin.x, pr.x + pr.width * w.anchorMax.x, pr.y + pr.height * w.anchorMin.y,
            pr.y + pr.height * w.anchorMax.y};
}

Placement Placed(const Widget& w, const Placement& parent) {
    const Vector2 k = UnitsIn(w, parent);
    const auto [x0, x1, y0, y1] = AnchorSpan(w, parent.rect);
    // The pivot stays where the layout puts it; the local scale grows the rectangle about it.
    const Vector3& own = w.transform().localScale;
    float width = ((x1 - x0) + w.sizeDelta.x * k.x) * std::fabs(own.x);
    float height = ((y1 - y0) + w.sizeDelta.y * k.y) * std::fabs(own.y);
    float ax = x0 + (x1 - x0) * w.pivot.x + w.anchoredPosition.x * k.x;
    float ay = y0 + (y1 - y0) * w.pivot.y + w.anchoredPosition.y * k.y;
    return {{ax - width * w.pivot.x, ay - height * w.pivot.y, width, height},
            {parent.scale.x * own.x, parent.scale.y * own.y}};
}

// The placement a widget's anchors are laid out in: the nearest widget above's, else the
// screen's (the canvas's) at scale 1.
Placement ParentPlacement(const Widget& w) {
    if (const Widget* pw = ParentWidget(w)) return Placed(*pw, ParentPlacement(*pw));
    return {{0, 0, float(Screen::width()), float(Screen::height())}, {1, 1}};
}
}  // namespace

Rect Widget::ScreenRect() const { return Placed(*this, ParentPlacement(*this)).rect; }

Vector2 Widget::ScreenScale() const { return Placed(*this, ParentPlacement(*this)).scale; }

Rect Widget::ScreenRect(Vector2& scale) const {
    const Placement p = Placed(*this, ParentPlacement(*this));
    scale = p.scale;
    return p.rect;
}

Vector2 Widget::AnchoredPositionAt(Vector2 screenPoint) const {
    const Placement parent = ParentPlacement(*this);
    Vector2 k = UnitsIn(*this, parent);
    if (k.x <= 0) k.x = 1;
    if (k.y <= 0) k.y = 1;
    const auto [x0, x1, y0, y1] = AnchorSpan(*this, parent.rect);
    return {(screenPoint.x - x0 - (x1 - x0) * pivot.x) / k.x, (screenPoint.y - y0 - (y1 - y0) * pivot.y) / k.y};
}

void Widget::Publish(Fields& f) const {
    Rect r = ScreenRect();
    f.Add("x", r.x);
    f.Add("y", r.y);
    f.Add("width", r.width);
    f.Add("height", r.height);
}

void Image::Publish(Fields& f) const {
    f.Add("sprite", sprite);
    Widget::Publish(f);
}

void FilledImage::Publish(Fields& f) const {
    f.Add("fillAmount", fillAmount);
    Image::Publish(f);
}

void Label::Publish(Fields& f) const { f.Add("text", text); }

Canvas& CreateCanvas(std::string name, Vector2 referenceResolution, int sortingOrder) {
    auto& c = GameObject::Create(std::move(name)).AddComponent<Canvas>();
    c.referenceResolution = referenceResolution;
    c.sortingOrder = sortingOrder;
    return c;
}

// ---------------------------------------------------------------- controls

void Button::AddListener(std::function<void()> fn) { _calls.push_back({std::move(fn), {}, {}, {}}); }

void Button::AddCall(Component* target, std::string operation, std::string arg) {
    _calls.push_back({nullptr, Weak<Component>(target), std::move(operation), std::move(arg)});
}

void Button::AddPressListener(std::function<void()> fn) { _press.push_back(std::move(fn)); }

void Button::RemoveAllListeners() {
    _calls.clear();
    _press.clear();
}

void Button::Click() {
    if (!interactable || !isActiveAndEnabled()) return;
    auto calls = _calls;  // a listener may change the list or destroy the button
    for (auto& c : calls) {
        if (c.fn)
            c.fn();
        else if (Component* t = c.target.get())
            t->Call(c.operation, c.arg);
    }
}

void Button::PointerDown(Vector2) {
    auto press = _press;
    for (auto& fn : press) fn();
}

void Button::PointerUp(Vector2, bool over) {
    if (over) Click();
}

void Button::Publish(Fields& f) const {
    f.Add("sprite", sprite);
    f.Add("interactable", interactable);
    f.Add("pressed", pressed());
    Widget::Publish(f);
}

void Toggle::SetIsOn(bool on, bool notify) {
    bool changed = on != isOn;
    isOn = on;
    if (graphic) graphic->SetActive(on);
    if (changed && notify && onValueChanged) onValueChanged(on);
}

void Toggle::PointerUp(Vector2, bool over) {
    if (over && interactable) SetIsOn(!isOn);
}

void Toggle::Publish(Fields& f) const { f.Add("isOn", isOn); }

void Slider::SetValue(float v, bool notify) {
    v = Mathf::Clamp(v, std::min(minValue, maxValue), std::max(minValue, maxValue));
    bool changed = v != value;
    value = v;
    if (changed && notify && onValueChanged) onValueChanged(v);
}

void Slider::PointerDrag(Vector2 p) {
    if (!interactable) return;
    Rect r = ScreenRect();
    float t = r.width > 0 ? Mathf::Clamp01((p.x - r.x) / r.width) : 0;
    SetValue(minValue + (maxValue - minValue) * t);
}

void Slider::Publish(Fields& f) const { f.Add("value", value); }

// ---------------------------------------------------------------- order and hits

namespace {
void Collect(const GameObject& g, std::vector<Widget*>& out) {
    if (!g.activeInHierarchy()) return;
    for (const auto& c : g.components())
        if (auto* w = dynamic_cast<Widget*>(c.get()))
            if (w->alive() && w->enabled()) out.push_back(w);
    for (Transform* t : g.transform().children()) Collect(t->gameObject(), out);
}
}  // namespace

void DrawOrderInto(std::vector<Widget*>& out) {
    // Kept between calls so that hit tests every frame need no new memory.
    static std::vector<std::pair<int, GameObject*>> canvases;
    canvases.clear();
    for (GameObject* g : AllObjects()) {
        if (g->transform().parent() || !g->activeInHierarchy()) continue;
        // A canvas may sit anywhere in a root's tree; the root's first canvas orders it.
        Canvas* c = g->GetComponentInChildren<Canvas>();
        if (c) canvases.push_back({c->sortingOrder, g});
    }
    // In sorting order, roots in creation order among equals (an insertion sort: a few, and no new memory).
    for (size_t i = 1; i < canvases.size(); ++i)
        for (size_t j = i; j > 0 && canvases[j].first < canvases[j - 1].first; --j) std::swap(canvases[j], canvases[j - 1]);
    out.clear();
    for (auto& [order, g] : canvases) Collect(*g, out);
}

std::vector<Widget*> DrawOrder() {
    std::vector<Widget*> out;
    DrawOrderInto(out);
    return out;
}

namespace {
// A point outside a clipping ancestor is hidden there, so it cannot touch the widget.
bool HiddenByClipping(const Widget& w, Vector2 p) {
    for (const Transform* t = w.transform().parent(); t; t = t->parent())
        if (const Widget* clip = t->gameObject().GetComponent<Widget>())
            if (clip->ClipsChildren() && !clip->ScreenRect().Contains(p)) return true;
    return false;
}
}  // namespace

Widget* WidgetAt(Vector2 p) {
    static std::vector<Widget*> order;
    DrawOrderInto(order);
    for (size_t i = order.size(); i-- > 0;)
        if (order[i]->raycastTarget && !HiddenByClipping(*order[i], p)) {
            // A widget scaled to nothing (or sized to nothing) shows nothing and takes no touch.
            const Rect r = order[i]->ScreenRect();
            if (r.width > 0 && r.height > 0 && r.Contains(p)) return order[i];
        }
    return nullptr;
}

bool IsPointerOverWidget() { return WidgetAt(Input::mousePosition()) != nullptr; }

// Routes the pointer to the control under it, before the components' updates.
struct PointerSystem : System {
    Weak<Selectable> pressed;
    Weak<Selectable> selected;

    static Selectable* ControlOf(Widget* w) {
        for (Transform* t = w ? &w->transform() : nullptr; t; t = t->parent())
            if (auto* s = t->gameObject().GetComponent<Selectable>())
                if (s->interactable && s->isActiveAndEnabled()) return s;
        return nullptr;
    }

    void BeforeUpdate() override {
        Vector2 p = Input::mousePosition();
        if (Input::GetMouseButtonDown(0)) {
            if (Selectable* s = ControlOf(WidgetAt(p))) {
                pressed = s;
                s->_pressed = true;
                s->PointerDown(p);
            }
        } else if (Input::GetMouseButton(0)) {
            if (Selectable* s = pressed.get()) s->PointerDrag(p);
        }
        if (Input::GetMouseButtonUp(0)) {
            if (Selectable* s = pressed.get()) {
                s->_pressed = false;
                Widget* top = WidgetAt(p);
                bool over = top && top->transform().IsChildOf(s->transform());
                pressed.reset();
                s->PointerUp(p, over);
            }
            pressed.reset();
        }
        if (Input::GetButtonDown("Submit"))
            if (auto* b = dynamic_cast<Button*>(selected.get()))
                if (b->interactable && b->isActiveAndEnabled()) b->Click();
    }
    void Reset() override {
        pressed.reset();
        selected.reset();
    }
};

namespace {
PointerSystem pointerSystem;
const bool registered = (Runtime::AddSystem(&pointerSystem), true);
}  // namespace

Selectable* SelectedControl() { return pointerSystem.selected.get(); }
void SetSelectedControl(Selectable* control) { pointerSystem.selected = control; }

}  // namespace engine::ui
