// The panda's home: the dances unlocked by a rewarded ad whatever its result,
// the buttons each dance reveals, the fight, and the limb-dragging tutorial
// played through with the pointer as a child drags each limb.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "ads/MobileAdsManager.h"
#include "character/DragPlayer.h"
#include "character/PandaControl.h"
#include "character/PandaHome.h"
#include "engine/audio/Audio.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/data/PlayerPrefs.h"
#include "engine/physics/RagDoll.h"
#include "engine/render/Camera.h"
#include "engine/physics/Rigidbody.h"
#include "engine/ui/UI.h"
#include "tests/character/HomeGame.h"
#include "tests/support/ScriptedAdProvider.h"

using AnimalsStates = RepeatStateMachine::AnimalsStates;
using engine::GameObject;
using engine::PlayerPrefs;
using engine::Vector2;
using testing::HomeGame;

namespace {
// The panda's home, entered (again) with what the test set up before: an ad service, stored keys.
class Panda {
public:
    Panda() : home("panda") { Find(); }

    // Puts an ad service in front of the home and enters the home again.
    testing::ScriptedAdProvider& WithAds() {
        auto& service = GameObject::Create("MobileAdsManager").AddComponent<MobileAdsManager>();
        auto provider = std::make_shared<testing::ScriptedAdProvider>();
        service.SetProvider(provider);
        ads = provider.get();
        Reload();
        return *provider;
    }
    void Reload() {
        engine::SceneManager::LoadScene("GameScene");
        home.game.RunFrames(2);
        Find();
    }
    // The fight button shown, the panda free, and the fight button pressed: the tutorial begins.
    void StartTutorial() {
        PlayerPrefs::SetInt("ShowFight", 1);
        Reload();
        WaitUntilFree();
        home.game.Click("//ButtonFight");
    }
    void Find() {
        control = GameObject::FindObjectOfType<PandaControl>();
        character = GameObject::FindObjectOfType<PlayerAniController>();
        animator = character ? character->playerAni.get() : nullptr;
        doll = GameObject::FindObjectOfType<engine::RagDoll>();
    }
    void WaitUntilFree() {
        for (int i = 0; i < 400 && !(State() == "idle" && character->repeatSet->currentState() == AnimalsStates::Idle); ++i)
            home.game.RunFrames(1);
    }
    std::string Tip() const { return control->TipLabel ? control->TipLabel->text : "<no tip>"; }
    bool RunUntilState(const std::string& state, double limit) {
        for (double t = 0; t < limit; t += 1.0 / 60) {
            if (State() == state) return true;
            home.game.RunFrames(1);
        }
        return State() == state;
    }
    std::string State() const { return std::string(animator->GetCurrentAnimatorStateInfo().name); }
    bool Active(const std::string& name) const { return home.game.Active("//" + name); }
    AnimalsStates Repeat() const { return character->repeatSet->currentState(); }
    Vector2 ScreenOf(const std::string& name) const { return home.ScreenOf(name); }

    // Where the main camera shows the middle of a limb (0 left hand, 1 right hand, 2 left foot, 3 right foot).
    Vector2 LimbPoint(int limb) const {
        GameObject* g = home.game.Find("//" + std::string(DragPlayer::LimbNames[limb]));
        engine::Vector3 at = g->transform().TransformPoint(limb < 2 ? engine::Vector3{0, -0.35f, 0} : engine::Vector3{});
        engine::Vector3 p = engine::Camera::main()->WorldToScreenPoint(at);
        return {p.x, p.y};
    }
    // A child's press on a limb, moved a little along it (the grab), then on by (dx, dy) pixels.
    Vector2 Hold(int limb, Vector2 by = {0, 0}, int frames = 30) {
        Vector2 p = LimbPoint(limb);
        Do("press " + Xy(p));
        for (int i = 1; i <= 8; ++i) Do("move " + Xy({p.x, p.y - 2 * float(i)}));
        Vector2 at{p.x, p.y - 16};
        for (int i = 1; i <= frames; ++i) Do("move " + Xy({at.x + by.x * float(i) / float(frames), at.y + by.y * float(i) / float(frames)}));
        return at + by;
    }
    void Drag(int limb, Vector2 by = {100, 80}) { Do("release " + Xy(Hold(limb, by))); }
    void Do(const std::string& line) { EXPECT_TRUE(home.game.Do(line)) << line << ": " << home.game.lastError(); }
    static std::string Xy(Vector2 p) { return std::to_string(p.x) + " " + std::to_string(p.y); }
    // Runs until the tutorial is at `step` again after a drag (false after `limit` seconds).
    bool RunUntilStep(int step, double limit = 8) {
        for (double t = 0; t < limit; t += 1.0 / 60) {
            if (control->GuideStep == step && !control->MoveToStand && control->CanDrag) return true;
            home.game.RunFrames(1);
        }
        return false;
    }

    HomeGame home;
    testing::ScriptedAdProvider* ads = nullptr;
    PandaControl* control = nullptr;
    PlayerAniController* character = nullptr;
    engine::Animator* animator = nullptr;
    engine::RagDoll* doll = nullptr;
};

const char* const kLimbTargets[4] = {"GuideTarget_0", "GuideTarget_1", "GuideTarget_2", "GuideTarget_3"};
}  // namespace

// Each dance over every way its ad can go: it always plays; an ad that was shown unlocks it
// whatever its result; without an ad (or an ad service) it plays locked, and stays locked.
TEST(PandaDances, TheUnlockTableOverEveryAdOutcome) {
    struct Case {
        const char* name;
        bool service, ready;
        ShowResult result;
        bool unlocked;
    } cases[] = {{"no service", false, false, ShowResult::Finished, false},
                 {"no ad ready", true, false, ShowResult::Finished, false},
                 {"Finished", true, true, ShowResult::Finished, true},
                 {"Skipped", true, true, ShowResult::Skipped, true},
                 {"Failed", true, true, ShowResult::Failed, true}};
    struct Dance {
        const char *key, *button, *state;
    } dances[] = {{"Dance1", "ButtonAction6", "dance1"}, {"Dance2", "ButtonAction7", "dance2"}};
    for (const Dance& d : dances)
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(d.key) + ", " + c.name);
            Panda panda;
            PlayerPrefs::SetInt("ShowDance2", 1);
            testing::ScriptedAdProvider* ads = nullptr;
            if (c.service) {
                ads = &panda.WithAds();
                ads->SetReady(AdType::Rewarded, c.ready);
                ads->result = c.result;
                panda.Reload();
            } else {
                panda.Reload();
            }
            panda.WaitUntilFree();
            std::string badge = std::string("UIReplace/UI Root/Panel_Main/") + d.button + "/Sprite";
            EXPECT_EQ(panda.home.game.Active(badge), c.ready);
            panda.home.game.Click(std::string("//") + d.button);
            EXPECT_EQ(ads ? ads->ShowCount(AdType::Rewarded) : 0, c.ready ? 1 : 0);
            EXPECT_EQ(PlayerPrefs::GetInt(d.key), c.unlocked ? 1 : 0);
            EXPECT_FALSE(panda.home.game.Active(badge));
            EXPECT_TRUE(panda.RunUntilState(d.state, 0.5)) << panda.State();
        }
}

TEST(PandaDances, TheFirstRevealsTheSecondAndTheSecondTheFightWithAGlowingCircle) {
    Panda panda;
    EXPECT_FALSE(panda.Active("ButtonAction7"));
    EXPECT_FALSE(panda.Active("ButtonAction8"));
    engine::Mixer().ClearRecord();
    panda.home.game.Click("//ButtonAction6");  // ignored while the panda enters, but it clicks
    EXPECT_EQ(PlayerPrefs::GetInt("ShowDance2"), 0);
    EXPECT_EQ(HomeGame::Played("Click"), 1);
    panda.WaitUntilFree();
    engine::Mixer().ClearRecord();
    panda.home.game.Click("//ButtonAction6");
    EXPECT_EQ(HomeGame::Played("PandaDance1"), 1);
    EXPECT_EQ(HomeGame::Played("Click"), 1);
    EXPECT_TRUE(panda.Active("ButtonAction7"));
    EXPECT_EQ(PlayerPrefs::GetInt("ShowDance2"), 1);
    EXPECT_FALSE(panda.Active("ButtonAction8"));
    panda.home.game.Click("//ButtonAction6");  // not again while it plays
    EXPECT_EQ(HomeGame::Played("PandaDance1"), 1);
    EXPECT_EQ(HomeGame::Played("Click"), 2);

    panda.WaitUntilFree();
    panda.home.game.Click("//ButtonAction7");
    EXPECT_EQ(HomeGame::Played("PandaDance2"), 1);
    EXPECT_EQ(HomeGame::Played("Click"), 3);
    EXPECT_EQ(PlayerPrefs::GetInt("ShowFight"), 1);
    EXPECT_TRUE(panda.Active("ButtonAction8"));
    EXPECT_TRUE(panda.Active("BGCircle"));
    EXPECT_TRUE(panda.home.game.Find("//ButtonFight")->GetComponent<engine::Animator>()->enabled());
    panda.home.game.RunSeconds(2.9);
    EXPECT_TRUE(panda.Active("BGCircle"));
    panda.home.game.RunSeconds(0.2);
    EXPECT_FALSE(panda.Active("BGCircle"));

    panda.Reload();  // the reveals last; the glow was for the first time only
    EXPECT_TRUE(panda.Active("ButtonAction7"));
    EXPECT_TRUE(panda.Active("ButtonAction8"));
    EXPECT_FALSE(panda.Active("BGCircle"));
}

// After the tutorial the fight button fights; while the panda enters it does nothing (neither the
// fight nor the tutorial), and while it fights a press does not start the fight again.
TEST(PandaFight, AfterTheTutorialTheFightButtonFightsButNotWhileEnteringOrFighting) {
    Panda panda;
    PlayerPrefs::SetInt("ShowFight", 1);
    for (int guideDone : {0, 1}) {
        SCOPED_TRACE(guideDone ? "tutorial done" : "tutorial not done");
        PlayerPrefs::SetInt("GuideDrag", guideDone);
        panda.Reload();
        engine::Mixer().ClearRecord();
        panda.home.game.Click("//ButtonFight");  // the panda is still entering
        panda.home.game.RunFrames(30);
        EXPECT_EQ(HomeGame::Played("PandaFight"), 0);
        EXPECT_EQ(HomeGame::Played("Click"), 1);
        EXPECT_FALSE(panda.control->IsGuide);
        EXPECT_TRUE(panda.Active("Panel_Main"));
    }
    panda.WaitUntilFree();
    engine::Mixer().ClearRecord();
    panda.home.game.Click("//ButtonFight");
    EXPECT_TRUE(panda.RunUntilState("fight", 0.5));
    EXPECT_EQ(HomeGame::Played("PandaFight"), 1);
    EXPECT_FALSE(panda.control->IsGuide);
    EXPECT_TRUE(panda.Active("Panel_Main"));
    panda.home.game.RunFrames(10);
    panda.home.game.Click("//ButtonFight");  // while it fights
    panda.home.game.RunFrames(2);
    EXPECT_EQ(HomeGame::Played("PandaFight"), 1);
    EXPECT_EQ(panda.State(), "fight");
    EXPECT_EQ(HomeGame::Played("Click"), 2);
}

// The whole tutorial as a child plays it: the fight button starts it, the hand shows each limb in
// turn, a wrong limb does nothing, each right one is dragged, let go, and the panda gets up, walks
// back and answers; the last stores that the tutorial is done.
TEST(PandaTutorial, EachLimbDraggedInTurnFinishesIt) {
    Panda panda;
    panda.StartTutorial();
    ASSERT_TRUE(panda.control->IsGuide);
    EXPECT_EQ(panda.Repeat(), AnimalsStates::Stop);
    EXPECT_TRUE(panda.character->isMove);
    EXPECT_FALSE(panda.Active("Panel_Main"));
    EXPECT_TRUE(panda.Active("Hand"));
    EXPECT_EQ(panda.Tip(), PandaHome::Tips[0]);
    EXPECT_EQ(HomeGame::Played("PandaTip0"), 1);  // and spoken

    bool walkedBack = false;
    const char* answers[4] = {"PandaLeftHand", "PandaRightHand", "PandaLeftFoot", "PandaRightFoot"};
    const char* reactions[4] = {"dragLeftHand", "dragRightHand", "dragLeftFeet", "dragRightFeet"};
    for (int step = 0; step < 4; ++step) {
        SCOPED_TRACE("step " + std::to_string(step));
        panda.home.game.RunFrames(1);
        // The hand points at the step's limb.
        Vector2 limb = panda.ScreenOf(kLimbTargets[step]);
        auto* hand = panda.home.game.Find("//Hand")->GetComponent<engine::ui::Widget>();
        engine::Rect r = hand->ScreenRect();
        Vector2 handAt{r.x + hand->pivot.x * r.width, r.y + hand->pivot.y * r.height};  // the fingertip
        EXPECT_LT(Vector2::Distance(handAt, limb), 8) << handAt.x << "," << handAt.y;

        // The other hand or foot is not this step's: nothing happens.
        panda.Drag(step ^ 1);
        EXPECT_FALSE(panda.control->MoveToStand);
        EXPECT_FLOAT_EQ(panda.doll->mappingWeight(), 0);
        EXPECT_TRUE(panda.Active("Hand"));

        // The right one: held, the body goes limp and the drag joint holds it hard.
        Vector2 end = panda.Hold(step, {120, 90});
        auto* held = panda.home.game.Find("//" + std::string(DragPlayer::LimbNames[step]))->GetComponent<engine::Rigidbody>();
        EXPECT_FLOAT_EQ(panda.doll->mappingWeight(), 1);
        EXPECT_EQ(held->solverIterations, DragPlayer::kSolverHeld);
        EXPECT_FALSE(panda.Active("Hand"));
        engine::Mixer().ClearRecord();
        panda.Do("release " + Panda::Xy(end));
        EXPECT_EQ(held->solverIterations, DragPlayer::kSolverFree);
        panda.home.game.RunSeconds(1.05);  // it gets up after a second where it fell, and walks back
        EXPECT_FLOAT_EQ(panda.doll->mappingWeight(), 0);
        float away = engine::Vector3::Distance(panda.character->transform().position(), HomeGame::IdleSpot());
        if (panda.control->MoveToStand && away > 0.3f) walkedBack = true;
        ASSERT_TRUE(panda.RunUntilState(reactions[step], 6));
        EXPECT_LT(engine::Vector3::Distance(panda.character->transform().position(), HomeGame::IdleSpot()), 0.1f);
        if (step == 2) {  // the left foot's answer waits for the kick
            EXPECT_EQ(HomeGame::Played(answers[step]), 0);
            panda.home.game.RunSeconds(0.52);
        }
        EXPECT_EQ(HomeGame::Played(answers[step]), 1);
        if (step < 3) {
            ASSERT_TRUE(panda.RunUntilStep(step + 1));
            EXPECT_EQ(panda.Tip(), PandaHome::Tips[step + 1]);
            EXPECT_EQ(HomeGame::Played("PandaTip" + std::to_string(step + 1)), 1);
            EXPECT_EQ(PlayerPrefs::GetInt("GuideDrag"), 0);
        }
    }
    EXPECT_TRUE(walkedBack);
    for (int i = 0; i < 300 && panda.control->IsGuide; ++i) panda.home.game.RunFrames(1);
    EXPECT_FALSE(panda.control->IsGuide);
    EXPECT_EQ(PlayerPrefs::GetInt("GuideDrag"), 1);
    EXPECT_EQ(panda.Repeat(), AnimalsStates::Idle);
    EXPECT_FALSE(panda.character->isMove);
    EXPECT_TRUE(panda.Active("Panel_Main"));
    EXPECT_FALSE(panda.Active("Hand"));
}

TEST(PandaTutorial, LeftHalfWayItStartsAgainAtTheFirstLimb) {
    Panda panda;
    panda.StartTutorial();
    panda.Drag(0);
    ASSERT_TRUE(panda.RunUntilStep(1));
    panda.Reload();  // the child left the home and came back
    panda.WaitUntilFree();
    EXPECT_EQ(PlayerPrefs::GetInt("GuideDrag"), 0);
    panda.home.game.Click("//ButtonFight");
    EXPECT_TRUE(panda.control->IsGuide);
    EXPECT_EQ(panda.control->GuideStep, 0);
    EXPECT_EQ(panda.Tip(), PandaHome::Tips[0]);
}

// A held limb stays in the garden: lifting it high pushes it back instead of up, and pulling it
// down stops it above the ground.
TEST(PandaTutorial, AHeldLimbStaysInsideTheGarden) {
    Panda panda;
    PlayerPrefs::SetInt("GuideDrag", 1);
    panda.Reload();
    panda.WaitUntilFree();
    auto* drag = panda.character->gameObject().GetComponent<DragPlayer>();
    GameObject* handle = drag->MoveTarget.get();
    Vector2 limb = panda.Hold(0, {-1400, 700}, 240);
    engine::Vector3 at = handle->transform().position();
    EXPECT_TRUE(drag->grabbed);
    EXPECT_GE(at.x, drag->MinX);
    EXPECT_LE(at.z, drag->MaxZ);
    EXPECT_LT(at.y, 2.8f);          // held near the lifting height
    EXPECT_GT(at.z, 0.3f);          // and pushed back into the garden
    panda.Do("release " + Panda::Xy(limb));
    panda.home.game.RunSeconds(1.1);
    EXPECT_FALSE(drag->grabbed);
    EXPECT_FALSE(panda.character->isMove);  // back to the character's own touches

    limb = panda.Hold(2, {0, -480}, 120);
    EXPECT_TRUE(drag->grabbed);
    EXPECT_GT(handle->transform().position().y, 0.0f);
    panda.Do("release " + Panda::Xy(limb));
}

// Short lists of targets and tips are never read past their end: the step shows an empty tip
// and the hand stays where it was, with a warning.
TEST(PandaTutorial, ShortTargetAndTipListsAreNotReadPastTheirEnd) {
    Panda panda;
    panda.StartTutorial();
    panda.control->Targets.resize(1);
    panda.control->GuideTips.resize(1);
    panda.Drag(0);
    ASSERT_TRUE(panda.RunUntilStep(1));
    panda.home.game.RunFrames(3);
    EXPECT_EQ(panda.Tip(), "");
    EXPECT_TRUE(engine::Log::Contains("no tip for tutorial step 1"));
    EXPECT_TRUE(engine::Log::Contains("no target for tutorial step 1"));
    EXPECT_TRUE(panda.Active("Hand"));
}

TEST(PandaDances, AnAdThatEndsAfterTheHomeWasLeftUnlocksNothing) {
    Panda panda;
    auto& ads = panda.WithAds();
    ads.SetReady(AdType::Rewarded, true);
    ads.answerAtOnce = false;
    panda.Reload();
    panda.WaitUntilFree();
    panda.home.game.Click("//ButtonAction6");
    ASSERT_EQ(ads.ShowCount(AdType::Rewarded), 1);
    engine::SceneManager::LoadScene("Games");
    panda.home.game.RunFrames(2);
    ads.FinishPending(ShowResult::Finished);
    panda.home.game.RunFrames(2);
    EXPECT_EQ(PlayerPrefs::GetInt("Dance1"), 0);
    EXPECT_EQ(PlayerPrefs::GetInt("ShowDance2"), 0);
}

// A press becomes a grab only once it has lasted 0.05 s and moved more than 1/96 of the screen's
// width (13.3 pixels on a 1280-wide screen); a press while the panda walks back grabs nothing.
TEST(PandaDrag, AGrabNeedsAFiftiethOfASecondAndAMoveAndNoneWhileWalkingBack) {
    struct Row {
        float moved;   // pixels, in the press's second frame
        int frames;    // frames held still after that
        bool grabbed;  // by then
    };
    const Row rows[] = {
        {20, 0, false},   // far enough, but two frames only (0.033 s)
        {20, 2, true},    // four frames: past 0.05 s
        {12, 40, false},  // held long, but not moved far enough
        {14, 2, true},    // just past 1/96 of the width
    };
    Panda panda;
    PlayerPrefs::SetInt("GuideDrag", 1);
    panda.Reload();
    panda.WaitUntilFree();
    auto* drag = panda.character->gameObject().GetComponent<DragPlayer>();
    ASSERT_EQ(engine::Screen::width(), 1280);
    for (const Row& row : rows) {
        SCOPED_TRACE(std::to_string(row.moved) + " px, " + std::to_string(row.frames) + " frames");
        const Vector2 p = panda.LimbPoint(0);
        panda.Do("press " + Panda::Xy(p));
        const Vector2 to{p.x, p.y - row.moved};
        panda.Do("move " + Panda::Xy(to));
        for (int i = 0; i < row.frames; ++i) panda.home.game.RunFrames(1);
        EXPECT_EQ(drag->grabbed, row.grabbed);
        panda.Do("release " + Panda::Xy(to));
        panda.home.game.RunSeconds(1.5);  // it falls, gets up and stands again
        panda.WaitUntilFree();
    }

    // While the panda walks back to its spot (as after a tutorial drag) a press grabs nothing; the
    // same press grabs once it stands again.
    for (bool walking : {true, false}) {
        SCOPED_TRACE(walking ? "walking back" : "standing");
        panda.control->MoveToStand = walking;
        const Vector2 limb = panda.Hold(0, {60, 60}, 10);
        EXPECT_EQ(drag->grabbed, !walking);
        panda.Do("release " + Panda::Xy(limb));
        panda.home.game.RunSeconds(1.5);
        panda.WaitUntilFree();
    }
}
