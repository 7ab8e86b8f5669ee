/*
 * Runs a three-step tutorial in which a hand points at one button after another. Each step has two
 * flags: one lets it be shown once, the other says it is waiting for its press and is open to
 * other code through a getter. ShowStep clears the first and sets the second; FinishedStep hides
 * the hand and clears the second. Step 1 comes by itself after a short delay, while later steps
 * wait for a ShowStep call.
 */
#include "games/dance/rhythm/DanceHowToPlay.h"

#include "engine/anim/Animation.h"
#include "engine/data/PlayerPrefs.h"
#include "engine/ui/UI.h"

using namespace engine;

namespace Rhythm {

void DanceHowToPlay::Awake() {
    Bind("ShowStep", &DanceHowToPlay::ShowStep);
    Bind("FinishedStep", &DanceHowToPlay::FinishedStep);
    Bind("Step2IsFinish", &DanceHowToPlay::Step2IsFinish);
    Bind("Step3IsFinish", &DanceHowToPlay::Step3IsFinish);
}

void DanceHowToPlay::Start() {
    // A missing key counts as 1, so the tutorial runs until a finish has been stored.
    is_show_howtoplay = PlayerPrefs::GetInt(kKey, 1) == 1;
    if (is_show_howtoplay) StartCoroutine(FirstStep());
}

Routine DanceHowToPlay::FirstStep() {
    co_await WaitForSeconds(kFirstStep);
    // Both flags are checked after the wait, since a ShowStep(1) made meanwhile has already used
    // the step up.
    if (is_show_howtoplay && is_show_step1) ShowStep(1);
}

void DanceHowToPlay::HandAt(GameObject* at) {
    if (!_panshouzhi) return;
    _panshouzhi->SetActive(true);
    auto* hand = _panshouzhi->GetComponent<ui::Widget>();
    auto* target = at ? at->GetComponent<ui::Widget>() : nullptr;
    if (hand && target) {
        // A target at x 100, y 40, 80 wide and 20 high gives the point (140, 50).
        const Rect r = target->ScreenRect();
        // The fingertip (the hand's top left) on the middle of the target.
        hand->anchoredPosition = hand->AnchoredPositionAt({r.x + r.width * 0.5f, r.y + r.height * 0.5f});
    }
    _panshouzhi->transform().SetAsLastSibling();
}

void DanceHowToPlay::ShowStep(int step) {
    if (!is_show_howtoplay) return;
    switch (step) {
        case 1:
            if (!is_show_step1) return;
            // With this cleared, a repeated call returns above and neither moves the hand nor
            // reopens the wait.
            is_show_step1 = false;
            HandAt(_positon1);
            is_step1 = true;
            break;
        case 2:
            if (!is_show_step2) return;
            is_show_step2 = false;
            HandAt(_positon2);
            if (auto* anim = _uparrow ? _uparrow->GetComponent<Animation>() : nullptr) {
                anim->clip = _animation;
                anim->Play(_animation);
            }
            is_step2 = true;
            break;
        case 3:
            if (!is_show_step3) return;
            is_show_step3 = false;
            HandAt(_positon3);
            if (auto* anim = _throw ? _throw->GetComponent<Animation>() : nullptr) {
                anim->SetEnabled(true);
                anim->Play();
            }
            is_step3 = true;
            break;
        default: break;
    }
}

void DanceHowToPlay::FinishedStep(int step) {
    if (_panshouzhi) _panshouzhi->SetActive(false);
    switch (step) {
        case 1: is_step1 = false; break;
        case 2:
            if (auto* anim = _uparrow ? _uparrow->GetComponent<Animation>() : nullptr) {
                // Stopped before the scale is reset, so a clip halted partway can't leave the
                // button at an odd size.
                anim->Stop();
                anim->clip = _lastanimation;
                _uparrow->transform().localScale = {1, 1, 1};
            }
            is_step2 = false;
            break;
        case 3:
            is_step3 = false;
            // Step 3 alone ends and stores the tutorial. Leaving after step 2 keeps the key as it
            // was, so the next run begins again at step 1.
            is_show_howtoplay = false;
            if (auto* anim = _throw ? _throw->GetComponent<Animation>() : nullptr) {
                anim->Stop();
                anim->SetEnabled(false);
                _throw->transform().localScale = {1, 1, 1};
            }
            PlayerPrefs::SetInt(kKey, 0);
            break;
        default: break;
    }
}

void DanceHowToPlay::Publish(Fields& f) const {
    f.Add("is_show_howtoplay", is_show_howtoplay);
    f.Add("is_show_step1", is_show_step1);
    f.Add("is_show_step2", is_show_step2);
    f.Add("is_show_step3", is_show_step3);
    f.Add("is_step1", is_step1);
    f.Add("is_step2", is_step2);
    f.Add("is_step3", is_step3);
}

}  // namespace Rhythm
