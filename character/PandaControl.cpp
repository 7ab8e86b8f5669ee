/*
 * Runs two dances, a fight and a drag tutorial on one character, with progress kept in
 * PlayerPrefs. Start looks up the menu's widgets and connects the buttons. A dance press goes
 * through RewardedUnlock to PlayDance, whose first run for that dance reveals the next button.
 * Fight presses start the tutorial until it has been completed once. The tutorial repeats
 * StartDrag, EndDrag, a walk watched by Update, a reaction and ActionEnd, in that order, with
 * IsGuide, GuideStep, CanDrag and MoveToStand carrying its state between the calls.
 */
#include "character/PandaControl.h"

#include <cmath>

#include "ads/MobileAdsManager.h"
#include "character/PlayerAniController.h"
#include "engine/anim/Animator.h"
#include "engine/core/Log.h"
#include "engine/data/PlayerPrefs.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/ui/ScenePoint.h"
#include "engine/ui/UI.h"

using engine::GameObject;
using engine::PlayerPrefs;
using AnimalsStates = RepeatStateMachine::AnimalsStates;

namespace {
constexpr float kNearSpot = 0.1f;         // the walk back ends this close to the spot (across the ground)
constexpr float kLeftFootDelay = 0.5f;    // the left foot's sound waits for the kick
constexpr float kGlowTime = 3;            // the fight button's circle glows this long

// Without an ads manager this is false, so InitData shows no badges and the dances play without an
// ad.
bool RewardedReady() {
    MobileAdsManager* ads = MobileAdsManager::Instance.get();
    return ads && ads->IsRewardedAdReady();
}

void Show(const engine::Weak<GameObject>& g, bool on) {
    if (GameObject* o = g.get()) o->SetActive(on);
}

bool Shown(const engine::Weak<GameObject>& g) { return g.get() && g.get()->activeSelf(); }

// The object at `path` under `root`; absent objects are skipped by the callers.
GameObject* Under(GameObject* root, const char* path) {
    // A missing parent returns quietly, because its own lookup has already warned: without
    // ButtonAction8 there is one warning, and none for the BGCircle and ButtonFight below it.
    if (!root) return nullptr;
    engine::Transform* t = root->transform().Find(path);
    if (!t) engine::Log::Warning(std::string("PandaControl: no '") + path + "' under '" + root->name + "'");
    return t ? &t->gameObject() : nullptr;
}

void OnClick(GameObject* button, std::function<void()> fn) {
    if (auto* b = button ? button->GetComponent<engine::ui::Button>() : nullptr) b->AddListener(std::move(fn));
}
}  // namespace

void PandaControl::Awake() {
    if (!PlayerControl) PlayerControl = GetComponent<PlayerAniController>();
    if (!PlayerAni) PlayerAni = GetComponent<engine::Animator>();
}

void PandaControl::Start() {
    GameObject* root = MenuRoot.get();
    MainPanel = Under(root, "Panel_Main");
    if (engine::Transform* camera = root ? root->transform().Find("Camera") : nullptr) UICamera = &camera->gameObject();
    GameObject* dance1 = Under(root, "Panel_Main/ButtonAction6");
    GameObject* dance2 = Under(root, "Panel_Main/ButtonAction7");
    GameObject* fight = Under(root, "Panel_Main/ButtonAction8");
    ButtonDance1 = dance1;
    ButtonDance2 = dance2;
    ButtonFight = fight;
    AdsDance1 = Under(dance1, "Sprite");
    AdsDance2 = Under(dance2, "Sprite");
    BGCircle = Under(fight, "BGCircle");
    GameObject* fightButton = Under(fight, "ButtonFight");
    FightButtonAni = fightButton ? fightButton->GetComponent<engine::Animator>() : nullptr;
    TouchGuide = Under(root, "Panel_Guide/Hand");
    TipBoder = Under(root, "Panel_Guide/GuideTipsBoder");
    GameObject* label = Under(TipBoder.get(), "Label");
    TipLabel = label ? label->GetComponent<engine::ui::Label>() : nullptr;

    // The buttons belong to the menu and may outlast the panda, so their listeners hold it weakly
    // and do nothing once it is gone.
    engine::Weak<PandaControl> self(this);
    engine::Weak<GameObject> b1(dance1), b2(dance2), bf(fightButton);
    // Each press clicks, whether or not the panda can act on it now.
    OnClick(dance1, [self, b1] { if (self.get()) self->Click(), self->Dance1(b1.get()); });
    OnClick(dance2, [self, b2] { if (self.get()) self->Click(), self->Dance2(b2.get()); });
    OnClick(fightButton, [self, bf] { if (self.get()) self->Click(), self->ClickButtonFight(bf.get()); });
    // These names are the ones passed to Invoke or called from the reaction clips, so a renamed
    // method needs its string kept in step there too.
    Bind("HideBG", &PandaControl::HideBG);
    Bind("ActionEnd", &PandaControl::ActionEnd);
    Bind("DelayLeftFeetSound", &PandaControl::DelayLeftFeetSound);
    // Must follow the lookups above, since it shows and hides the objects they found.
    InitData(true);
}

// --- dances

bool PandaControl::StateTagged(const char* tag) const {
    // Without an animator no tag matches, so the checks built on this let the press through.
    engine::Animator* a = PlayerAni.get();
    return a && a->GetCurrentAnimatorStateInfo().IsTag(tag);
}

bool PandaControl::Entering() const { return StateTagged("EnterGame"); }

// Sets buttons and badges from the saved progress. On a fresh save with an ad ready, the start
// shows the first dance with its badge and hides the second dance and the fight. IsInit is false
// after the first dance, which takes the first badge away for the rest of this visit even if its
// key is still 0.
void PandaControl::InitData(bool IsInit) {
    bool ready = RewardedReady();
    Show(AdsDance1, IsInit && PlayerPrefs::GetInt("Dance1") == 0 && ready);
    if (PlayerPrefs::GetInt("ShowDance2") != 0) {
        Show(ButtonDance2, true);
        Show(AdsDance2, PlayerPrefs::GetInt("Dance2") == 0 && ready);
    } else {
        Show(ButtonDance2, false);
    }
    Show(ButtonFight, PlayerPrefs::GetInt("ShowFight") == 1);
}

// The unlock of a dance: a locked dance with its badge out shows the rewarded ad, and the ad's
// end, whatever its result, unlocks and plays it; otherwise the dance plays at once.
void PandaControl::RewardedUnlock(const char* key, void (PandaControl::*action)()) {
    const engine::Weak<GameObject>& badge = std::string(key) == "Dance1" ? AdsDance1 : AdsDance2;
    MobileAdsManager* ads = MobileAdsManager::Instance.get();
    // The badge is part of the condition: if no ad was ready when InitData ran, the badge is
    // hidden and the dance plays at once, even if an ad has loaded since. The key then stays 0, so
    // a later visit can offer the ad.
    if (PlayerPrefs::GetInt(key) == 0 && ads && ads->IsRewardedAdReady() && Shown(badge)) {
        engine::Weak<PandaControl> self(this);
        // The callback runs after this method may have returned, so it keeps its own copy of the
        // key.
        std::string k = key;
        ads->ShowRewardedAd(AdShowCallback([self, k, action](ShowResult) {
            PandaControl* p = self.get();
            if (!p) return;  // the home was left meanwhile
            Show(k == "Dance1" ? p->AdsDance1 : p->AdsDance2, false);
            PlayerPrefs::SetInt(k, 1);
            (p->*action)();
        }));
        return;
    }
    (this->*action)();
}

void PandaControl::Dance1(GameObject*) {
    // A press is ignored during the entrance and while this same dance is playing; the other dance
    // may still be interrupted.
    if (Entering() || StateTagged("Music1")) return;
    RewardedUnlock("Dance1", &PandaControl::ActionDance1);
}

void PandaControl::Dance2(GameObject*) {
    if (Entering() || StateTagged("Music2")) return;
    RewardedUnlock("Dance2", &PandaControl::ActionDance2);
}

void PandaControl::Click() {
    if (engine::AudioSource* source = AudioSet.get(); source && ClickAudio) source->PlayOneShot(ClickAudio);
}

void PandaControl::PlayClip(const std::shared_ptr<engine::AudioClip>& clip, bool repeat) {
    if (PlayerAniController* c = PlayerControl.get(); c && clip) c->PlayAudio(clip, repeat, false);
}

void PandaControl::PutOnSpot() {
    GameObject* spot = StandsPos.get();
    if (!spot) return;
    // Local values are copied, so the panda and the spot need parents with the same placement, or
    // the panda would land elsewhere in the world.
    transform().localPosition = spot->transform().localPosition;
    transform().localRotation = spot->transform().localRotation;
}

// A dance on the spot with its tune; `reveal` runs the first time.
void PandaControl::PlayDance(const std::shared_ptr<engine::AudioClip>& tune, const char* trigger, const char* shownKey,
                             void (PandaControl::*reveal)()) {
    PlayClip(tune, false);
    PutOnSpot();
    if (PlayerAniController* c = PlayerControl.get()) c->StartOtherAction(20);
    if (engine::Animator* a = PlayerAni.get()) a->SetTrigger(trigger);
    if (PlayerPrefs::GetInt(shownKey) == 0) {
        // Saved before the reveal because RevealDance2 reads the key back through InitData; with
        // the key still 0 it would hide the second button instead of showing it.
        PlayerPrefs::SetInt(shownKey, 1);
        (this->*reveal)();
    }
}

void PandaControl::ActionDance1() { PlayDance(Music1Clip, "OtherAction1", "ShowDance2", &PandaControl::RevealDance2); }

void PandaControl::ActionDance2() { PlayDance(Music2Clip, "OtherAction2", "ShowFight", &PandaControl::InitButtonFight); }

void PandaControl::RevealDance2() { InitData(false); }

void PandaControl::InitButtonFight() {
    Show(ButtonFight, true);
    if (engine::Animator* a = FightButtonAni.get()) a->SetEnabled(true);
    Show(BGCircle, true);
    Invoke("HideBG", kGlowTime);
}

void PandaControl::HideBG() { Show(BGCircle, false); }

// --- fight and the tutorial

void PandaControl::ClickButtonFight(GameObject*) {
    if (Entering()) return;
    // GuideDrag is written only after the last step, so a tutorial left halfway starts again from
    // the first limb.
    if (PlayerPrefs::GetInt("GuideDrag") != 0) {
        Fight();
        return;
    }
    PlayerAniController* c = PlayerControl.get();
    Show(MainPanel, false);
    if (engine::Animator* a = PlayerAni.get()) a->SetBool("Drag", true);
    if (c) {
        c->isMove = true;
        c->StartOtherAction(20);
        // Voice repeat stays stopped for the whole tutorial; ActionEnd sets it back to Idle after
        // the last step.
        c->SetRepeatState(AnimalsStates::Stop);
    }
    GuideStep = 0;
    ShowGuide(true);
    IsGuide = true;
    CanDrag = true;
    MoveToStand = false;
    if (c)
        if (engine::AudioSource* voice = c->AudioSet.get()) voice->Stop();
    ShowTip(0);
    PutOnSpot();
}

void PandaControl::Fight() {
    if (StateTagged("Fight")) return;
    PlayClip(FightClip, false);
    PutOnSpot();
    if (PlayerAniController* c = PlayerControl.get()) c->StartOtherAction(20);
    if (engine::Animator* a = PlayerAni.get()) a->SetTrigger("OtherAction3");
}

GameObject* PandaControl::TargetAt(int step) {
    if (step < 0 || step >= int(Targets.size()) || !Targets[size_t(step)]) {
        // Update asks for the target on each frame while the hand is out, so remembering the step
        // logs a missing target once and not on every frame.
        if (_warnedStep != step) engine::Log::Warning("PandaControl: no target for tutorial step " + std::to_string(step));
        _warnedStep = step;
        return nullptr;
    }
    return Targets[size_t(step)].get();
}

void PandaControl::ShowGuide(bool on) {
    Show(TouchGuide, on);
    Show(TipBoder, on);
}

void PandaControl::ShowTip(int step) {
    engine::ui::Label* label = TipLabel.get();
    if (!label) return;
    // Speech and text are checked separately, so a short clip list still leaves the written tip.
    // Without a label, neither is given.
    if (step >= 0 && step < int(GuideTipClips.size())) PlayClip(GuideTipClips[size_t(step)], true);
    if (step >= 0 && step < int(GuideTips.size())) {
        label->text = GuideTips[size_t(step)];
    } else {
        engine::Log::Warning("PandaControl: no tip for tutorial step " + std::to_string(step));
        label->text = "";
    }
}

void PandaControl::Update() {
    if (!IsGuide) return;
    // There are two phases: until the limb is let go the hand is kept over its target, and after
    // EndDrag the remaining walk is measured.
    if (!MoveToStand) {
        GameObject* hand = TouchGuide.get();
        auto* widget = hand ? hand->GetComponent<engine::ui::Widget>() : nullptr;
        // Over the limb where the main camera shows it; a short list leaves the hand where it is.
        if (widget && hand->activeSelf())
            if (GameObject* target = TargetAt(GuideStep)) engine::ui::PlaceOver(*widget, target->transform().position());
        return;
    }
    GameObject* spot = StandsPos.get();
    if (!spot) return;
    SetVec = spot->transform().position() - transform().position();
    // Height is left out, so a spot at a different level still counts as reached: an offset of
    // (0.03, 0.5, 0.04) measures 0.05 and ends the walk.
    if (std::sqrt(SetVec.x * SetVec.x + SetVec.z * SetVec.z) > kNearSpot) return;
    MoveToStand = false;
    // The agent is switched off before the panda is placed, so that it no longer steers the object
    // being moved.
    if (engine::NavMeshAgent* nav = PlayerNav.get()) nav->SetEnabled(false);
    PutOnSpot();
    engine::Animator* a = PlayerAni.get();
    if (a) a->SetBool("Run", false);
    // GuideStep still means the limb just dragged, because ActionEnd raises it only after the
    // reaction.
    switch (GuideStep) {
        case 0:
            if (a) a->SetTrigger("DragLeftHand");
            PlayClip(DragLeftHandClip, true);
            break;
        case 1:
            if (a) a->SetTrigger("DragRightHand");
            PlayClip(DragRightHandClip, true);
            break;
        case 2:
            if (a) a->SetTrigger("DragLeftFeet");
            Invoke("DelayLeftFeetSound", kLeftFootDelay);
            break;
        case 3:
            if (a) a->SetTrigger("DragRightFeet");
            PlayClip(DragRightFeetClip, true);
            break;
        default:
            break;
    }
}

void PandaControl::DelayLeftFeetSound() { PlayClip(DragLeftFeetClip, true); }

void PandaControl::StartDrag() {
    if (engine::Animator* a = PlayerAni.get()) a->SetBool("Drag", false);
    // Hiding the hand also stops Update from placing it, as it checks that the hand is active.
    ShowGuide(false);
}

void PandaControl::EndDrag() {
    engine::NavMeshAgent* nav = PlayerNav.get();
    GameObject* spot = StandsPos.get();
    // Set before a route is known, because Update needs it to start the reaction, whether the
    // panda walks or is put back directly.
    MoveToStand = true;
    CanDrag = false;
    if (engine::Animator* a = PlayerAni.get()) a->SetBool("Run", true);
    if (nav && spot) {
        nav->SetEnabled(true);
        if (nav->SetDestination(spot->transform().position())) return;
        nav->SetEnabled(false);
    }
    // MoveToStand stays set, so the next Update finds the panda on its spot and plays the reaction
    // as it would after a walk.
    PutOnSpot();  // no way to walk: back on the spot at once
}

void PandaControl::ActionEnd() {
    // A call outside the tutorial or during the walk back is ignored, so it cannot skip a step.
    if (!IsGuide || MoveToStand) return;
    CanDrag = true;
    ++GuideStep;
    // Steps run from 0 to 3; the fourth reaction raises the count to 4, which equals kSteps and
    // falls through to the ending.
    if (GuideStep < kSteps) {
        ShowGuide(true);
        ShowTip(GuideStep);
        return;
    }
    // Undoes what ClickButtonFight set up and records the tutorial as done. No fight starts here;
    // the next press on the button does that.
    PutOnSpot();
    IsGuide = false;
    CanDrag = false;
    PlayerAniController* c = PlayerControl.get();
    if (c) c->isMove = false;
    if (engine::Animator* a = PlayerAni.get()) a->SetTrigger("EnterIdle");
    Show(MainPanel, true);
    PlayerPrefs::SetInt("GuideDrag", 1);
    if (c) c->SetRepeatState(AnimalsStates::Idle);
}

void PandaControl::Publish(engine::Fields& f) const {
    f.Add("IsGuide", IsGuide);
    f.Add("GuideStep", GuideStep);
    f.Add("CanDrag", CanDrag);
    f.Add("MoveToStand", MoveToStand);
}
