/*
 * Runs the win dialog as timed steps over plain labels and images. Show reads the remaining time
 * once, starts the score count and schedules the stars; Hide stops both and puts the stars out.
 * Hide also runs whenever the component is enabled, so the dialog starts closed.
 */
#include "games/pipes/WinDialog.h"

#include <cmath>
#include <limits>

#include "engine/core/Fields.h"
#include "games/pipes/AudioClips.h"
#include "games/pipes/AudioSources.h"
#include "games/pipes/BlackArea.h"
#include "games/pipes/Progress.h"
#include "games/pipes/Timer.h"

namespace Pipes {

void WinDialog::Awake() {
    if (!instance) instance = this;
    Bind("Show", &WinDialog::Show);
    // FadeStars is a coroutine, so the bound name has to start it through StartCoroutine.
    Bind("FadeStars", [this](const std::string&) { StartCoroutine(FadeStars()); });
}

void WinDialog::OnDestroy() {
    if (instance == this) instance = nullptr;
}

void WinDialog::Show() {
    if (!content) return;
    StartCoroutine(AnimateScoreCoroutine(Timer::instance ? Timer::instance->timeInSeconds : 0));
    BlackArea::Show();
    content->SetActive(true);
    visible = true;
    // The stars light up once the dialog has come in.
    Invoke("FadeStars", 0.5f);
}

void WinDialog::Hide() {
    BlackArea::Hide();
    // Stops running routines, while the next line drops a star start still waiting; otherwise
    // stars could light up after the dialog has closed.
    StopAllCoroutines();
    CancelInvoke("FadeStars");
    if (content) content->SetActive(false);
    for (auto* s : starFading)
        if (s) s->sprite = starOff;
    starsLit = 0;
    visible = false;
}

void WinDialog::SetLevelTitle(const std::string& value) {
    if (levelTitle && !value.empty()) levelTitle->text = value;
}

void WinDialog::SetTime(double value) {
    // Positive infinity stands for no value and is shown as a dash; the best score uses negative
    // infinity for this.
    if (timeText) timeText->text = "Time : " + (std::isinf(value) && value > 0 ? "-" : engine::Fields::Format(value));
}

void WinDialog::SetScore(double value) {
    if (levelScore) levelScore->text = "Score : " + (std::isinf(value) && value > 0 ? "-" : engine::Fields::Format(value));
}

void WinDialog::SetBestScore(double value) {
    if (levelBestScore)
        levelBestScore->text = "Best Score : " + (std::isinf(value) && value < 0 ? "-" : engine::Fields::Format(value));
}

int WinDialog::CalculateStarsNumber() const {
    int s = Progress::instance ? Progress::instance->starsCount : 0;
    // Anything outside 1 to 3 becomes 0, which keeps FadeStars within its three images.
    return s >= 1 && s <= 3 ? s : 0;
}

engine::Routine WinDialog::AnimateScoreCoroutine(int t) {
    co_await engine::WaitForSeconds(0.5f);
    score = 0;
    // Rounds up so that a leftover part still scores: 7 seconds in steps of 2 give 4 steps and 16
    // points. The last step sets the time to -1, which the final SetTime(0) replaces without a
    // wait. scorePeriod must not be zero.
    const int steps = int(std::ceil(double(t) / scorePeriod));
    for (int i = 0; i < steps; ++i) {
        co_await engine::WaitForSeconds(0.03f);
        score += pointsFactor;
        SetScore(score);
        SetTime(t - scorePeriod * (i + 1));
        if (AudioClips::instance) AudioClips::instance->PlayCounterSFX();
    }
    SetTime(0);
}

engine::Routine WinDialog::FadeStars() {
    const int s = CalculateStarsNumber();
    for (int i = 0; i < s; ++i) {
        auto* sfx = AudioSources::instance ? AudioSources::instance->SFXAudioSource() : nullptr;
        if (sfx && starSoundEffect) sfx->PlayOneShot(starSoundEffect);
        if (starFading[i]) starFading[i]->sprite = starOn;
        starsLit = i + 1;
        co_await engine::WaitForSeconds(0.5f);
    }
}

void WinDialog::Publish(engine::Fields& f) const {
    f.Add("visible", visible);
    f.Add("score", score);
    f.Add("starsLit", starsLit);
}

}  // namespace Pipes
