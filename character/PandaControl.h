#pragma once
// The panda's extras in its home: two dances unlocked by a rewarded ad (the
// reward comes whatever the ad's result), the first revealing the second and the
// second the fight button with a glow; and, before the first fight, a four-step
// tutorial in which the child drags each of the panda's limbs (DragPlayer) while
// a pointing hand shows which, after which the panda walks back to its spot and
// reacts to the limb just dragged.
//
// It sits on the panda's object (its reaction clips call ActionEnd on it) and
// finds its buttons, the guide's hand and the tip under the home menu's object.
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/core/Object.h"

class PlayerAniController;
namespace engine {
class Animator;
class AudioSource;
class NavMeshAgent;
namespace ui {
class Label;
class Widget;
}  // namespace ui
}  // namespace engine

class PandaControl : public engine::Component {
    ENGINE_TYPE(PandaControl)
public:
    // content
    engine::Weak<PlayerAniController> PlayerControl;   // the panda; the one on this object when unset
    engine::Weak<engine::NavMeshAgent> PlayerNav;     // walks the panda back to its spot (switched off between)
    engine::Weak<engine::Animator> PlayerAni;         // the panda's animator; the one on this object when unset
    engine::Weak<engine::GameObject> MenuRoot;        // the home menu's object the lookups start from
    std::vector<engine::Weak<engine::GameObject>> Targets;  // the limb to drag at each tutorial step
    std::vector<std::string> GuideTips;               // the tip shown at each step
    std::vector<std::shared_ptr<engine::AudioClip>> GuideTipClips;  // the tip spoken (the child may not read yet)
    engine::Weak<engine::GameObject> StandsPos;       // the panda's spot
    std::shared_ptr<engine::AudioClip> DragLeftHandClip, DragRightHandClip, DragLeftFeetClip, DragRightFeetClip;
    std::shared_ptr<engine::AudioClip> Music1Clip, Music2Clip, FightClip;
    std::shared_ptr<engine::AudioClip> ClickAudio;    // a press on the dance and fight buttons
    engine::Weak<engine::AudioSource> AudioSet;       // plays ClickAudio (not the panda's voice, which a fight stops)

    // found when the scene starts
    engine::Weak<engine::GameObject> ButtonDance1, ButtonDance2, ButtonFight, BGCircle, AdsDance1, AdsDance2;
    engine::Weak<engine::Animator> FightButtonAni;
    engine::Weak<engine::GameObject> MainPanel, TouchGuide, TipBoder, UICamera;
    engine::Weak<engine::ui::Label> TipLabel;

    // state
    bool IsGuide = false;      // the tutorial runs
    int GuideStep = 0;         // its step: the limb to drag next
    bool CanDrag = false;      // a limb may be grabbed
    bool MoveToStand = false;  // the panda walks back to its spot
    engine::Vector3 SetVec;    // working vector

    static constexpr int kSteps = 4;     // left hand, right hand, left foot, right foot

    void Awake() override;
    void Start() override;
    void Update() override;
    void Publish(engine::Fields& f) const override;

    void Dance1(engine::GameObject* button);
    void Dance2(engine::GameObject* button);
    void ClickButtonFight(engine::GameObject* button);
    void Fight();
    void ActionDance1();
    void ActionDance2();
    void InitData(bool IsInit);
    void InitButtonFight();
    void HideBG();
    // A limb was grabbed during the tutorial.
    void StartDrag();
    // The limb was let go and the body has fallen: walk back.
    void EndDrag();
    // The reaction to a dragged limb is over: the next step, or the end.
    void ActionEnd();
    void DelayLeftFeetSound();
    // The click of a press on one of its buttons.
    void Click();

    // The tutorial's target at `step`; nullptr (with one warning) when the list is short.
    engine::GameObject* TargetAt(int step);

private:
    bool Entering() const;
    bool StateTagged(const char* tag) const;
    void RewardedUnlock(const char* key, void (PandaControl::*action)());
    void PlayDance(const std::shared_ptr<engine::AudioClip>& tune, const char* trigger, const char* shownKey,
                   void (PandaControl::*reveal)());
    void RevealDance2();
    void PutOnSpot();
    void ShowGuide(bool on);
    void ShowTip(int step);
    void PlayClip(const std::shared_ptr<engine::AudioClip>& clip, bool repeat);
    int _warnedStep = -1;      // the step whose missing target was last reported
};
