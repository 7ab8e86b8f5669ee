/*
 * Runs one flight from the start delay to the result. Start registers the panels and chooses
 * between the tutorial and the ring; after the delay, Update moves the ground and the steering,
 * and LateUpdate clamps the bird once it has moved. HitObstacle either spends a life and places a
 * new ring, or leads through NoLife to the continue offer, which ends in DelayContinue or in the
 * bird's death. SetScreen changes the panels and, for the result, also credits the coins and saves
 * the best score. Timed calls and buttons reach the methods by their bound names.
 */
#include "games/skyflight/SFGGameController.h"

#include <cmath>

#include "ads/MobileAdsManager.h"
#include "engine/core/Random.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/data/PlayerPrefs.h"
#include "engine/input/Input.h"
#include "engine/render/TextMesh.h"
#include "games/skyflight/SFGPlayerControls.h"
#include "games/skyflight/SFGRing.h"
#include "shell/PlayerPrefsKey.h"

using namespace engine;

namespace SkyFlightGame {

namespace {
constexpr float kCollisionShown = 1.5f;     // seconds the hit panel stays
constexpr float kGuideRingQuiet = 3;        // seconds after the tutorial before rings count
constexpr float kGuideDrag = 100;           // pixels from the centre a tutorial press must reach
constexpr int kCoinsPerRing = 5;
constexpr int kContinueSeconds = 3;
// Each angle turns an arrow that points left at 0, so -90 points up and 90 down. The order is that
// of GuideIndex, shared with the tests in FollowTutorial and with GuideString.
const float kGuideAngles[] = {0, 180, -90, 90};  // the arrow: left, right, up, down

// A whole score reads without a decimal point.
std::string ScoreText(float score) { return Fields::Format(score); }

void SetText(ui::Label* label, const std::string& text) {
    if (label) label->text = text;
}

bool ArrowKeyHeld() {
    for (KeyCode k : {KeyCode::Left, KeyCode::Right, KeyCode::Up, KeyCode::Down, KeyCode::A, KeyCode::D, KeyCode::W,
                      KeyCode::S})
        if (Input::GetKey(k)) return true;
    return false;
}
}  // namespace

// Invoke, CancelInvoke and the scene's call buttons name a method as text, so the text here must
// match theirs exactly. A method to be called that way needs its own line here.
SFGGameController::SFGGameController() {
    Bind("Pause", &SFGGameController::Pause);
    Bind("Unpause", &SFGGameController::Unpause);
    Bind("Restart", &SFGGameController::Restart);
    Bind("MainMenu", &SFGGameController::MainMenu);
    Bind("Exit", &SFGGameController::Exit);
    Bind("BackToHome", &SFGGameController::BackToHome);
    Bind("SetGuide", &SFGGameController::SetGuide);
    Bind("DelayEndGuide", &SFGGameController::DelayEndGuide);
    Bind("ResetLives", &SFGGameController::ResetLives);
    Bind("ShowCollision", &SFGGameController::ShowCollision);
    Bind("HideCollision", &SFGGameController::HideCollision);
    Bind("HitObstacle", &SFGGameController::HitObstacle);
    Bind("Cancel", &SFGGameController::Cancel);
    Bind("GetLife", &SFGGameController::GetLife);
    Bind("DelayContinue", &SFGGameController::DelayContinue);
    Bind("GameOver", &SFGGameController::GameOver);
    Bind("GiveControl", &SFGGameController::GiveControl);
}

// The bird is asked by name, as a scene could wire it to anything that takes the call.
void SFGGameController::GiveControl() {
    if (SFGPlayerControls* bird = playerObject.get()) bird->gameObject().SendMessage("GetControl");
}

std::string SFGGameController::HighScoreKey() const { return SceneManager::ActiveSceneName() + "HighScore"; }

void SFGGameController::Start() {
    _panels.Add(Screen::Play, gameCanvas);
    _panels.Add(Screen::Paused, pauseCanvas);
    _panels.Add(Screen::Offer, gameCanvas);
    _panels.Add(Screen::Offer, getLifePanel);
    _panels.Add(Screen::Result, gameOverCanvas);
    // Restart loads the scene without touching the time scale, so after a restart from the pause
    // panel it is this line that sets time going again.
    Time::SetTimeScale(1);
    SetScreen(Screen::Play);
    highScore = PlayerPrefs::GetFloat(HighScoreKey(), 0);
    const bool guided = PlayerPrefs::GetInt(GuideKey, 0) != 0;
    if (guided) {
        if (SFGRingObj) SFGRingObj->SetActive(true);
    } else {
        if (GuideArrow) GuideArrow->gameObject().SetActive(true);
        if (GuideLabel) {
            GuideLabel->gameObject().SetActive(true);
            if (!GuideString.empty()) GuideLabel->text = GuideString[0];
        }
        IsGuide = true;
    }
    if (SFGRingObj && !guided) SFGRingObj->SetActive(false);
    ShowLives();
    // This takes the full delay before Update starts to count startDelay down, so the bird gets
    // control at about the time the ground and the steering begin.
    Invoke("GiveControl", startDelay);
}

void SFGGameController::Update() {
    if (Input::GetKeyDown(KeyCode::Escape)) {
        Exit();
        return;
    }
    if (startDelay > 0) {
        startDelay -= Time::deltaTime();
        return;
    }
    if (isGameOver) return;
    AdvanceGround();
    Steer();
}

// After the bird's move of the frame, so that it is never seen outside.
void SFGGameController::LateUpdate() {
    if (startDelay > 0 || isGameOver) return;
    HoldInLimits();
}

// The tiles leapfrog: the one the bird has left behind goes to the front.
void SFGGameController::AdvanceGround() {
    SFGPlayerControls* bird = playerObject.get();
    if (!bird || groundSections.empty()) return;
    const int last = int(groundSections.size()) - 1;
    const float z = bird->transform().position().z;
    const float jump = sectionSize * float(groundSections.size());
    if (sectionIndex < last && z > groundSections[size_t(sectionIndex + 1)]->position().z) {
        groundSections[size_t(sectionIndex)]->Translate({0, 0, jump}, true);
        ++sectionIndex;
    } else if (sectionIndex == last && z > groundSections[0]->position().z) {
        groundSections[size_t(last)]->Translate({0, 0, jump}, true);
        sectionIndex = 0;
    }
}

void SFGGameController::HoldInLimits() {
    SFGPlayerControls* bird = playerObject.get();
    if (!bird || bird->isDead) return;
    Vector3 p = bird->transform().position();
    p.x = Mathf::Clamp(p.x, -ringForwardOffset, ringForwardOffset);
    p.y = Mathf::Clamp(p.y, 0, bird->heightLimit);
    bird->transform().SetPosition(p);
}

// The pointer stands for the finger; without it, the arrow keys steer while one is held.
// With neither, the steering keeps its last value.
void SFGGameController::Steer() {
    SFGPlayerControls* bird = playerObject.get();
    if (!bird) return;
    const float dt = Time::deltaTime();
    if (Input::GetMouseButton(0)) {
        const Vector2 p = Input::mousePosition();
        const float w = float(engine::Screen::width()), h = float(engine::Screen::height());
        // Steering is neutral at half the width and 30% of the height. On a 1000 by 500 screen a
        // press at (750, 400) gives x = 250 / 1000 * 2 = 0.5 and y = 250 / 500 * 1.4 = 0.7.
        const Vector2 target((p.x - 0.5f * w) / w * 2.0f, (p.y - 0.3f * h) / h * 1.4f);
        bird->turnDirection = Vector2::Lerp(bird->turnDirection, target, bird->turnSpeed * dt * 0.3f);
    } else if (ArrowKeyHeld()) {
        const Vector2 target(Input::GetAxisRaw("Horizontal"), Input::GetAxisRaw("Vertical"));
        bird->turnDirection = Vector2::Lerp(bird->turnDirection, target, bird->turnSpeed * dt * 0.1f);
    }
    // A diagonal such as (1, 1) has length 1.41; it is cut to 1 so that turning is no stronger at
    // an angle.
    if (bird->turnDirection.magnitude() > 1) bird->turnDirection = bird->turnDirection.normalized();
    if (IsGuide && Input::GetMouseButton(0)) FollowTutorial(Input::mousePosition());
}

void SFGGameController::FollowTutorial(Vector2 press) {
    const float dx = press.x - float(engine::Screen::width()) / 2, dy = press.y - float(engine::Screen::height()) / 2;
    // GuideIndex picks the one test that counts now: a press 150 pixels right of the centre passes
    // step 1 but does nothing at step 0. Once the index is 4 presses are ignored, though IsGuide
    // stays set for three more seconds.
    const bool reached[] = {dx < -kGuideDrag, dx > kGuideDrag, dy > kGuideDrag, dy < -kGuideDrag};
    if (GuideIndex < 0 || GuideIndex > 3 || !reached[GuideIndex]) return;
    ++GuideIndex;
    SetGuide();
}

void SFGGameController::SetGuide() {
    if (GuideIndex >= 0 && GuideIndex < 4) {
        if (GuideArrow) GuideArrow->SetLocalEulerAngles({0, 0, kGuideAngles[GuideIndex]});
        if (GuideLabel && size_t(GuideIndex) < GuideString.size()) GuideLabel->text = GuideString[size_t(GuideIndex)];
        return;
    }
    if (GuideArrow) GuideArrow->gameObject().SetActive(false);
    if (GuideLabel) GuideLabel->gameObject().SetActive(false);
    if (SFGRingObj) SFGRingObj->SetActive(true);
    CreateRing(true);
    // Until this call comes, IsGuide keeps HitObstacle from costing a life.
    Invoke("DelayEndGuide", kGuideRingQuiet);
    // Saved only here, after the fourth step, so a player who leaves midway gets the tutorial
    // again on the next start.
    PlayerPrefs::SetInt(GuideKey, 1);
}

void SFGGameController::DelayEndGuide() { IsGuide = false; }

// With guide set, the ring is put twice ringForwardOffset ahead of the bird and the numbering
// starts over, so it becomes ring 1. Otherwise only targetPosition changes, and its z is counted
// from where the ring stands, not from the bird: a ring at z 80, an offset of 40 and a speed of 10
// give 130.
void SFGGameController::CreateRing(bool guide) {
    SFGPlayerControls* bird = playerObject.get();
    if (!ringObject || !bird) return;
    Transform& ring = ringObject->transform();
    if (guide) {
        const Vector3 at = bird->transform().position() + Vector3(0, 0, 2 * ringForwardOffset);
        ring.SetPosition(at);
        ringObject->targetPosition = at;
        score = 0;
    } else {
        // Our Range gives its first end when the second is not above it, so the left side
        // draws 0.2..1 and turns it round.
        const bool right = Random::value() > 0.5f;
        // The side lies between 0.2 and 1 either way, so at the default offset of 20 a ring is
        // aimed 4 to 20 off the middle, never dead centre.
        const float side = right ? Random::Range(0.2f, 1.f) : -Random::Range(0.2f, 1.f);
        ringObject->targetPosition = {ringSideOffset * side, ringHeight,
                                      ring.position().z + ringForwardOffset + bird->moveSpeed};
    }
    score += 1;
    if (Transform* number = ring.Find("RingNumber/Text"))
        if (auto* text = number->gameObject().GetComponent<TextMesh>()) text->text = ScoreText(score);
    // The boost comes last, so the distance worked out above uses the speed before it.
    if (!guide) bird->moveSpeed += ringObject->speedBoost;
}

void SFGGameController::ResetLives() {
    CurrentLives -= 1;
    CreateRing(false);
    ShowLives();
}

void SFGGameController::ShowLives() {
    for (size_t i = 0; i < Lives.size(); ++i)
        if (Lives[i]) Lives[i]->SetActive(int(i) < CurrentLives);
}

void SFGGameController::ShowCollision() {
    if (collisionCanvas) collisionCanvas->SetActive(true);
    // A second hit within the 1.5 seconds starts the time afresh; without this the first timer
    // would hide the panel early.
    CancelInvoke("HideCollision");
    Invoke("HideCollision", kCollisionShown);
}

void SFGGameController::HideCollision() {
    if (collisionCanvas) collisionCanvas->SetActive(false);
}

void SFGGameController::HitObstacle() {
    if (IsGuide) return;
    // Five lives take five losses down to 0, and the flight still goes on; it is the next hit that
    // ends up here.
    if (CurrentLives <= 0) {
        NoLife(false);
        return;
    }
    ShowCollision();
    ResetLives();
}

// ---------------------------------------------------------------- the continue offer

void SFGGameController::NoLife(bool isMiss) {
    if (isGameOver) return;
    IsMiss = isMiss;
    const MobileAdsManager* ads = MobileAdsManager::Instance.get();
    // With no rewarded ad ready there is nothing to offer, so this goes straight to the refusal
    // and the bird dies without a question.
    if (!ads || !ads->IsRewardedAdReady()) {
        Cancel();
        return;
    }
    isPaused = true;
    SetScreen(Screen::Offer);
    if (getLifeBox) getLifeBox->SetActive(true);
    if (SecondsLabel) SecondsLabel->gameObject().SetActive(false);
}

void SFGGameController::Cancel() {
    PlaySound(ClickClip);
    if (getLifePanel) getLifePanel->SetActive(false);
    if (SFGPlayerControls* bird = playerObject.get()) bird->Die();
}

void SFGGameController::GetLife() {
    PlaySound(ClickClip);
    MobileAdsManager* ads = MobileAdsManager::Instance.get();
    if (!ads || !ads->IsRewardedAdReady()) return;
    Weak<SFGGameController> self(this);
    ads->ShowRewardedAd(AdShowCallback([self](ShowResult result) {
        // The controller may be gone when the ad ends, hence the weak pointer. A result other than
        // Finished changes nothing, and the buttons are still there for another try.
        SFGGameController* game = self.get();
        if (!game || result != ShowResult::Finished) return;
        if (game->SecondsLabel) {
            game->SecondsLabel->gameObject().SetActive(true);
            game->SecondsLabel->text = "Continue after 3 seconds";
        }
        if (game->getLifeBox) game->getLifeBox->SetActive(false);
        game->DelaySeconds = kContinueSeconds;
        game->InvokeRepeating("DelayContinue", 1, 1);
    }));
}

// Runs once a second: 3 becomes 2, then 1, each with its own text, and at 0 the repeating call is
// cancelled and play goes on. Without the cancel it would keep placing rings every second.
void SFGGameController::DelayContinue() {
    DelaySeconds -= 1;
    if (DelaySeconds == 2) SetText(SecondsLabel, "Continue after 2 seconds");
    if (DelaySeconds == 1) SetText(SecondsLabel, "Continue after 1 seconds");
    if (DelaySeconds > 0) return;
    CancelInvoke("DelayContinue");
    CreateRing(false);
    if (SecondsLabel) SecondsLabel->gameObject().SetActive(false);
    isPaused = false;
    SetScreen(Screen::Play);
}

// ---------------------------------------------------------------- the end of a run

void SFGGameController::GameOver(float delay) {
    isGameOver = true;
    StartCoroutine(EndRun(delay));
}

Routine SFGGameController::EndRun(float delay) {
    co_await WaitForSeconds(delay);
    if (!gameOverCanvas) {
        if (gameCanvas) gameCanvas->SetActive(false);
        if (pauseCanvas) pauseCanvas->SetActive(false);
        co_return;
    }
    SetScreen(Screen::Result);
}

void SFGGameController::SetScreen(Screen screen) {
    _panels.Show(screen);
    switch (screen) {
        case Screen::Play:
        case Screen::Paused:
        case Screen::Offer:
            break;
        case Screen::Result: {
            SetText(ScoreLabel, ScoreText(score));
            // A score of 7 gives 7 * 5 = 35 coins.
            const int coins = int(std::floor(score)) * kCoinsPerRing;
            _credit.Credit(coins);
            SetText(CoinLabel, std::to_string(coins));
            // An equal score writes nothing, as the stored value would stay the same.
            if (score > highScore) {
                highScore = score;
                PlayerPrefs::SetFloat(HighScoreKey(), highScore);
            }
            SetText(HighScoerLabel, ScoreText(highScore));
            break;
        }
    }
}

// ---------------------------------------------------------------- buttons

void SFGGameController::PlaySound(const std::shared_ptr<AudioClip>& clip) {
    if (SoundSet && clip) SoundSet->PlayOneShot(clip);
}

void SFGGameController::Pause() {
    PlaySound(ClickClip);
    isPaused = true;
    Time::SetTimeScale(0);
    SetScreen(Screen::Paused);
}

void SFGGameController::Unpause() {
    PlaySound(ClickClip);
    isPaused = false;
    Time::SetTimeScale(1);
    SetScreen(Screen::Play);
}

void SFGGameController::Restart() {
    PlaySound(ClickClip);
    SceneManager::LoadScene(SceneManager::ActiveSceneName());
}

// Left from the pause panel (or by the back key while paused), the next scene must not stand still.
void SFGGameController::MainMenu() {
    Time::SetTimeScale(1);
    SceneManager::LoadScene(mainMenuLevelName);
}

void SFGGameController::Exit() {
    if (_leaving) return;  // a second press or the back key while an ad shows
    _leaving = true;
    PlaySound(ClickClip);
    MobileAdsManager* ads = MobileAdsManager::Instance.get();
    const bool videoFirst = Random::Range(0, 2) == 1;
    const bool video = ads && ads->IsVideoAdReady();
    const bool interstitial = ads && ads->IsInterstitialReady();
    Weak<SFGGameController> self(this);
    auto showVideo = [&] {
        ads->ShowVideoAd(AdShowCallback([self](ShowResult) {
            if (SFGGameController* game = self.get()) game->BackToHome();
        }));
    };
    // Subscribed before the ad is shown, so that its closing cannot be missed. AdsHomeCall takes
    // the listener off again.
    auto listen = [&] { ads->InterstitialClosed.Add(this, "AdsHomeCall", [this] { AdsHomeCall(); }); };
    if (videoFirst) {
        if (video) {
            showVideo();
        } else if (interstitial) {
            listen();
            ads->ShowInterstitial();
        } else {
            BackToHome();
        }
    } else {
        if (interstitial) {
            listen();
            ads->ShowInterstitialAds("");
        } else if (video) {
            showVideo();
        } else {
            BackToHome();
        }
    }
}

void SFGGameController::BackToHome() {
    Time::SetTimeScale(1);
    SceneManager::LoadScene(HomeScene);
}

void SFGGameController::AdsHomeCall() {
    // Taken off before the scene is left, so that a later interstitial does not call a controller
    // that is gone.
    if (MobileAdsManager* ads = MobileAdsManager::Instance.get()) ads->InterstitialClosed.Remove(this, "AdsHomeCall");
    BackToHome();
}

void SFGGameController::Publish(Fields& f) const {
    f.Add("score", score);
    f.Add("highScore", highScore);
    f.Add("CurrentLives", CurrentLives);
    f.Add("GuideIndex", GuideIndex);
    f.Add("IsGuide", IsGuide);
    f.Add("isGameOver", isGameOver);
    f.Add("isPaused", isPaused);
    f.Add("sectionIndex", sectionIndex);
    f.Add("DelaySeconds", DelaySeconds);
}

}  // namespace SkyFlightGame
