/*
 * Keeps a strip of pages and a row of indicators in step with currentGroupIndex. Init collects and
 * lays out the tagged objects; afterwards buttons, keys and swipes change the index and end in
 * GoToCurrentGroup, which sets _target and starts the slide. Update then calls SnapToGroup each
 * frame until the strip arrives. A drag moves the strip directly and stops the slide, and its
 * release picks the page to settle on.
 */
#include "games/pipes/ScrollSlider.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "games/pipes/Group.h"

using engine::GameObject;
using engine::Input;

namespace Pipes {

void ScrollSlider::Awake() {
    if (!instance) instance = this;
    Bind("NextGroup", &ScrollSlider::NextGroup);
    Bind("PreviousGroup", &ScrollSlider::PreviousGroup);
}

void ScrollSlider::Start() {
    if (InitOnStart) Init();
}

void ScrollSlider::OnDestroy() {
    if (instance == this) instance = nullptr;
}

float ScrollSlider::PageStep() const {
    // With a width of 1280 and the default ratios the step is 1280 + 384 = 1664 units. Layout,
    // targets and the nearest-page search all use it, so they agree.
    auto* w = GetComponent<engine::ui::Widget>();
    float width = w ? w->sizeDelta.x : 1280;
    return width * groupWidthRatio + width * groupSpacingRatio;
}

void ScrollSlider::Init() {
    isRunning = false;
    auto byName = [](GameObject* a, GameObject* b) { return a->name < b->name; };
    pointers = GameObject::FindGameObjectsWithTag("Pointer");
    groups = GameObject::FindGameObjectsWithTag("Group");
    std::sort(pointers.begin(), pointers.end(), byName);
    // Position in this order is the page number, and names compare as text: "Group10" would come
    // before "Group2", so numbers in names need equal length.
    std::sort(groups.begin(), groups.end(), byName);
    CalculateGridLayoutsValues();
    isLerping = true;
    if (groups.empty()) engine::Log::Warning("No groups found");
    SnapToGroup();
    GoToCurrentGroup();
    // Must follow GoToCurrentGroup, which sets the normal speed. At 60 frames per second 256 / 60
    // is above 1 and is clamped in SnapToGroup, so the first page appears at once instead of
    // sliding in.
    tempLerpSpeed = 256;
    isRunning = true;
}

void ScrollSlider::CalculateGridLayoutsValues() {
    // The pages stand side by side, one slider width apart plus the gap.
    auto* w = GetComponent<engine::ui::Widget>();
    const float width = w ? w->sizeDelta.x : 1280, height = w ? w->sizeDelta.y : 720;
    for (size_t i = 0; i < groups.size(); ++i)
        if (auto* g = groups[i]->GetComponent<engine::ui::Widget>()) {
            g->anchorMin = g->anchorMax = {0, 0.5f};
            g->pivot = {0.5f, 0.5f};
            g->sizeDelta = {width * groupWidthRatio, height * groupHeightRatio};
            // At width 1280 page 0 is centred at 640 and page 1 at 2304; moving the strip by page
            // 1's target of -1664 brings that page back to 640.
            g->anchoredPosition = {width * 0.5f + PageStep() * float(i), 0};
        }
    for (size_t i = 0; i < pointers.size(); ++i)
        for (const auto& c : pointers[i]->components())  // the indicator's button and its picture
            if (auto* p = dynamic_cast<engine::ui::Widget*>(c.get()))
                p->anchoredPosition = {(float(i) - float(pointers.size() - 1) / 2) * 90, 0};
}

void ScrollSlider::Update() {
    if (!isRunning) return;
    auto* self = GetComponent<engine::ui::Widget>();
    const engine::Vector2 p = Input::mousePosition();
    // A drag cannot start without groups, and OnDragEnd relies on that when it clamps and indexes.
    if (Input::GetMouseButtonDown(0) && self && self->ScreenRect().Contains(p) && !groups.empty()) {
        _dragging = true;
        _lastPointer = p;
        OnDragBegin();
    } else if (_dragging && Input::GetMouseButton(0)) {
        // The pointer moves in screen pixels and the strip in canvas units, hence the division by
        // the scale.
        const float k = self && self->canvas() ? self->canvas()->scaleFactor() : 1;
        const float dx = (p.x - _lastPointer.x) / k;
        if (scrollContent) scrollContent->anchoredPosition.x += dx;
        // The floor avoids dividing by a zero frame time. The speed covers just the latest held
        // frame, so holding still before release gives 0 and the nearest page wins.
        const float dt = std::max(engine::Time::unscaledDeltaTime(), 1e-4f);
        dragVelocity = dx / dt;
        _lastPointer = p;
    } else if (_dragging) {
        _dragging = false;
        OnDragEnd();
    }
    if (isLerping) SnapToGroup();
    if (Input::GetKeyDown(engine::KeyCode::Right)) NextGroup();
    if (Input::GetKeyDown(engine::KeyCode::Left)) PreviousGroup();
}

void ScrollSlider::SnapToGroup() {
    if (groups.empty() || !scrollContent) return;
    float& x = scrollContent->anchoredPosition.x;
    // Covers a share of the remaining distance each frame, about 13% at speed 8 and 60 frames per
    // second. The cap of 1 prevents overshoot on long frames, and the last 5 units are jumped so
    // that the slide ends.
    x += (_target - x) * std::min(1.f, tempLerpSpeed * engine::Time::smoothDeltaTime());
    scrollContent->anchoredPosition.y = 0;
    if (std::fabs(_target - x) < 5) {
        x = _target;
        isLerping = false;
    }
}

float ScrollSlider::CalcualteGroupAnchoredPosition(int group) const { return -PageStep() * float(group); }

void ScrollSlider::GoToCurrentGroup() {
    if (groups.empty()) return;
    tempLerpSpeed = lerpSpeed;
    DisableFarGroups(currentGroupIndex);
    const int n = int(groups.size());
    // Without loop an arrow is disabled at its end of the strip; a single page disables both.
    if (previousButton) previousButton->interactable = n > 1 && (loop || currentGroupIndex > 0);
    if (nextButton) nextButton->interactable = n > 1 && (loop || currentGroupIndex < n - 1);
    if (n == 1 && previousButton) previousButton->interactable = false;
    if (currentGroupText) currentGroupText->text = std::to_string(currentGroupIndex + 1) + "/" + std::to_string(n);
    dragVelocity = 0;
    _target = CalcualteGroupAnchoredPosition(currentGroupIndex);
    // Lights the new indicator only. Callers dim the old one before they change the index, because
    // DisableCurrentPointer works from that index.
    EnableCurrentPointer();
    isLerping = true;
}

void ScrollSlider::NextGroup() {
    if (groups.empty()) return;
    if (currentGroupIndex + 1 < int(groups.size())) {
        DisableCurrentPointer();
        ++currentGroupIndex;
    } else if (loop) {
        DisableCurrentPointer();
        currentGroupIndex = 0;
    }
    // Also runs when the last page stays current without loop, so a strip swiped past the end
    // slides back.
    GoToCurrentGroup();
}

void ScrollSlider::PreviousGroup() {
    if (groups.empty()) return;
    if (currentGroupIndex > 0) {
        DisableCurrentPointer();
        --currentGroupIndex;
    } else if (loop) {
        DisableCurrentPointer();
        currentGroupIndex = int(groups.size()) - 1;
    }
    GoToCurrentGroup();
}

void ScrollSlider::OnDragBegin() { isLerping = false; }

void ScrollSlider::OnDragEnd() {
    // A fast leftward swipe has negative speed and brings in the page on the right.
    if (dragVelocity < -350) return NextGroup();
    if (dragVelocity > 350) return PreviousGroup();
    // The page nearest the middle becomes current.
    const float x = scrollContent ? scrollContent->anchoredPosition.x : 0;
    // With a step of 1664, x = -2000 gives 1.2 and rounds to page 1. The clamp covers a strip
    // pulled beyond either end.
    int nearest = int(std::lround(-x / PageStep()));
    nearest = std::clamp(nearest, 0, int(groups.size()) - 1);
    DisableCurrentPointer();
    if (auto* g = groups[size_t(nearest)]->GetComponent<Group>()) currentGroupIndex = g->Index;
    GoToCurrentGroup();
}

void ScrollSlider::EnableCurrentPointer() {
    // There may be fewer indicators than pages; a page without one is skipped.
    if (currentGroupIndex < 0 || currentGroupIndex >= int(pointers.size())) return;
    if (auto* img = pointers[size_t(currentGroupIndex)]->GetComponent<engine::ui::Image>()) {
        img->color.a = 1;
        img->sprite = pointerEnabled;
    }
}

void ScrollSlider::DisableCurrentPointer() {
    if (currentGroupIndex < 0 || currentGroupIndex >= int(pointers.size())) return;
    if (auto* img = pointers[size_t(currentGroupIndex)]->GetComponent<engine::ui::Image>()) {
        img->color.a = 0.3f;
        img->sprite = pointerDisabled;
    }
}

void ScrollSlider::DisableFarGroups(int g) {
    if (g < 0 || g >= int(groups.size())) return;
    // Switches the children and leaves the page objects themselves alone. Neighbours do not wrap,
    // even with loop: on page 0 just pages 0 and 1 are on.
    for (int i = 0; i < int(groups.size()); ++i)
        for (auto* child : groups[size_t(i)]->transform().children())
            child->gameObject().SetActive(i >= g - 1 && i <= g + 1);
}

void ScrollSlider::Publish(engine::Fields& f) const {
    f.Add("currentGroupIndex", currentGroupIndex);
    f.Add("groups", int(groups.size()));
    f.Add("isLerping", isLerping);
}

}  // namespace Pipes
