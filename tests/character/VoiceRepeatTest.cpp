// Voice repeat fed through the headless microphone: when the character listens,
// how long it records, what it plays back, and when it steps aside.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "character/RepeatStateMachine.h"
#include "engine/audio/Audio.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/MicrophoneFeed.h"
#include "engine/core/Runtime.h"
#include "tests/character/HomeGame.h"

using AnimalsStates = RepeatStateMachine::AnimalsStates;
using engine::MicrophoneFeed;

namespace {
// A tone whose every 256-sample window peaks at exactly its amplitude (a quarter
// of the microphone's rate), so that a steady sound reads as steady.
constexpr double kTone = 2500;

// The machine alone on an object with its audio source, without a character.
class VoiceRepeat : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Runtime::Start({});
        engine::BuildScope scope;
        auto& g = engine::GameObject::Create("Voice");
        source = &g.AddComponent<engine::AudioSource>();
        source->pitch = 1.6f;
        repeat = &g.AddComponent<RepeatStateMachine>();
    }
    void TearDown() override { engine::Runtime::Shutdown(); }

    void Frames(int n, double frame = 1.0 / 60) {
        for (int i = 0; i < n; ++i) engine::Runtime::Get().Step(frame);
    }
    void Seconds(double s) { Frames(int(std::lround(s * 60))); }
    bool Is(AnimalsStates s) const { return repeat->currentState() == s; }
    // Runs frame by frame until the machine is in `s`; the seconds it took, or -1.
    double Until(AnimalsStates s, double limit) {
        for (int i = 0; i <= int(limit * 60); ++i) {
            if (Is(s)) return i / 60.0;
            Frames(1);
        }
        return -1;
    }
    // The peak of the newest 256 samples the microphone wrote.
    float NewestPeak() const {
        const auto& clip = repeat->buffer();
        int p = engine::Microphone::GetPosition("");
        if (!clip || p < 256) return 0;
        float window[256];
        clip->GetData(window, 256, p - 256);
        float peak = 0;
        for (float v : window) peak = std::max(peak, std::fabs(v));
        return peak;
    }

    engine::AudioSource* source = nullptr;
    RepeatStateMachine* repeat = nullptr;
};
}  // namespace

TEST_F(VoiceRepeat, AQuietRoomBringsTheThresholdBackAndAClapStartsListeningAtOnce) {
    repeat->SetCurrentState(AnimalsStates::Idle);
    MicrophoneFeed::QueueTone(kTone, 0.2, 3);  // a loud stretch raises the threshold
    MicrophoneFeed::QueueSilence(30);
    ASSERT_GE(Until(AnimalsStates::Listen, 1), 0);
    ASSERT_GE(Until(AnimalsStates::Idle, 10), 0);  // recorded, played back, listening again
    EXPECT_GT(repeat->_RecCurrent, 0.1f);
    Seconds(2.7);  // five quiet half-second slots (each frame that closes a slot adds no time)
    EXPECT_FLOAT_EQ(repeat->_RecCurrent, 0.04f);

    MicrophoneFeed::Reset();
    MicrophoneFeed::QueueSilence(0.3);
    MicrophoneFeed::QueueTone(kTone, 0.3, 0.1);
    for (int i = 0; i < 60 && !Is(AnimalsStates::Listen); ++i) {
        Frames(1);
        if (NewestPeak() > 0.25f) {
            EXPECT_TRUE(Is(AnimalsStates::Listen)) << "the clap was heard in frame " << i;
        }
    }
    EXPECT_TRUE(Is(AnimalsStates::Listen));
}

TEST_F(VoiceRepeat, APauseShorterThanTheSilenceLimitKeepsTheRecordingGoing) {
    repeat->SetCurrentState(AnimalsStates::Idle);
    MicrophoneFeed::QueueTone(kTone, 0.3, 1.0);
    MicrophoneFeed::QueueSilence(0.6);
    MicrophoneFeed::QueueTone(kTone, 0.3, 1.0);
    MicrophoneFeed::QueueSilence(3);
    ASSERT_GE(Until(AnimalsStates::Listen, 0.5), 0);
    double listened = Until(AnimalsStates::Speak, 5);
    // Both sounds and the pause, then the 0.8 s of silence that ends it.
    EXPECT_NEAR(listened, 1.0 + 0.6 + 1.0 + 0.8, 0.1);
    EXPECT_NEAR(repeat->_Had_Rec_Secs, 0.5 + listened, 0.05);  // with the half second of lead-in
    EXPECT_TRUE(source->isPlaying());
    EXPECT_FLOAT_EQ(source->pitch, 1.6f);
    // Played back to 0.27 s before its end (at 1.6 x the speed), then listening again.
    double played = Until(AnimalsStates::Idle, 5);
    EXPECT_NEAR(played, (repeat->_Had_Rec_Secs - 0.8 / 3) / 1.6, 0.1);
}

TEST_F(VoiceRepeat, SpeakingWithoutPauseEndsTheRecordingAtFourteenPointFourSeconds) {
    repeat->SetCurrentState(AnimalsStates::Idle);
    MicrophoneFeed::QueueTone(kTone, 0.3, 20);
    ASSERT_GE(Until(AnimalsStates::Listen, 0.5), 0);
    double listened = Until(AnimalsStates::Speak, 16);
    EXPECT_NEAR(listened, 13.9, 0.05);
    EXPECT_GE(repeat->_Had_Rec_Secs, 14.4f);
    EXPECT_LT(repeat->_Had_Rec_Secs, 14.4f + 1.f / 60 + 1e-4f);
}

TEST_F(VoiceRepeat, ARecordingOverTheBuffersEndPlaysBackInOrder) {
    repeat->SetCurrentState(AnimalsStates::Idle);
    Frames(1);  // the buffer starts
    MicrophoneFeed::QueueSilence(14.5);
    MicrophoneFeed::QueueTone(kTone, 0.3, 1.0);
    MicrophoneFeed::QueueSilence(3);
    ASSERT_GE(Until(AnimalsStates::Listen, 15), 0);
    EXPECT_GT(repeat->m_rec_start_pos, 140000);  // the lead-in lies near the buffer's end
    ASSERT_GE(Until(AnimalsStates::Speak, 3), 0);
    EXPECT_LT(repeat->m_rec_end_pos, 20000);     // and the end past its start

    // The clip now starts with the lead-in (quiet), then the whole tone without a gap, then quiet.
    const auto& clip = repeat->buffer();
    ASSERT_TRUE(clip);
    std::vector<float> head(30000);
    clip->GetData(head.data(), head.size(), 0);
    auto peak = [&](int from, int to) {
        float p = 0;
        for (int i = from; i < to; ++i) p = std::max(p, std::fabs(head[size_t(i)]));
        return p;
    };
    EXPECT_LT(peak(0, 4000), 0.01f);
    for (int at = 5600; at < 14400; at += 200) EXPECT_NEAR(peak(at, at + 200), 0.3f, 0.01f) << "at " << at;
    EXPECT_LT(peak(16500, 22000), 0.01f);
}

TEST_F(VoiceRepeat, WithoutAMicrophoneTheMachineStaysIdle) {
    MicrophoneFeed::SetAvailable(false);
    MicrophoneFeed::QueueTone(kTone, 0.5, 3);
    repeat->SetCurrentState(AnimalsStates::Idle);
    Seconds(3);
    EXPECT_TRUE(Is(AnimalsStates::Idle));
    EXPECT_EQ(repeat->_AvgVol, 0.f);
    EXPECT_FALSE(repeat->buffer());
}

TEST_F(VoiceRepeat, FewerThan101NewSamplesMeasureNothing) {
    repeat->SetCurrentState(AnimalsStates::Idle);
    MicrophoneFeed::QueueTone(kTone, 0.5, 1);
    Frames(2, 0.005);  // 50, then 100 samples since the buffer began
    EXPECT_LT(engine::Microphone::GetPosition(""), 101);
    EXPECT_TRUE(Is(AnimalsStates::Idle));
    EXPECT_EQ(repeat->_AvgVol, 0.f);
    Frames(1, 0.005);
    EXPECT_TRUE(Is(AnimalsStates::Listen));
}

TEST_F(VoiceRepeat, AfterStopTheMicrophoneRunsButNothingIsHeardUntilSwitchedOnAgain) {
    repeat->SetCurrentState(AnimalsStates::Stop);
    EXPECT_TRUE(engine::Microphone::IsRecording(""));
    MicrophoneFeed::QueueTone(kTone, 0.5, 3);
    Seconds(1);
    EXPECT_TRUE(Is(AnimalsStates::Stop));
    repeat->SetCurrentState(AnimalsStates::Idle);
    Frames(2);
    EXPECT_TRUE(Is(AnimalsStates::Listen));
}

TEST_F(VoiceRepeat, HandlersAreBoundOncePerState) {
    // Writing the current state again runs nothing; each state runs its entry once per change.
    repeat->SetCurrentState(AnimalsStates::Idle);
    auto buffer = repeat->buffer();
    repeat->SetCurrentState(AnimalsStates::Idle);
    EXPECT_EQ(repeat->buffer(), buffer);
    repeat->SetCurrentState(AnimalsStates::PlayAction);
    repeat->SetCurrentState(AnimalsStates::Idle);
    EXPECT_NE(repeat->buffer(), buffer);  // a new buffer for each time Idle is entered
}

namespace {
// The character as voice repeat sees it: free or busy, and two poses.
struct PosesOnly : VoiceRepeatCharacter {
    bool free = true;
    std::vector<std::string> poses;
    bool IsCanSpeak() const override { return free; }
    void SetListenState(bool on) override { poses.push_back(on ? "listen" : "-listen"); }
    void SetSpeakState(bool on) override { poses.push_back(on ? "speak" : "-speak"); }
};
}  // namespace

TEST_F(VoiceRepeat, TheCharacterGivenIsAskedWhetherItIsFreeAndTakesThePosesInTurn) {
    PosesOnly character;
    repeat->PlayerAni = &character;
    character.free = false;
    repeat->SetCurrentState(AnimalsStates::PlayAction);
    MicrophoneFeed::QueueTone(kTone, 0.3, 3);
    Frames(30);
    EXPECT_TRUE(Is(AnimalsStates::PlayAction));  // busy: it does not listen
    character.free = true;
    ASSERT_GE(Until(AnimalsStates::Listen, 0.5), 0);
    character.free = false;  // busy while listening: the recording is dropped
    Frames(1);
    EXPECT_TRUE(Is(AnimalsStates::PlayAction));
    EXPECT_EQ(character.poses, (std::vector<std::string>{"-speak", "-listen", "-listen", "-speak", "listen",
                                                         "-listen", "-speak", "-listen"}));

    MicrophoneFeed::Reset();
    MicrophoneFeed::QueueTone(kTone, 0.3, 0.5);
    MicrophoneFeed::QueueSilence(5);
    character.free = true;
    character.poses.clear();
    ASSERT_GE(Until(AnimalsStates::Speak, 3), 0);
    ASSERT_GE(Until(AnimalsStates::Idle, 3), 0);
    EXPECT_EQ(character.poses, (std::vector<std::string>{"-listen", "-speak", "listen", "-listen", "speak",
                                                         "-speak", "-listen", "-speak"}));
}

TEST_F(VoiceRepeat, ACharacterThatIsDestroyedIsNoLongerAsked) {
    PlayerAniController* character;
    {
        engine::BuildScope scope;
        auto& g = engine::GameObject::Create("Cat");
        auto& voice = g.AddComponent<engine::AudioSource>();
        voice.clip = engine::AudioClip::Create("Chatter", 80000, 1, 8000);
        voice.loop = true;
        character = &g.AddComponent<PlayerAniController>();
        character->AudioSet = &voice;
    }
    repeat->PlayerAni = character;
    Frames(1);
    character->AudioSet->Play();
    repeat->SetCurrentState(AnimalsStates::PlayAction);
    Frames(3);
    EXPECT_TRUE(Is(AnimalsStates::PlayAction));  // its voice is busy
    engine::Destroy(&character->gameObject());
    Frames(2);  // its memory is gone by now
    EXPECT_FALSE(repeat->PlayerAni);
    EXPECT_TRUE(Is(AnimalsStates::PlayAction));  // no character to come back for
}

// The child speaks to the cat: it listens, then says it back in its raised voice.
TEST(VoiceRepeatAtHome, TheCatListensThenRepeatsInARaisedVoice) {
    testing::HomeGame home;
    home.WaitUntilFree();
    engine::Mixer().ClearRecord();
    home.events.clear();
    MicrophoneFeed::QueueTone(kTone, 0.4, 1.2);
    MicrophoneFeed::QueueSilence(5);
    ASSERT_TRUE(home.RunUntilState("listen", 1));
    EXPECT_TRUE(home.animator->GetBool("Listen"));
    EXPECT_EQ(home.Count("ListenCall", 0), 1);

    ASSERT_TRUE(home.RunUntilState("talk", 3));
    EXPECT_TRUE(home.RepeatIs(AnimalsStates::Speak));
    EXPECT_EQ(home.Count("ListenCall", 1), 1);
    EXPECT_EQ(home.Count("ListenCall", 2), 1);
    auto record = engine::Mixer().Record();
    ASSERT_EQ(record.size(), 1u);
    EXPECT_EQ(record[0].clip, "Microphone");
    EXPECT_GT(record[0].pitch, 1.5f);

    // The mouth moves while it speaks, never beyond full.
    auto* mouth = engine::GameObject::FindAny("Mouth")->GetComponent<engine::MeshRenderer>();
    float most = 0;
    for (int i = 0; i < 40; ++i) {
        home.game.RunFrames(1);
        float sum = 0;
        for (const char* s : {"6", "7", "8", "9", "10"}) sum += mouth->GetBlendShapeWeight(s);
        EXPECT_LE(sum, 100.001f);
        most = std::max(most, sum);
    }
    EXPECT_GT(most, 10.f);

    ASSERT_TRUE(home.RunUntilState("idle", 3));
    home.game.RunFrames(2);
    EXPECT_TRUE(home.RepeatIs(AnimalsStates::Idle));
    EXPECT_EQ(home.Count("ListenCall", 3), 2);  // speaking ends, and listening again leaves both poses
}

TEST(VoiceRepeatAtHome, ATouchWhileListeningDiscardsTheRecording) {
    testing::HomeGame home;
    home.WaitUntilFree();
    auto firstBuffer = home.repeat->buffer();
    MicrophoneFeed::QueueTone(kTone, 0.4, 3);
    MicrophoneFeed::QueueSilence(10);
    ASSERT_TRUE(home.RunUntilState("listen", 1));
    engine::Mixer().ClearRecord();
    home.TapPart("Belly");
    EXPECT_TRUE(home.RepeatIs(AnimalsStates::PlayAction));
    EXPECT_TRUE(home.RunUntilState("touchBelly", 0.5));
    home.WaitUntilFree();
    for (const auto& r : engine::Mixer().Record()) EXPECT_NE(r.clip, "Microphone");  // nothing was played back
    EXPECT_NE(home.repeat->buffer(), firstBuffer);  // listening again into a fresh buffer
}
