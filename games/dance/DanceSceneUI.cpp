/*
 * Runs the free-dance round as a one-way sequence of states: waiting, dancing, end pose, reward.
 * StartDance leaves the waiting state on the first move, Update watches the song's clock to begin
 * the end pose, and a delayed DanceEnd opens the reward panel. SetState holds what happens on
 * entering each state, so changes of state go through it. The score grows in StartDance and is
 * turned into coins on entering the last state.
 */
#include "games/dance/DanceSceneUI.h"

#include <charconv>

#include "ads/MobileAdsManager.h"
#include "engine/anim/Animator.h"
#include "engine/audio/Audio.h"
#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "engine/render/MeshRenderer.h"
#include "engine/ui/UI.h"
#include "games/dance/DanceAction.h"
#include "games/dance/SwipeDance.h"
#include "shell/PlayerPrefsKey.h"

using namespace engine;

namespace {
const char* StateName(DanceSceneUI::DanceState s) {
    switch (s) {
        case DanceSceneUI::DanceState::DanceReady: return "DanceReady";
        case DanceSceneUI::DanceState::Dance: return "Dance";
        case DanceSceneUI::DanceState::DanceEndReady: return "DanceEndReady";
        case DanceSceneUI::DanceState::DanceEnd: return "DanceEnd";
    }
    return "";
}

// A whole number written in `text`, or -1.
int IndexOf(const std::string& text) {
    // The whole text has to be used up: "2" gives 2, while "2x" and an empty text give -1.
    int v = -1;
    auto [end, err] = std::from_chars(text.data(), text.data() + text.size(), v);
    return err == std::errc() && end == text.data() + text.size() ? v : -1;
}
}  // namespace

// These strings are the link to the outside: the scene's buttons name their method by them, and
// SetState passes "DanceEnd" to Invoke. Renaming one means changing both ends.
void DanceSceneUI::Awake() {
    Bind("DoubleCoin", &DanceSceneUI::DoubleCoin);
    Bind("ClickBackToHome", &DanceSceneUI::ClickBackToHome);
    Bind("SetBackgroundColor", &DanceSceneUI::SetBackgroundColor);
    Bind("StartGuide", &DanceSceneUI::StartGuide);
    Bind("HideGuide", &DanceSceneUI::HideGuide);
    Bind("AddAddition", &DanceSceneUI::AddAddition);
    Bind("DanceEnd", &DanceSceneUI::DanceEnd);
}

void DanceSceneUI::Start() {
    if (progressBar) progressBar->fillAmount = 0;
    if (musicPlayer)
        for (AudioSource* s : musicPlayer->GetComponentsInChildren<AudioSource>()) {
            s->loop = true;
            if (!s->isPlaying()) s->Play();
        }
    StartCoroutine(Hints());
}

// Every 5 s while nobody dances, the hand shows the next move.
Routine DanceSceneUI::Hints() {
    // The state is tested again after each wait, so a dance begun during a pause stops the loop
    // before another hint appears.
    co_await WaitForSeconds(kFirstHint);
    while (_current_state == DanceState::DanceReady) {
        StartGuide(DanceAction::Name(DanceAction::DanceType(a)));
        a = (a + 1) % DanceAction::kMoves;
        co_await WaitForSeconds(kHintEvery);
    }
}

void DanceSceneUI::SetState(DanceState state) {
    _current_state = state;
    switch (state) {
        case DanceState::DanceReady: break;
        case DanceState::Dance:
            HideGuide();
            // Played without looping, so the play position can run up to the song's end, which
            // Update waits for.
            PlayMusic(danceChip, false);
            break;
        case DanceState::DanceEndReady:
            if (playPanel) playPanel->SetActive(false);
            if (playAction) playAction->PlayEndDance();
            // The pose starts 5 s before the end of the song and the panel follows 5 s later, so
            // the reward arrives about when the music stops.
            Invoke("DanceEnd", kEndPanel);
            break;
        case DanceState::DanceEnd:
            // Two lit markers pay 2 * 30 = 60 coins.
            PlayerPrefsKey::AddGameCoins(score * kMarkerCoins);
            if (coinsLbl) coinsLbl->text = std::to_string(score * kMarkerCoins);
            if (endPanel) endPanel->SetActive(true);
            Play(CoinClip);
            break;
    }
}

void DanceSceneUI::DanceEnd() {
    // The state test lets the reward be entered only from the end pose, so a repeated call pays
    // nothing more.
    if (_current_state == DanceState::DanceEndReady) SetState(DanceState::DanceEnd);
}

void DanceSceneUI::Update() {
    if (Input::GetKeyDown(KeyCode::Back)) ClickBackToHome();
    if (_current_state != DanceState::Dance) return;
    const float length = GetMusicLength(), now = GetCurrentMusicTime();
    if (progressBar) progressBar->fillAmount = length > 0 ? now / length : 0.f;
    // A 60 s song reaches the end pose at 55 s. Without a clip both times are 0, and 0 >= -5 ends
    // the dance at once.
    if (now >= length - kEndPose) SetState(DanceState::DanceEndReady);
}

void DanceSceneUI::StartDance(int _tag) {
    if (_current_state == DanceState::DanceReady) SetState(DanceState::Dance);
    // The marker's own active flag records that its class was danced, so a repeat adds no score.
    // The range tests come first because they guard the indexing.
    if (_tag >= 0 && _tag < kClasses && _tag < int(topAdditions.size()) && topAdditions[size_t(_tag)] &&
        !topAdditions[size_t(_tag)]->activeSelf()) {
        ++score;
        topAdditions[size_t(_tag)]->SetActive(true);
        if (_tag < int(endAdditions.size()) && endAdditions[size_t(_tag)]) endAdditions[size_t(_tag)]->SetActive(true);
    }
    // Outside the marker test, so repeated moves sparkle too.
    SwipeDance::Burst(additionParticle, _tag, particleParent);
}

void DanceSceneUI::DoubleCoin() {
    Play(ClickClip);
    MobileAdsManager* ads = MobileAdsManager::Instance.get();
    if (_doubled || _current_state != DanceState::DanceEnd || !ads || !ads->IsRewardedAdReady()) return;
    // The ad may finish after this screen is gone; the weak reference lets the callback notice
    // that and stop.
    Weak<DanceSceneUI> self(this);
    ads->ShowRewardedAd([self](ShowResult result) {
        DanceSceneUI* ui = self.get();
        if (!ui || result != ShowResult::Finished || ui->_doubled) return;
        ui->_doubled = true;
        const int bonus = ui->score * kMarkerCoins * 2;
        if (ui->coinsLbl) ui->coinsLbl->text = std::to_string(bonus);
        if (ui->doubleButton) ui->doubleButton->SetActive(false);
        PlayerPrefsKey::AddGameCoins(bonus);
        ui->Play(ui->CoinClip);
    });
}

void DanceSceneUI::ClickBackToHome() {
    Play(ClickClip);
    // The click still sounds, but a second press or the Back key cannot start another ad or scene
    // load.
    if (_leaving) return;
    _leaving = true;
    SwipeDance::GoHome();
}

void DanceSceneUI::SetBackgroundColor(const std::string& _tag) {
    const int i = IndexOf(_tag);
    if (i < 0 || i >= int(backgroundColors.size())) {
        Log::Warning("DanceSceneUI: no background colour \"" + _tag + "\"");
        return;
    }
    if (backgroundRender) backgroundRender->color = backgroundColors[size_t(i)];
}

void DanceSceneUI::StartGuide(const std::string& _tag) {
    if (guideHand) guideHand->SetActive(true);
    // The tag doubles as the trigger name in GuideHand's controller, so it must be one of the move
    // names, such as "LeftDown".
    if (guideAnim) guideAnim->SetTrigger(_tag);
}

void DanceSceneUI::HideGuide() {
    if (guideHand) guideHand->SetActive(false);
}

float DanceSceneUI::GetCurrentMusicTime() const { return soundMain && soundMain->clip ? soundMain->time() : 0.f; }

float DanceSceneUI::GetMusicLength() const {
    return soundMain && soundMain->clip ? float(soundMain->clip->length()) : 0.f;
}

void DanceSceneUI::PlayMusic(const std::shared_ptr<AudioClip>& clip, bool loop) {
    if (!musicPlayer) return;
    for (AudioSource* s : musicPlayer->GetComponentsInChildren<AudioSource>()) {
        // In the free-dance scene soundMain is one of these sources, so swapping the clip here
        // also moves the progress clock from the waiting music to the song.
        s->Stop();
        s->loop = loop;
        s->clip = clip;
        s->Play();
    }
}

void DanceSceneUI::Play(const std::shared_ptr<AudioClip>& clip) {
    if (!AudioSet || !clip) return;
    AudioSet->clip = clip;
    AudioSet->Play();
}

void DanceSceneUI::Publish(Fields& f) const {
    f.Add("_current_state", StateName(_current_state));
    f.Add("score", score);
    f.Add("a", a);
}
