/*
 * Maps the time value given to SetProgress onto the bar's fill, the star pictures and starsCount,
 * which change together. Each band after the first redraws the pictures and then lets its star
 * fall through Drop, whose flags allow one fall per star until Start clears them. Past the last
 * band the shared Timer is paused, the GameManager stops running and FinishCallBack is scheduled
 * by name.
 */
#include "games/pipes/Progress.h"

#include "games/pipes/AudioClips.h"
#include "games/pipes/Destroy.h"
#include "games/pipes/FallingStar.h"
#include "games/pipes/GameManager.h"
#include "games/pipes/Mission.h"
#include "games/pipes/Timer.h"

namespace Pipes {

void Progress::Awake() {
    if (!instance) instance = this;
    // SetProgress passes this same string to Invoke, so the two must change together.
    Bind("FinishCallBack", &Progress::FinishCallBack);
}

void Progress::Start() {
    dropedStar = {false, false, false};
    SetUIThreeStars();
}

void Progress::OnDestroy() {
    if (instance == this) instance = nullptr;
}

void Progress::SetStars(int on) {
    // Stars go dark from index 0 up, the order in which they drop: with on = 2 the test is i >= 1,
    // so 0 is off while 1 and 2 stay lit.
    for (int i = 0; i < 3; ++i)
        if (levelStars[i]) levelStars[i]->sprite = i >= 3 - on ? starOn : starOff;
}

void Progress::SetUIThreeStars() { SetStars(3); }
void Progress::SetUITwoStars() { SetStars(2); }
void Progress::SetUIOneStar() { SetStars(1); }
void Progress::SetUIZeroStars() { SetStars(0); }

void Progress::SetProgress(float value) {
    const float T = float(Mission::selectedMission.starsTimePeriod);
    // With T = 20 the bar shows 0.75 at 20, 0.5 at 40 and 0 at 80. A T of zero would divide by
    // zero, so the bar is then empty.
    if (fill) fill->fillAmount = T > 0 ? 1 - value / (4 * T) : 0;
    if (value <= T) {
        SetUIThreeStars();
        starsCount = 3;
    } else if (value <= 2 * T) {
        SetUITwoStars();
        starsCount = 2;
        DropFirstStar();
    } else if (value <= 4 * T) {
        SetUIOneStar();
        starsCount = 1;
        DropSecondStar();
    } else {
        SetUIZeroStars();
        starsCount = 0;
        DropThirdStar();
        // Time is up once per running countdown, not on every tick past the end.
        Timer* timer = Timer::instance;
        if (timer && !timer->isPaused) {
            timer->Pause();
            if (GameManager::instance) GameManager::instance->isRunning = false;
            Invoke("FinishCallBack", 2);
        }
    }
}

void Progress::Drop(int i) {
    if (dropedStar[i]) return;
    dropedStar[i] = true;
    DropStarEffect(levelStars[i]);
}

void Progress::DropStarEffect(engine::ui::Image* star) {
    if (!star) return;
    // The copy shares the star's parent, so the anchors and position copied below put it right
    // over the star.
    auto& copy = engine::GameObject::Create(star->gameObject().name + "-Drop", star->transform().parent());
    copy.transform().localScale = star->transform().localScale;
    auto& image = copy.AddComponent<engine::ui::Image>();
    image.anchorMin = star->anchorMin;
    image.anchorMax = star->anchorMax;
    image.pivot = star->pivot;
    image.anchoredPosition = star->anchoredPosition;
    image.sizeDelta = star->sizeDelta;
    // SetProgress has already switched the star itself to starOff, so the falling copy takes the
    // lit picture.
    image.sprite = starOn;
    image.raycastTarget = false;
    auto& body = copy.AddComponent<FallingStar>();
    body.velocity = {starForce[0], starForce[1]};
    body.angularVelocity = starTorque;
    body.gravity = starGravity;
    copy.AddComponent<Destroy>().time = 5;
    if (AudioClips::instance) AudioClips::instance->PlayDropStarSFX();
}

void Progress::FinishCallBack() {
    if (finishCallBackHolder && !finishCallBack.empty()) finishCallBackHolder->Call(finishCallBack);
}

void Progress::Publish(engine::Fields& f) const {
    f.Add("starsCount", starsCount);
    f.Add("fill", fill ? fill->fillAmount : 0.f);
    f.Add("dropedStar", std::string(dropedStar[0] ? "1" : "0") + (dropedStar[1] ? "1" : "0") + (dropedStar[2] ? "1" : "0"));
}

}  // namespace Pipes
