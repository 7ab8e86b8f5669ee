/*
 * Turns a finger's path into one of six dance moves and passes it to the dancer's animator. Update
 * tracks the touch, Read picks the move once the threshold is passed, PlayAction decides whether
 * the current screen allows it, and Perform triggers the animation and effects. The isAction flag
 * selects which of the two screens gets the feedback. The practice screen also calls PlayAction
 * directly to demonstrate a move without sound.
 */
#include "games/dance/DanceAction.h"

#include <cmath>
#include <optional>

#include "engine/anim/Animator.h"
#include "engine/audio/Audio.h"
#include "engine/data/PlayerPrefs.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/ui/UI.h"
#include "games/dance/DanceActionUI.h"
#include "games/dance/DanceSceneUI.h"
#include "shell/PlayerPrefsKey.h"

using namespace engine;

const char* DanceAction::Name(DanceType type) {
    // The order must follow DanceType, whose value is the index; a value out of range gives an
    // empty name.
    static const char* const names[] = {"Up", "Down", "Left", "Right", "LeftDown", "RightDown"};
    const int i = int(type);
    return i >= 0 && i < kMoves ? names[i] : "";
}

// The class also indexes the screens' effect templates and picks the "Addition" picture, so
// renumbering it means changing those too.
int DanceAction::ClassOf(DanceType type) {
    switch (type) {
        case DanceType::LeftDown:
        case DanceType::RightDown: return 0;
        case DanceType::Left:
        case DanceType::Right: return 1;
        default: return 2;
    }
}

bool DanceAction::IsUnlocked(DanceType type) { return PlayerPrefs::GetInt(PrefKeys::DanceState(int(type)), 0) == 1; }

void DanceAction::Start() { MoveDistance = 19200.f / float(Screen::width()); }

void DanceAction::Update() {
    const bool down = Input::GetMouseButtonDown(0), held = Input::GetMouseButton(0), up = Input::GetMouseButtonUp(0);
    if ((down || held || up) && PlayerPrefsKey::IsMouseOverUI()) return;
    if (PlayerPrefsKey::IsMouseOveUGUI()) return;
    // Relies on the order of DanceState's values: free dance ignores touches from DanceEndReady
    // onwards.
    if (!isAction && danceUI && danceUI->_current_state >= DanceSceneUI::DanceState::DanceEndReady) return;
    const Vector2 finger = Input::mousePosition();
    if (held) Follow(finger);
    if (down && Camera::main()) {
        isCanClick = true;
        TouchBegin = {finger.x, finger.y, 0};
    }
    if (held && isCanClick) Read(finger);
    if (up) {
        isCanClick = false;
        if (touchParticle) touchParticle->SetActive(false);
    }
}

// Read once, as soon as the finger has gone far enough one way or the other.
void DanceAction::Read(Vector2 finger) {
    distanceX = finger.x - TouchBegin.x;
    distanceY = finger.y - TouchBegin.y;
    const float dx = distanceX, dy = distanceY, d = MoveDistance;
    if (!(std::fabs(dx) > d || std::fabs(dy) >= d)) return;
    // Cleared before the move is chosen, so one touch gives at most one move, until the next press
    // sets it again.
    isCanClick = false;
    std::optional<DanceType> move;
    // The downward diagonals are tested first, or they would be taken for a side or down move.
    // With d = 20, (-25, -30) is LeftDown, (30, 10) is Right and (25, 30) is Up, as there is no
    // upward diagonal.
    if (std::fabs(dx) > d && dy < -d) {
        move = dx < -d ? DanceType::LeftDown : DanceType::RightDown;
    } else if (std::fabs(dx) > std::fabs(dy)) {
        if (dx < -d) move = DanceType::Left;
        else if (dx > d) move = DanceType::Right;
    } else {
        if (dy < -d) move = DanceType::Down;
        else if (dy > d) move = DanceType::Up;
    }
    if (move) PlayAction(*move, true);
}

void DanceAction::Follow(Vector2 finger) {
    if (!touchParticle) return;
    touchParticle->SetActive(true);
    auto* w = touchParticle->GetComponent<ui::Widget>();
    ui::Canvas* c = w ? w->canvas() : nullptr;
    if (!w || !c) return;
    // Finger pixels become canvas units measured from the bottom left corner: at scale 2, (600,
    // 400) lands at (300, 200). A factor of 0 or less counts as 1 to keep the division valid.
    const float k = c->scaleFactor() > 0 ? c->scaleFactor() : 1.f;
    w->anchorMin = w->anchorMax = {0, 0};
    w->anchoredPosition = {finger.x / k, finger.y / k};
}

void DanceAction::PlayAction(DanceType type, bool touchSound) {
    if (isAction) {
        const DanceType selected = currentType;
        // The lock is checked before the swipe is compared, so while the selected move is locked
        // any swipe wobbles the button instead of bringing up the guide hand.
        if (IsPaid(selected) && !IsUnlocked(selected)) {
            if (actionUI) actionUI->PlayLockButtonAnim();
            return;
        }
        if (type != selected) {
            if (actionUI) actionUI->StartGuide();
            return;
        }
        Perform(type, touchSound);
        return;
    }
    if (IsPaid(type) && !IsUnlocked(type)) return;  // a locked diagonal neither starts the song nor counts
    Perform(type, touchSound);
}

void DanceAction::Perform(DanceType type, bool touchSound) {
    if (touchSound) {
        if (touchSource && touchChip) touchSource->PlayOneShot(touchChip);
        if (isAction && actionUI) actionUI->StartDance(ClassOf(type));
        if (!isAction && danceUI) danceUI->StartDance(ClassOf(type));
    }
    if (playerAnim) playerAnim->SetTrigger(Name(type));
}

void DanceAction::PlayEndDance() {
    // A flag, unlike a trigger, stays set once the animator has acted on it.
    if (playerAnim) playerAnim->SetBool("End", true);
}

void DanceAction::Publish(Fields& f) const {
    f.Add("isAction", isAction);
    f.Add("isCanClick", isCanClick);
    f.Add("MoveDistance", MoveDistance);
    f.Add("currentType", Name(currentType));
    f.Add("distanceX", distanceX);
    f.Add("distanceY", distanceY);
}
