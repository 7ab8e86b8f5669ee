// Audio sources on the simulated clock: what plays, for how long, and what stops it.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/Audio.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/core/Time.h"

namespace engine {
namespace {

// Length of one simulated step in seconds. 60 frames make a second of sound, and the frame counts
// in the tests rest on that.
constexpr double kFrame = 1.0 / 60;

// A clip of `seconds` at `frequency` Hz holding a quiet constant.
std::shared_ptr<AudioClip> Clip(const std::string& name, double seconds = 1.0, int frequency = 44100) {
    auto clip = AudioClip::Create(name, static_cast<int>(std::lround(seconds * frequency)), 1, frequency);
    std::vector<float> data(static_cast<std::size_t>(clip->samples()), 0.25f);
    clip->SetData(data.data(), data.size(), 0);
    return clip;
}

// Music that follows the game's time scale, as a music player does.
class FollowTimeScale : public Component {
    ENGINE_TYPE(FollowTimeScale)
public:
    AudioSource* source = nullptr;
    // Sets the pitch anew on each update, so a changed time scale is heard only after the next
    // frame. The source has to be assigned before the first update, as it is used without a check.
    void Update() override { source->pitch = Time::timeScale(); }
};

class AudioSourceTest : public ::testing::Test {
protected:
    void SetUp() override { Runtime::Start({}); }
    void TearDown() override {
        // The time scale is global and one test leaves it at 0.5, so it is put back to keep it out
        // of the next test.
        Time::SetTimeScale(1);
        Runtime::Shutdown();
    }

    AudioSource& Source(const std::string& name = "Speaker") {
        GameObject& g = GameObject::Create(name);
        return g.AddComponent<AudioSource>();
    }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) Runtime::Get().Step(kFrame);
    }
};

// One row of the table for a one-second clip. The end comes at 60 / pitch frames, 40 at pitch 1.5,
// and after 30 frames the clip stands at 0.5 * pitch seconds.
struct PlayCase {
    const char* name;
    bool oneShot;
    bool loop;
    float pitch;
    int lastPlayingFrame;  // frames after the start at which it still plays
    int endFrame;          // frames after the start at which it has stopped; 0: never (looping)
    float timeAfter30;     // the main clip's position after 30 frames
};

// Takes the parameter through WithParamInterface because the fixture already derives from
// ::testing::Test, and TestWithParam would bring in that base a second time.
class AudioSourcePlays : public AudioSourceTest, public ::testing::WithParamInterface<PlayCase> {};

TEST_P(AudioSourcePlays, ForTheClipsLengthOverItsPitchAndIsRecorded) {
    const PlayCase& c = GetParam();
    AudioSource& source = Source();
    source.pitch = c.pitch;
    source.volume = 0.8f;
    source.loop = c.loop;
    Frames(12);  // the sound starts 0.2 s into the run
    if (c.oneShot) {
        // The scale multiplies the source's volume, 0.5 * 0.8, which is the 0.4 expected in the
        // record.
        source.PlayOneShot(Clip("Boing"), 0.5f);
    } else {
        source.clip = Clip("Boing");
        source.Play();
    }
    EXPECT_TRUE(source.isPlaying());

    Frames(30);
    // time() follows the main clip and not the one-shots, so there is nothing to compare for those
    // rows.
    if (!c.oneShot) {
        EXPECT_NEAR(source.time(), c.timeAfter30, 1e-4);
    }
    // 30 frames have already run, so a row's lastPlayingFrame must not be below 30. The smallest
    // in the table is 39.
    Frames(c.lastPlayingFrame - 30);
    EXPECT_TRUE(source.isPlaying()) << "after " << c.lastPlayingFrame << " frames";
    if (c.endFrame) {
        Frames(c.endFrame - c.lastPlayingFrame);
        EXPECT_FALSE(source.isPlaying()) << "after " << c.endFrame << " frames";
        EXPECT_EQ(Mixer().PlayingCount(), 0);
        EXPECT_EQ(source.time(), 0.0f);
    }

    auto record = Mixer().Record();
    // A loop runs for 150 frames here, two and a half rounds at pitch 1, and coming round again
    // must not count as another start.
    ASSERT_EQ(record.size(), 1u);
    EXPECT_EQ(record[0].clip, "Boing");
    // 12 frames of 1/60 s. Starting late shows that the stamp comes from the mixer's clock, which
    // a start at 0 would leave open.
    EXPECT_DOUBLE_EQ(record[0].time, 0.2);
    EXPECT_FLOAT_EQ(record[0].pitch, c.pitch);
    EXPECT_FLOAT_EQ(record[0].volume, c.oneShot ? 0.4f : 0.8f);
    EXPECT_EQ(record[0].oneShot, c.oneShot);
    EXPECT_EQ(record[0].loop, c.loop && !c.oneShot);
}

INSTANTIATE_TEST_SUITE_P(
    OneSecondClip, AudioSourcePlays,
    ::testing::Values(PlayCase{"OneShot", true, false, 1.0f, 59, 60, 0},
                      PlayCase{"OneShotFaster", true, false, 1.5f, 39, 40, 0},
                      // a one-shot never loops, whatever the source says
                      PlayCase{"OneShotOnALoopingSource", true, true, 1.0f, 59, 60, 0},
                      PlayCase{"Clip", false, false, 1.0f, 59, 60, 0.5f},
                      PlayCase{"ClipFaster", false, false, 1.5f, 39, 40, 0.75f},
                      PlayCase{"Loop", false, true, 1.0f, 150, 0, 0.5f},
                      PlayCase{"LoopFaster", false, true, 1.5f, 150, 0, 0.75f}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(AudioSourceTest, LoopingClipWrapsToItsStart) {
    AudioSource& source = Source();
    source.clip = Clip("Dance", 1.0);
    source.loop = true;
    source.pitch = 1.5f;
    source.Play();
    Frames(60);  // 1.5 s of the clip in one second
    EXPECT_NEAR(source.time(), 0.5f, 1e-4);
    // 1.5 s into a one-second clip is 0.5 s after the wrap, and half of 44100 frames is 22050.
    EXPECT_EQ(source.timeSamples(), 22050);
    EXPECT_TRUE(source.isPlaying());
}

TEST_F(AudioSourceTest, StopEndsTheClipAndItsOneShotsAndRewinds) {
    AudioSource& source = Source();
    source.clip = Clip("Music", 4.0);
    source.Play();
    source.PlayOneShot(Clip("Pop"));
    Frames(30);
    // The source's own clip and its one-shot are separate voices and sound together.
    ASSERT_EQ(Mixer().PlayingCount(), 2);

    source.Stop();
    EXPECT_FALSE(source.isPlaying());
    EXPECT_EQ(Mixer().PlayingCount(), 0);
    EXPECT_EQ(source.time(), 0.0f);
    // Both clips are still within their length here, so if an update brought one back, a further
    // start would show in the record.
    Frames(30);
    EXPECT_EQ(Mixer().Record().size(), 2u);  // nothing started again
}

TEST_F(AudioSourceTest, TimeSetWhileStoppedIsWherePlayStarts) {
    AudioSource& source = Source();
    // The rate of 10000 Hz turns seconds into round frame numbers: 0.5 s is frame 5000.
    source.clip = Clip("Voice", 2.0, 10000);
    source.SetTime(0.5f);
    EXPECT_EQ(source.timeSamples(), 5000);
    source.Play();
    Frames(30);
    // Starts at 0.5 s and plays for 30 frames, another half second. Had Play begun at the start,
    // this would be 0.5.
    EXPECT_NEAR(source.time(), 1.0f, 1e-4);

    source.SetTimeSamples(2000);  // while playing: a jump
    EXPECT_EQ(source.timeSamples(), 2000);
    source.Stop();
    source.Play();  // a stop forgets the place
    // Neither the jump to 2000 nor the earlier SetTime outlives Stop, so the clip starts from its
    // beginning.
    EXPECT_EQ(source.timeSamples(), 0);
}

TEST_F(AudioSourceTest, PauseHoldsThePlaceUntilUnPause) {
    AudioSource& source = Source();
    source.clip = Clip("Music", 4.0);
    source.PlayOneShot(Clip("Coin", 1.0));
    source.Play();
    Frames(30);
    source.Pause();
    // A sounding one-shot alone would keep this true, so the pause must hold the coin as well as
    // the music.
    EXPECT_FALSE(source.isPlaying());
    Frames(60);
    // The 60 frames spent paused do not count, so the clip is still where its first 30 frames took
    // it.
    EXPECT_NEAR(source.time(), 0.5f, 1e-4);
    source.UnPause();
    Frames(30);
    EXPECT_NEAR(source.time(), 1.0f, 1e-4);
    EXPECT_TRUE(source.isPlaying());
    Frames(1);
    // Leaving out the pause, the coin has had 30 + 30 + 1 frames against its length of 60, so only
    // the music is left.
    EXPECT_EQ(Mixer().PlayingCount(), 1);  // the one-shot ended on its own second
}

TEST_F(AudioSourceTest, ChangingTheClipStopsTheOldOne) {
    AudioSource& source = Source();
    source.clip = Clip("Music", 4.0);
    source.Play();
    Frames(10);
    // A plain assignment is enough to silence the old clip, and the new one does not start by
    // itself. The old voice is counted only after a further frame.
    source.clip = Clip("Other", 4.0);
    EXPECT_FALSE(source.isPlaying());
    Frames(1);
    EXPECT_EQ(Mixer().VoiceCount(), 0);
}

TEST_F(AudioSourceTest, SwitchingTheObjectOffOrDestroyingItStopsItsSound) {
    AudioSource& source = Source();
    source.clip = Clip("Music", 4.0);
    source.loop = true;
    source.Play();
    source.PlayOneShot(Clip("Laugh"));
    Frames(5);
    source.gameObject().SetActive(false);
    EXPECT_FALSE(source.isPlaying());
    // Checked with no frame in between, so switching off has to free both voices at once and not
    // wait for an update.
    EXPECT_EQ(Mixer().VoiceCount(), 0);

    AudioSource& other = Source("Other");
    other.clip = Clip("Tune", 4.0);
    other.Play();
    Frames(5);
    Destroy(&other.gameObject());
    // Destroy is followed by one frame before the count, so the voice may be freed during that
    // step.
    Frames(1);
    EXPECT_EQ(Mixer().VoiceCount(), 0);
}

TEST_F(AudioSourceTest, PlayOnAwakePlaysEachTimeTheObjectComesOn) {
    GameObject* g;
    {
        // Within the scope the clip and playOnAwake can be set after the component is added and
        // still count when the object comes on. No Play is called, yet the source is playing once
        // the scope has closed.
        BuildScope scope;
        g = &GameObject::Create("Jukebox");
        auto& source = g->AddComponent<AudioSource>();
        source.clip = Clip("Tune", 4.0);
        source.playOnAwake = true;
    }
    EXPECT_TRUE(g->GetComponent<AudioSource>()->isPlaying());
    g->SetActive(false);
    g->SetActive(true);
    EXPECT_TRUE(g->GetComponent<AudioSource>()->isPlaying());
    // Coming on again is a fresh start and not a resume, so the record holds two entries.
    EXPECT_EQ(Mixer().Record().size(), 2u);

    g->SetActive(false);
    g->GetComponent<AudioSource>()->Play();  // an inactive source plays nothing
    EXPECT_TRUE(Log::Contains("Can not play a disabled audio source"));
    // The refused Play leaves a message in the log and no entry in the record.
    EXPECT_EQ(Mixer().Record().size(), 2u);
}

TEST_F(AudioSourceTest, TimeScaleZeroStopsOnlyWhatFollowsIt) {
    AudioSource& effect = Source("Effect");
    AudioSource& music = Source("Music");
    music.clip = Clip("Song", 10.0);
    music.loop = true;
    music.gameObject().AddComponent<FollowTimeScale>().source = &music;
    music.Play();
    Frames(30);

    Time::SetTimeScale(0);  // a modal panel freezes the scene
    effect.PlayOneShot(Clip("Click", 0.5));
    // The follower needs an update to bring the pitch down to 0, so the position is read only
    // after that. Read earlier, it could still move.
    Frames(2);
    const float frozen = music.time();
    Frames(28);
    // The click has had 2 + 28 = 30 frames, its full 0.5 s, so its source did not slow down with
    // the time scale.
    EXPECT_FALSE(effect.isPlaying());  // the click played its half second
    // One start for the song and one for the click: being held at pitch 0 does not end the music
    // or start it anew.
    EXPECT_EQ(Mixer().Record().size(), 2u);
    EXPECT_FLOAT_EQ(music.time(), frozen);
    EXPECT_TRUE(music.isPlaying());  // held, not stopped

    Time::SetTimeScale(0.5f);  // slow motion
    Frames(60);
    // 60 frames at half pitch add 0.5 s. The slack covers a frame that is still mixed at the old
    // pitch.
    EXPECT_NEAR(music.time(), frozen + 0.5f, 0.02f);
    // 30 + 2 + 28 + 60 = 120 frames, two full seconds, though the scale was 0 for 30 of them and
    // 0.5 for 60.
    EXPECT_NEAR(Mixer().MixTime(), 2.0, 1e-9);  // the mix ran on unscaled time throughout
}

TEST_F(AudioSourceTest, RestartingTheRunClearsTheRecordAndItsClock) {
    AudioSource& source = Source();
    source.clip = Clip("Music", 4.0);
    source.Play();
    Frames(30);
    // Started again with no Shutdown before it, while the four-second clip is still playing, so
    // Start itself has to drop the voice, the record and the mix time.
    Runtime::Start({});
    EXPECT_TRUE(Mixer().Record().empty());
    EXPECT_EQ(Mixer().VoiceCount(), 0);
    EXPECT_EQ(Mixer().MixTime(), 0.0);
}

}  // namespace
}  // namespace engine
