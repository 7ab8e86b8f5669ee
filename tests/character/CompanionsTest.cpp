// The character's companions: effects on ParticleSet, sounds on a timer, the music
// that follows the time scale, head sounds, mouth shapes, spring bones, and a
// character set up with parts missing.
#include <gtest/gtest.h>

#include <memory>

#include "character/AnimationEvent.h"
#include "character/ItemParticle.h"
#include "character/LipSyncController.h"
#include "character/PlayMusic.h"
#include "character/PlayerSoundControl.h"
#include "character/audioTimer.h"
#include "engine/audio/AudioClip.h"
#include "engine/physics/DynamicBone.h"
#include "engine/audio/MicrophoneFeed.h"
#include "engine/core/Runtime.h"
#include "engine/core/Time.h"
#include "tests/character/HomeGame.h"

using AnimalsStates = RepeatStateMachine::AnimalsStates;
using engine::GameObject;
using testing::HomeGame;

namespace {
class Companions : public ::testing::Test {
protected:
    void SetUp() override { engine::Runtime::Start({}); }
    void TearDown() override { engine::Runtime::Shutdown(); }
    static void Frames(int n) {
        for (int i = 0; i < n; ++i) engine::Runtime::Get().Step(1.0 / 60);
    }
    static std::shared_ptr<engine::AudioClip> Clip(const char* name, float seconds = 1) {
        return engine::AudioClip::Create(name, int(seconds * 8000), 1, 8000);
    }
};
}  // namespace

TEST_F(Companions, TheEffectFollowsParticleSetOnlyForOneAndZero) {
    HomeGame home;
    home.WaitUntilFree();
    GameObject* sparkles = GameObject::FindAny("Sparkles");
    ASSERT_FALSE(sparkles->activeSelf());
    home.character->StartOtherAction(1);
    EXPECT_TRUE(sparkles->activeSelf());
    home.character->StartOtherAction(7);
    EXPECT_TRUE(sparkles->activeSelf());
    home.TapPart("Belly");  // every touch raises ParticleSet(0)
    EXPECT_FALSE(sparkles->activeSelf());

    auto* item = GameObject::FindObjectOfType<ItemParticle>();
    engine::Destroy(&item->gameObject());
    home.game.RunFrames(1);
    home.character->StartOtherAction(1);  // no longer listening
    EXPECT_FALSE(sparkles->activeSelf());
}

TEST_F(Companions, ATimedSoundIsCancelledWhenItsObjectIsHiddenFirst) {
    engine::BuildScope* scope = new engine::BuildScope;
    auto& g = GameObject::Create("Bell");
    auto& source = g.AddComponent<engine::AudioSource>();
    source.clip = Clip("Bell");
    auto& timer = g.AddComponent<audioTimer>();
    timer.AudioFile = &source;
    timer.StartTime = 1;
    g.SetActive(false);
    delete scope;

    g.SetActive(true);
    Frames(30);
    g.SetActive(false);
    Frames(60);
    g.SetActive(true);
    Frames(50);
    EXPECT_FALSE(source.isPlaying());  // 0.83 s since it was shown again
    Frames(12);
    EXPECT_TRUE(source.isPlaying());
    EXPECT_EQ(HomeGame::Played("Bell"), 1);
}

TEST_F(Companions, TheMusicFollowsTheTimeScale) {
    auto& g = GameObject::Create("Music");
    auto& source = g.AddComponent<engine::AudioSource>();
    g.AddComponent<PlayMusic>().BackgroundMusic = Clip("Tune", 2);
    Frames(1);
    EXPECT_TRUE(source.isPlaying());
    EXPECT_TRUE(source.loop);
    engine::Time::SetTimeScale(0);
    Frames(1);
    EXPECT_EQ(source.pitch, 0.f);
    engine::Time::SetTimeScale(0.5f);
    Frames(1);
    EXPECT_EQ(source.pitch, 0.5f);
}

TEST_F(Companions, AnimationEventsSetTriggersAndBools) {
    auto controller = std::make_shared<engine::AnimatorController>();
    controller->Trigger("Wave").Bool("Happy");
    controller->State("idle");
    auto& g = GameObject::Create("Puppet");
    auto& animator = g.AddComponent<engine::Animator>();
    animator.controller = controller;
    animator.Rebind();
    g.AddComponent<AnimationEvent>();
    EXPECT_TRUE(g.SendMessage("EventCallTrigger", "Wave"));
    EXPECT_TRUE(g.SendMessage("EventCallBool", "Happy"));
    EXPECT_TRUE(animator.IsTriggerSet("Wave"));
    EXPECT_TRUE(animator.GetBool("Happy"));
}

// Only the cat's head sound interrupts voice repeat; the others keep quiet while the dizzy sound plays.
TEST_F(Companions, HeadSoundsByCharacter) {
    HomeGame fox("fox");
    fox.WaitUntilFree();
    auto* sounds = fox.character->gameObject().GetComponent<PlayerSoundControl>();
    sounds->HeadStarSound();
    engine::Mixer().ClearRecord();
    sounds->HeadSound("1");
    EXPECT_EQ(HomeGame::Played("TouchHead"), 0);
    fox.character->AudioSet->Stop();
    fox.game.RunFrames(2);
    ASSERT_TRUE(fox.RepeatIs(AnimalsStates::Idle));
    sounds->HeadSound("1");
    EXPECT_EQ(HomeGame::Played("TouchHead"), 1);
    EXPECT_TRUE(fox.RepeatIs(AnimalsStates::Idle));  // the fox does not interrupt voice repeat

    HomeGame cat;
    cat.WaitUntilFree();
    cat.character->gameObject().GetComponent<PlayerSoundControl>()->HeadSound("1");
    EXPECT_TRUE(cat.RepeatIs(AnimalsStates::PlayAction));
    sounds = cat.character->gameObject().GetComponent<PlayerSoundControl>();
    engine::Mixer().ClearRecord();
    sounds->ClickHeadSound();  // over whatever the voice says
    auto record = engine::Mixer().Record();
    ASSERT_EQ(record.size(), 1u);
    EXPECT_TRUE(record[0].oneShot);
    EXPECT_TRUE(cat.character->AudioSet->isPlaying());
}

TEST_F(Companions, MouthShapesShareWhatIsLeftAndNeverPassAHundred) {
    auto& face = engine::CreatePrimitive("Face", engine::PrimitiveType::Box);
    auto& lips = GameObject::Create("Lips").AddComponent<LipSyncController>();
    lips.targetName = "Face";
    engine::Weak<GameObject>* nodes[5] = {&lips.nodeA, &lips.nodeE, &lips.nodeI, &lips.nodeO, &lips.nodeU};
    GameObject* points[5];
    for (int i = 0; i < 5; ++i) *nodes[i] = points[i] = &GameObject::Create("node");
    // z 0 -> weight 0, z 1 -> weight 1, and beyond: -0.5 at z -1, 2 at z 2 (kept within 0..1).
    lips.weightCurve = engine::AnimationCurve{{-1, -0.5f}, {0, 0}, {1, 1}, {2, 2}};
    Frames(1);
    ASSERT_TRUE(lips.target);
    auto weights = [&] {
        std::vector<float> w;
        for (const char* s : {"6", "7", "8", "9", "10"}) w.push_back(face.GetBlendShapeWeight(s));
        return w;
    };
    struct Case {
        float a, e, i, o, u;
        std::vector<float> shapes;  // 6 (A), 7 (I), 8 (U), 9 (E), 10 (O)
    };
    const Case cases[] = {
        {0.5f, 0.5f, 0.5f, 0.5f, 0.5f, {50, 25, 12.5f, 6.25f, 3.125f}},
        {1, 1, 1, 1, 1, {100, 0, 0, 0, 0}},
        {0, 0.2f, 0, 1, 0, {0, 0, 0, 20, 80}},
        {2, 0, 0, 0, 0, {100, 0, 0, 0, 0}},    // above the curve's range
        {-1, -1, 0.5f, -1, -1, {0, 50, 0, 0, 0}},  // below it
    };
    for (const Case& c : cases) {
        float z[5] = {c.a, c.e, c.i, c.o, c.u};
        for (int k = 0; k < 5; ++k) points[k]->transform().localPosition.z = z[k];
        Frames(1);
        std::vector<float> w = weights();
        float sum = 0;
        for (size_t k = 0; k < 5; ++k) {
            EXPECT_NEAR(w[k], c.shapes[k], 1e-3f) << "shape " << k + 6;
            EXPECT_GE(w[k], 0.f);
            sum += w[k];
        }
        EXPECT_LE(sum, 100.001f);
    }
}

TEST_F(Companions, SpringBonesSwayAndRestWhenSwitchedOff) {
    auto& body = GameObject::Create("Body");
    auto& hair = GameObject::Create("Hair", &body.transform());
    auto& bone = hair.AddComponent<engine::DynamicBone>();
    Frames(5);
    EXPECT_NEAR(bone.transform().localRotation.w, 1, 1e-4f);  // at rest
    body.transform().localPosition = {1, 0, 0};               // a quick move sideways
    Frames(3);
    float swayed = std::fabs(hair.transform().localRotation.z);
    EXPECT_GT(swayed, 0.01f);  // the tip lags behind
    bone.SetEnabled(false);
    EXPECT_NEAR(hair.transform().localRotation.w, 1, 1e-6f);
    Frames(120);
    bone.SetEnabled(true);
    Frames(240);
    EXPECT_NEAR(hair.transform().localRotation.w, 1, 1e-3f);  // settled again
}

// A character whose voice-repeat machine has no source and no character yet when
// the character wakes and writes its first state: each handler skips what is absent.
TEST_F(Companions, ACharacterWithPartsMissingStillWorks) {
    PlayerAniController* character;
    RepeatStateMachine* repeat;
    {
        engine::BuildScope scope;
        auto& g = GameObject::Create("Bare");
        character = &g.AddComponent<PlayerAniController>();  // wakes first, no animator, no voice
        repeat = &g.AddComponent<RepeatStateMachine>();
        character->TouchActions = {nullptr};
    }
    EXPECT_EQ(repeat->currentState(), AnimalsStates::PlayAction);
    Frames(1);  // both start: the machine finds the character, there is no source
    EXPECT_EQ(repeat->PlayerAni.get(), character);
    Frames(1);
    EXPECT_EQ(repeat->currentState(), AnimalsStates::Idle);  // free: no voice and no animator
    character->ClickPartsAni(2);
    character->ClickAniButton("3");
    character->PlayAudio(nullptr, true, false);
    EXPECT_EQ(repeat->currentState(), AnimalsStates::PlayAction);
    engine::MicrophoneFeed::QueueTone(2500, 0.5, 1);
    engine::MicrophoneFeed::QueueSilence(2);
    for (int i = 0; i < 240 && repeat->currentState() != AnimalsStates::Speak; ++i) Frames(1);
    EXPECT_EQ(repeat->currentState(), AnimalsStates::Speak);
    Frames(1);  // nothing to play it on: back to listening
    EXPECT_EQ(repeat->currentState(), AnimalsStates::Idle);
}
