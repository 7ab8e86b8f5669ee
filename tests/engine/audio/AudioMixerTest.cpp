/*
 * Checks the mixer and its clips by playing constant-valued sounds and reading the mixed stereo
 * output back, so length, level and position come out as plain numbers. Time moves only when Mix
 * is called, mostly through MixFor, and AudibleFrames then tells how long a voice was heard.
 * Voices are reached through the id that Play or Create returns, and the id of a freed voice must
 * stop working. The later tests leave the mixer aside and cover clip data and WAV reading and
 * writing, with helpers that build files chunk by chunk so that a single field can be spoiled.
 * Error and log texts are matched in part, so rewording them breaks tests.
 */
#include "engine/audio/AudioMixer.h"

#include <gtest/gtest.h>

#include <atomic>
#include <cmath>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <numbers>
#include <thread>

#include <unistd.h>

#include "engine/audio/AudioClip.h"
#include "engine/core/Log.h"

namespace engine {
namespace {

// The expected frame counts use this rate while MixFor asks the mixer for its own, so the tests
// hold only while a default mixer runs at 44100 Hz.
constexpr int kRate = 44100;

// A clip holding the same value in every frame (left and right may differ).
std::shared_ptr<AudioClip> Constant(const std::string& name, double seconds, int frequency, float left,
                                    float right, int channels) {
    // Rounded, not cut, so that a product landing just under a whole number does not lose a frame.
    int frames = static_cast<int>(std::lround(seconds * frequency));
    auto clip = AudioClip::Create(name, frames, channels, frequency);
    std::vector<float> data(static_cast<std::size_t>(frames) * channels, left);
    // Stereo samples alternate left and right, so the right channel is the odd indices. A mono
    // clip keeps `left` throughout and ignores `right`.
    if (channels == 2)
        for (std::size_t i = 1; i < data.size(); i += 2) data[i] = right;
    clip->SetData(data.data(), data.size(), 0);
    return clip;
}

std::shared_ptr<AudioClip> Mono(const std::string& name, double seconds, float value, int frequency = kRate) {
    return Constant(name, seconds, frequency, value, value, 1);
}

// Mixes `seconds` of output in blocks the size an audio device asks for.
std::vector<float> MixFor(AudioMixer& mixer, double seconds) {
    // 0.1 s at 44100 Hz gives 4410 frames, which is 8820 floats because each frame has a left and
    // a right sample.
    std::size_t frames = static_cast<std::size_t>(std::lround(seconds * mixer.OutputRate()));
    std::vector<float> out(frames * 2);
    // The last block is shorter when the length is no multiple of 512: 4410 frames are eight full
    // blocks and one of 314. Without the min, Mix would write past the end of the buffer.
    for (std::size_t at = 0; at < frames; at += 512) mixer.Mix(out.data() + at * 2, std::min<std::size_t>(512, frames - at));
    return out;
}

// How many frames from the start until the last one that is not silent.
std::size_t AudibleFrames(const std::vector<float>& out) {
    // Searching backwards means silence in the middle does not shorten the result. The index is
    // one above the frame it looks at, so it is already the count to return, and the unsigned loop
    // can stop at 0.
    for (std::size_t i = out.size() / 2; i > 0; --i)
        if (out[2 * i - 2] != 0.0f || out[2 * i - 1] != 0.0f) return i;
    return 0;
}

class AudioMixerTest : public ::testing::Test {
protected:
    // The log is shared between tests, so old messages would satisfy or spoil the Contains checks.
    // The mixer needs no reset, since gtest builds a new fixture for each test.
    void SetUp() override { Log::Clear(); }
    AudioMixer mixer;
};

// One row of the table. For a one-shot the heard time is clipSeconds / pitch whatever the clip's
// rate: 0.5 s at pitch 1.5 is heard for 1/3 s, at 44100 Hz and at 22050 Hz alike.
struct LengthCase {
    const char* label;
    double clipSeconds;
    int clipRate;
    float pitch;
    bool loop;
    // How long the voice is heard within one second of output.
    double heardSeconds;
};

class VoiceLengthTest : public ::testing::TestWithParam<LengthCase> {};

TEST_P(VoiceLengthTest, PlaysForItsLengthOverPitchAtTheClipsLevel) {
    const LengthCase& c = GetParam();
    AudioMixer mixer;
    VoiceSettings settings;
    settings.pitch = c.pitch;
    settings.loop = c.loop;
    // Rows that do not loop are one-shots, so reaching the end can be seen by the voice no longer
    // existing.
    settings.oneShot = !c.loop;
    VoiceId id = mixer.Play(Mono("tone", c.clipSeconds, 0.5f, c.clipRate), settings);
    ASSERT_TRUE(id);

    std::vector<float> out = MixFor(mixer, 1.0);

    // One frame of slack allows for rounding at the end. At pitch 1.5 a clip of 22050 frames
    // should give 22050 / 1.5 = 14700 output frames.
    EXPECT_NEAR(static_cast<double>(AudibleFrames(out)), c.heardSeconds * kRate, 1.0);
    std::size_t heard = AudibleFrames(out);
    // Interpolating between equal samples gives the same value, so a dip at a loop seam, a wrong
    // gain or a missing ear would show here. It also fixes that a mono clip reaches both sides at
    // full level.
    for (std::size_t i = 0; i < heard * 2; ++i) ASSERT_NEAR(out[i], 0.5f, 1e-6f) << "sample " << i;
    if (c.loop) {
        EXPECT_TRUE(mixer.IsPlaying(id));
        // After one second at pitch 1.5 the voice has covered 1.5 s of a 0.4 s clip: three whole
        // rounds make 1.2 s, which leaves it at 0.3 s.
        EXPECT_NEAR(mixer.Time(id), std::fmod(c.pitch * 1.0, c.clipSeconds), 1e-3);
    } else {
        EXPECT_FALSE(mixer.Exists(id)) << "a one-shot frees itself at its end";
    }
}

// The labels become part of the test names, where gtest allows only letters, digits and
// underscores; hence 1_5 for 1.5.
INSTANTIATE_TEST_SUITE_P(
    Table, VoiceLengthTest,
    ::testing::Values(LengthCase{"one_shot_pitch_1", 0.5, 44100, 1.0f, false, 0.5},
                      LengthCase{"one_shot_pitch_1_5", 0.5, 44100, 1.5f, false, 1.0 / 3.0},
                      LengthCase{"one_shot_pitch_0_5", 0.25, 44100, 0.5f, false, 0.5},
                      LengthCase{"clip_22050_hz", 0.5, 22050, 1.0f, false, 0.5},
                      LengthCase{"clip_22050_hz_pitch_1_5", 0.5, 22050, 1.5f, false, 1.0 / 3.0},
                      LengthCase{"clip_48000_hz", 0.5, 48000, 1.0f, false, 0.5},
                      LengthCase{"loop_pitch_1", 0.4, 44100, 1.0f, true, 1.0},
                      LengthCase{"loop_pitch_1_5", 0.4, 44100, 1.5f, true, 1.0},
                      LengthCase{"loop_22050_hz_pitch_1_5", 0.4, 22050, 1.5f, true, 1.0}),
    [](const ::testing::TestParamInfo<LengthCase>& info) { return std::string(info.param.label); });

TEST_F(AudioMixerTest, ResamplesWithLinearInterpolation) {
    // A ramp 0, 0.1, 0.2 ... at half the output rate: every other output frame falls between two clip frames.
    auto clip = AudioClip::Create("ramp", 10, 1, kRate / 2);
    std::vector<float> ramp(10);
    for (int i = 0; i < 10; ++i) ramp[i] = 0.1f * i;
    clip->SetData(ramp.data(), ramp.size(), 0);
    mixer.Play(clip);
    // Filled with 9 so that frames the mixer failed to write would stand out, also after the end
    // of the ramp.
    std::vector<float> out(2 * 22, 9.0f);
    mixer.Mix(out.data(), 22);
    // Output frame i reads the clip at position i / 2. Frame 5 is at 2.5, halfway between 0.2 and
    // 0.3, and so gives 0.25.
    for (int i = 0; i < 19; ++i) EXPECT_NEAR(out[2 * i], 0.05f * i, 1e-6f) << "frame " << i;
    // Frame 19 is at position 9.5, where there is no next clip frame to blend with. Frame 20 is at
    // 10, the clip's length, and is silent.
    EXPECT_NEAR(out[2 * 19], 0.9f, 1e-6f) << "half a frame past the last one holds it";
    EXPECT_EQ(out[2 * 20], 0.0f) << "the ramp has ended";
}

TEST_F(AudioMixerTest, HigherPitchSoundsHigher) {
    auto sine = AudioClip::Create("sine", kRate, 1, kRate);
    std::vector<float> wave(kRate);
    // 441 whole cycles fit into the one-second clip, so the wave joins up with itself when it
    // loops and the seam adds no false crossing.
    for (int i = 0; i < kRate; ++i) wave[i] = std::sin(2.0 * std::numbers::pi * 441.0 * i / kRate);
    sine->SetData(wave.data(), wave.size(), 0);
    for (float pitch : {1.0f, 1.5f, 0.5f}) {
        VoiceSettings settings;
        settings.pitch = pitch;
        settings.loop = true;
        VoiceId id = mixer.Play(sine, settings);
        std::vector<float> out = MixFor(mixer, 1.0);
        int rising = 0;
        // Each cycle passes from below zero to zero or above once, so counting those steps on the
        // left channel over one second gives the frequency.
        for (std::size_t i = 1; i < out.size() / 2; ++i) rising += out[2 * i - 2] < 0.0f && out[2 * i] >= 0.0f;
        // Pitch 1.5 makes 661.5 cycles, not a whole number, so the count may be off by a little at
        // either end.
        EXPECT_NEAR(rising, 441.0 * pitch, 2.0) << "pitch " << pitch;
        // The voice loops and would otherwise sound on under the next pitch and upset its count.
        mixer.Release(id);
    }
}

TEST_F(AudioMixerTest, LevelsAddAndFollowVolumeMuteAndListener) {
    std::vector<float> dirty(8, 3.0f);
    mixer.Mix(dirty.data(), 4);
    EXPECT_EQ(dirty, std::vector<float>(8, 0.0f)) << "the buffer is cleared first";

    VoiceSettings half;
    half.volume = 0.5f;
    VoiceId a = mixer.Play(Mono("a", 2.0, 0.5f), half);
    VoiceId b = mixer.Play(Constant("b", 2.0, kRate, 0.2f, -0.4f, 2));
    // Each call also moves the voices on by 0.1 s. The first frame is compared as well as the
    // last, so a change must take full effect at once and not fade in.
    auto level = [&](float left, float right) {
        std::vector<float> out = MixFor(mixer, 0.1);
        EXPECT_NEAR(out.front(), left, 1e-6f);
        EXPECT_NEAR(out[out.size() - 2], left, 1e-6f);
        EXPECT_NEAR(out.back(), right, 1e-6f);
    };
    // Voice a gives 0.5 * 0.5 = 0.25 on both sides and b adds 0.2 and -0.4, which makes 0.45 left
    // and -0.15 right.
    level(0.25f + 0.2f, 0.25f - 0.4f);
    mixer.SetMute(a, true);
    level(0.2f, -0.4f);
    mixer.SetListenerVolume(0.5f);
    level(0.1f, -0.2f);
    mixer.SetMute(a, false);
    mixer.SetVolume(b, 0.0f);
    // Only a is left: clip 0.5 times volume 0.5 times listener 0.5 is 0.125. Voice b is at volume
    // 0.
    level(0.125f, 0.125f);
    // The helper has run four times with 4410 frames each, two of them while a was muted, so the
    // position is 17640.
    EXPECT_EQ(mixer.TimeSamples(a), 4 * 4410) << "a muted voice keeps moving";

    // Volumes are held within 0 to 1: 7 becomes 1 and -1 becomes 0, and the getters return the
    // held value rather than the one passed in.
    mixer.SetVolume(a, 7.0f);
    mixer.SetListenerVolume(-1.0f);
    EXPECT_EQ(mixer.Settings(a).volume, 1.0f);
    EXPECT_EQ(mixer.ListenerVolume(), 0.0f);
}

TEST_F(AudioMixerTest, PauseHoldsAndStopRewinds) {
    VoiceId id = mixer.Play(Mono("hum", 1.0, 0.5f));
    MixFor(mixer, 0.1);
    ASSERT_TRUE(mixer.Pause(id));
    EXPECT_FALSE(mixer.IsPlaying(id));
    EXPECT_TRUE(mixer.IsPaused(id));
    // Two things make up a pause: the output is silent and the position stays at the 4410 frames
    // already played.
    EXPECT_EQ(AudibleFrames(MixFor(mixer, 0.1)), 0u);
    EXPECT_EQ(mixer.TimeSamples(id), 4410);

    ASSERT_TRUE(mixer.Unpause(id));
    // The voice must sound from the first frame after Unpause to the last one of the block, then
    // stand at 4410 + 4410 = 8820.
    EXPECT_EQ(AudibleFrames(MixFor(mixer, 0.1)), 4410u);
    EXPECT_EQ(mixer.TimeSamples(id), 8820);

    ASSERT_TRUE(mixer.Stop(id));
    EXPECT_FALSE(mixer.IsPlaying(id));
    EXPECT_TRUE(mixer.Exists(id)) << "only one-shots are freed by Stop";
    EXPECT_EQ(mixer.TimeSamples(id), 0);
    EXPECT_EQ(AudibleFrames(MixFor(mixer, 0.1)), 0u);
    EXPECT_FALSE(mixer.Unpause(id)) << "a stopped voice is not paused";

    // Played again it runs its whole length from the start, then stays, stopped.
    ASSERT_TRUE(mixer.Play(id));
    // Two seconds are mixed for a one-second clip, so exactly 44100 frames are heard only if Stop
    // had really rewound it and the end does not start it again.
    EXPECT_EQ(AudibleFrames(MixFor(mixer, 2.0)), static_cast<std::size_t>(kRate));
    EXPECT_FALSE(mixer.IsPlaying(id));
    EXPECT_TRUE(mixer.Exists(id));
    EXPECT_EQ(mixer.Time(id), 0.0);
}

TEST_F(AudioMixerTest, StoppedOrFinishedOneShotsAreFreedAndTheirIdsGoStale) {
    VoiceSettings oneShot;
    oneShot.oneShot = true;
    VoiceId stopped = mixer.Play(Mono("pop", 1.0, 0.5f), oneShot);
    // No Mix comes between Stop and the check, so a stopped one-shot has to be freed by Stop
    // itself. Its id then cannot be used to play it again.
    ASSERT_TRUE(mixer.Stop(stopped));
    EXPECT_FALSE(mixer.Exists(stopped));
    EXPECT_FALSE(mixer.Play(stopped));

    // Watches the clip without keeping it alive. The inner scope drops the test's own pointer,
    // after which only the mixer can still hold the clip.
    std::weak_ptr<AudioClip> clip;
    VoiceId finished;
    {
        auto click = Mono("click", 0.01, 0.5f);
        clip = click;
        finished = mixer.Play(click, oneShot);
    }
    // The click lasts 441 frames and 4410 are mixed, so it ends by itself inside this call.
    MixFor(mixer, 0.1);
    EXPECT_FALSE(mixer.Exists(finished));
    EXPECT_EQ(mixer.VoiceCount(), 0);

    // The slot is taken again; the old ids must not reach the new voice.
    VoiceId fresh = mixer.Play(Mono("new", 1.0, 0.5f));
    // Looked at only after the next Play, so the mixer may let go of an ended voice's clip as late
    // as that and need not do so while mixing.
    EXPECT_TRUE(clip.expired()) << "the ended voice's clip is let go";
    EXPECT_FALSE(mixer.SetVolume(finished, 0.0f));
    EXPECT_FALSE(mixer.Stop(stopped));
    EXPECT_TRUE(mixer.IsPlaying(fresh));
    EXPECT_EQ(mixer.Settings(fresh).volume, 1.0f);
}

TEST_F(AudioMixerTest, PositionIsReadAndSetInSecondsAndFrames) {
    // A 22050 Hz clip: its frames pass at half the output rate.
    VoiceId id = mixer.Play(Mono("slow", 1.0, 0.5f, 22050));
    std::vector<float> block(2 * 1000);
    mixer.Mix(block.data(), 1000);
    // 1000 output frames take the clip 1000 * 22050 / 44100 = 500 frames on. TimeSamples counts
    // clip frames, not output frames.
    EXPECT_EQ(mixer.TimeSamples(id), 500);
    EXPECT_NEAR(mixer.Time(id), 1000.0 / kRate, 1e-9);

    ASSERT_TRUE(mixer.SetTime(id, 0.75));
    // 0.75 * 22050 is 16537.5, and the half frame is dropped. The 0.25 s that remain are heard for
    // about 11025 output frames.
    EXPECT_EQ(mixer.TimeSamples(id), 16537);
    EXPECT_NEAR(static_cast<double>(AudibleFrames(MixFor(mixer, 1.0))), 0.25 * kRate, 2.0);

    // The voice ran out in the mix above and is stopped, so it has to be started before the jump
    // to frame 11025 can be heard.
    ASSERT_TRUE(mixer.Play(id));
    ASSERT_TRUE(mixer.SetTimeSamples(id, 11025));
    EXPECT_NEAR(mixer.Time(id), 0.5, 1e-9);
    EXPECT_NEAR(static_cast<double>(AudibleFrames(MixFor(mixer, 1.0))), 0.5 * kRate, 2.0);

    // Positions outside the clip are pulled to its ends, below zero to 0 and beyond the end to the
    // last frame, 22049. This works on a voice that has already ended.
    mixer.SetTime(id, -3.0);
    EXPECT_EQ(mixer.TimeSamples(id), 0);
    mixer.SetTimeSamples(id, 1 << 30);
    EXPECT_EQ(mixer.TimeSamples(id), 22049);
}

TEST_F(AudioMixerTest, RecordsEveryStart) {
    VoiceSettings shot;
    shot.oneShot = true;
    shot.pitch = 1.5f;
    shot.volume = 0.5f;
    mixer.Play(Mono("boing", 0.2, 0.5f), shot);
    // Mixing moves the clock that stamps the records, so the music's first start is at 0.5 s and
    // its second at 1.0 s.
    MixFor(mixer, 0.5);
    VoiceSettings looping;
    looping.loop = true;
    VoiceId music = mixer.Play(Mono("music", 0.3, 0.1f), looping);
    MixFor(mixer, 0.5);
    mixer.Pause(music);
    mixer.Unpause(music);
    // Playing a voice that is already sounding counts as a new start and makes the third entry.
    // The music has also looped by now, its 0.3 s being shorter than the 0.5 s mixed.
    mixer.Play(music);

    std::vector<PlayRecord> record = mixer.Record();
    ASSERT_EQ(record.size(), 3u) << "unpausing is not a start, nor is looping round";
    EXPECT_EQ(record[0].clip, "boing");
    EXPECT_EQ(record[0].time, 0.0);
    EXPECT_EQ(record[0].pitch, 1.5f);
    EXPECT_EQ(record[0].volume, 0.5f);
    EXPECT_TRUE(record[0].oneShot);
    EXPECT_FALSE(record[0].loop);
    EXPECT_EQ(record[1].clip, "music");
    EXPECT_NEAR(record[1].time, 0.5, 1e-9);
    EXPECT_TRUE(record[1].loop);
    EXPECT_FALSE(record[1].oneShot);
    EXPECT_EQ(record[2].clip, "music");
    EXPECT_NEAR(record[2].time, 1.0, 1e-9);
    EXPECT_NEAR(mixer.MixTime(), 1.0, 1e-9);

    mixer.ClearRecord();
    EXPECT_TRUE(mixer.Record().empty());

    // A long session keeps only the newest entries.
    auto clip = Mono("tick", 0.01, 0.5f);
    // Each voice is stopped straight away because nothing is mixed here. Left running they would
    // reach the voice limit, and a dropped Play adds no entry.
    for (std::size_t i = 0; i < AudioMixer::kRecordCapacity + 100; ++i) mixer.Stop(mixer.Play(clip, shot));
    record = mixer.Record();
    EXPECT_EQ(record.size(), AudioMixer::kRecordCapacity);
    EXPECT_EQ(record.back().clip, "tick");
}

TEST_F(AudioMixerTest, VoicesOverTheLimitAreDroppedWithAWarning) {
    VoiceSettings shot;
    shot.oneShot = true;
    auto clip = Mono("crowd", 0.1, 0.01f);
    // The clip is quiet so that many voices can be added up, and no Mix runs in the loop, so none
    // of them can end and make room.
    for (int i = 0; i < AudioMixer::kDefaultMaxVoices; ++i) ASSERT_TRUE(mixer.Play(clip, shot)) << i;
    EXPECT_FALSE(Log::Contains("crowd"));

    EXPECT_FALSE(mixer.Play(clip, shot));
    EXPECT_TRUE(Log::Contains("'crowd' is dropped"));
    // A start that was dropped is not recorded, so the record has one entry for each voice that
    // got in.
    EXPECT_EQ(mixer.Record().size(), static_cast<std::size_t>(AudioMixer::kDefaultMaxVoices));
    std::vector<float> out = MixFor(mixer, 0.05);
    // The very first frame is the sum of the full set of voices. The tolerance is wider than
    // elsewhere because each addition rounds.
    EXPECT_NEAR(out[0], 0.01f * AudioMixer::kDefaultMaxVoices, 1e-5f);

    // Together with the 0.05 s above this makes 0.15 s, past the end of the 0.1 s clip.
    MixFor(mixer, 0.1);
    EXPECT_TRUE(mixer.Play(clip, shot)) << "voices that ended make room";
}

TEST_F(AudioMixerTest, NullClipIsRefused) {
    // Both ways of making a voice return an empty id for a null clip, and the reason goes to the
    // log.
    EXPECT_FALSE(mixer.Play(nullptr));
    EXPECT_FALSE(mixer.Create(nullptr));
    EXPECT_TRUE(Log::Contains("no clip"));
}

TEST_F(AudioMixerTest, GameThreadChangesVoicesWhileAudioThreadMixes) {
    auto clip = Mono("busy", 0.05, 0.1f);
    // Tells the audio thread to stop. It is read there while this thread writes it, so it has to
    // be atomic.
    std::atomic<bool> done{false};
    std::thread audio([&] {
        std::vector<float> out(2 * 256);
        while (!done) mixer.Mix(out.data(), 256);
    });
    VoiceSettings shot;
    shot.oneShot = true;
    // Created but not yet started, and not a one-shot, so it must outlive the loop however often
    // its clip runs out.
    VoiceId held = mixer.Create(clip);
    for (int i = 0; i < 3000; ++i) {
        // The result is not asserted: this thread may outrun the mixing and meet the voice limit.
        // SetPitch and Stop then get an empty id and have to cope with it.
        VoiceId id = mixer.Play(clip, shot);
        mixer.SetPitch(id, 0.5f + (i % 10) * 0.2f);
        mixer.Play(held);
        mixer.SetTime(held, 0.01);
        if (i % 3 == 0) mixer.Stop(id);
        // Swaps the clip while the other thread may be mixing it, and the previous one may lose
        // its last owner here.
        if (i % 50 == 0) mixer.SetClip(held, Mono("other", 0.02, 0.2f));
    }
    // Has to come before join, which would otherwise wait for a loop that does not end. How many
    // voices are left depends on timing, so only the upper bound is checked.
    done = true;
    audio.join();
    EXPECT_TRUE(mixer.Exists(held));
    EXPECT_LE(mixer.VoiceCount(), AudioMixer::kDefaultMaxVoices);
}

// ---- AudioClip ----

TEST(AudioClipTest, DataWrapsAroundTheEnd) {
    auto clip = AudioClip::Create("ring", 4, 2, 8000);
    ASSERT_TRUE(clip);
    const float in[] = {1, 2, 3, 4};
    // The count is in floats but the offset is in frames. Four floats are two stereo frames: 1, 2
    // go to frame 3 and 3, 4 wrap round to frame 0.
    ASSERT_TRUE(clip->SetData(in, 4, 3));  // frame 3, then frame 0
    std::vector<float> all(8);
    clip->GetData(all.data(), all.size(), 0);
    EXPECT_EQ(all, (std::vector<float>{3, 4, 0, 0, 0, 0, 1, 2}));
    // Offsets are taken round the four frames in both directions, so -1 and 7 both mean frame 3
    // and the three reads agree.
    for (int offset : {3, -1, 7}) {
        std::vector<float> out(4);
        clip->GetData(out.data(), out.size(), offset);
        EXPECT_EQ(out, (std::vector<float>{1, 2, 3, 4})) << "offset " << offset;
    }
    // Length is frames over rate, 4 / 8000 s. The number of channels does not enter.
    EXPECT_DOUBLE_EQ(clip->length(), 4.0 / 8000);
}

TEST(AudioClipTest, CreateRefusesImpossibleClips) {
    Log::Clear();
    EXPECT_FALSE(AudioClip::Create("none", 0, 1, 44100));
    EXPECT_FALSE(AudioClip::Create("surround", 10, 6, 44100));
    EXPECT_FALSE(AudioClip::Create("still", 10, 1, 0));
    // One message for each refusal: no frames, six channels, and a rate of zero.
    EXPECT_EQ(Log::Count("not created"), 3);
}

// Each value as `width` little-endian bytes.
std::vector<std::uint8_t> Le(std::initializer_list<std::uint32_t> values, int width) {
    std::vector<std::uint8_t> out;
    for (std::uint32_t v : values)
        for (int i = 0; i < width; ++i) out.push_back(static_cast<std::uint8_t>(v >> (8 * i)));
    return out;
}

// A RIFF chunk: tag, size, body and pad byte.
std::vector<std::uint8_t> Chunk(const char* tag, std::vector<std::uint8_t> body) {
    std::vector<std::uint8_t> out(tag, tag + 4);
    // The size covers the body alone, without the pad byte: a body of 3 bytes is written as size 3
    // but takes 4.
    auto size = Le({static_cast<std::uint32_t>(body.size())}, 4);
    out.insert(out.end(), size.begin(), size.end());
    out.insert(out.end(), body.begin(), body.end());
    if (body.size() & 1) out.push_back(0);
    return out;
}

// A plain fmt chunk.
std::vector<std::uint8_t> Fmt(std::uint16_t tag, std::uint16_t channels, std::uint32_t rate, std::uint16_t bits) {
    // Bytes in one frame: two channels of 16 bits make 4, and times 22050 Hz that is 88200 bytes a
    // second.
    std::uint16_t align = static_cast<std::uint16_t>(channels * bits / 8);
    auto body = Le({tag, channels}, 2);
    auto rates = Le({rate, rate * align}, 4);
    auto rest = Le({align, bits}, 2);
    body.insert(body.end(), rates.begin(), rates.end());
    body.insert(body.end(), rest.begin(), rest.end());
    return Chunk("fmt ", body);
}

// Bytes of a RIFF/WAVE file made of the given chunks.
std::vector<std::uint8_t> Riff(std::initializer_list<std::vector<std::uint8_t>> chunks) {
    // The file is itself one big chunk, whose body starts with the form type, so WAVE counts
    // towards its size.
    std::vector<std::uint8_t> body{'W', 'A', 'V', 'E'};
    for (const auto& c : chunks) body.insert(body.end(), c.begin(), c.end());
    return Chunk("RIFF", body);
}

TEST(AudioClipTest, ReadsEachSampleFormatFromHandMadeFiles) {
    std::string error;
    // 8-bit samples are unsigned around 128; a chunk of odd size before the data is skipped with its pad byte.
    auto pcm8 = Riff({Fmt(1, 1, 8000, 8), Chunk("LIST", {'a', 'b', 'c'}), Chunk("data", {0, 128, 255})});
    auto clip = AudioClip::DecodeWav(pcm8.data(), pcm8.size(), "eight", &error);
    ASSERT_TRUE(clip) << error;
    EXPECT_EQ(clip->samples(), 3);
    EXPECT_EQ(clip->frequency(), 8000);
    // The value is (byte - 128) / 128: 0 gives -1, 128 gives 0, and 255 gives 127 / 128, so the
    // top just misses 1.
    EXPECT_EQ(clip->data()[0], -1.0f);
    EXPECT_EQ(clip->data()[1], 0.0f);
    EXPECT_EQ(clip->data()[2], 127.0f / 128.0f);

    auto pcm16 = Riff({Fmt(1, 2, 22050, 16), Chunk("data", Le({0x8000, 0x7FFF, 0x0000, 0xC000}, 2))});
    clip = AudioClip::DecodeWav(pcm16.data(), pcm16.size(), "sixteen", &error);
    ASSERT_TRUE(clip) << error;
    EXPECT_EQ(clip->channels(), 2);
    EXPECT_EQ(clip->samples(), 2);
    EXPECT_EQ(clip->data()[0], -1.0f);
    EXPECT_EQ(clip->data()[1], 32767.0f / 32768.0f);
    // Index 3 is the right sample of the second frame. 0xC000 is -16384 as a signed number, and
    // over 32768 that is -0.5.
    EXPECT_EQ(clip->data()[3], -0.5f);

    // WAVE_FORMAT_EXTENSIBLE naming float samples in its sub-format.
    auto ext = Le({0xFFFE, 1}, 2);
    // In order: rate and bytes a second; frame size, bits, extension size and valid bits; channel
    // mask; then the sub-format, whose first two bytes hold 3 for float. The extension is 2 + 4 +
    // 16 = 22 bytes.
    for (auto part : {Le({48000, 48000 * 4}, 4), Le({4, 32, 22, 32}, 2), Le({4}, 4), Le({3}, 2),
                      std::vector<std::uint8_t>(14, 0)})
        ext.insert(ext.end(), part.begin(), part.end());
    float quarter = 0.25f;
    std::uint32_t bits;
    // Copies the float's bit pattern into an integer so that Le can write it as bytes.
    std::memcpy(&bits, &quarter, 4);
    auto pcmFloat = Riff({Chunk("fmt ", ext), Chunk("data", Le({bits}, 4))});
    clip = AudioClip::DecodeWav(pcmFloat.data(), pcmFloat.size(), "float", &error);
    ASSERT_TRUE(clip) << error;
    EXPECT_EQ(clip->frequency(), 48000);
    EXPECT_EQ(clip->data()[0], 0.25f);
}

TEST(AudioClipTest, WavRoundTripInEveryFormat) {
    struct Case {
        WavFormat format;
        int channels;
        float tolerance;
    };
    auto dir = std::filesystem::temp_directory_path() / ("audio_clip_test_" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir);
    // The tolerance is two steps of the format, 2 / 128 for 8 bits and 2 / 32768 for 16 bits.
    // Floats must come back exactly.
    for (Case c : {Case{WavFormat::Pcm8, 1, 1.0f / 64}, Case{WavFormat::Pcm16, 2, 1.0f / 16384},
                   Case{WavFormat::Float32, 2, 0.0f}, Case{WavFormat::Pcm16, 1, 1.0f / 16384}}) {
        auto clip = AudioClip::Create("voice", 1001, c.channels, 16000);
        // An odd number of frames makes the 8-bit mono data an odd number of bytes, so the pad
        // byte is covered too.
        std::vector<float> data(1001 * c.channels);
        for (std::size_t i = 0; i < data.size(); ++i) data[i] = std::sin(0.05f * i) * 0.9f;
        // Both ends of the range are tried. +1 has no exact PCM value, the nearest being 127 / 128
        // or 32767 / 32768, and must not wrap round to a negative one.
        data[0] = -1.0f;
        data[1] = 1.0f;
        clip->SetData(data.data(), data.size(), 0);
        std::string path = (dir / "voice.wav").string();
        ASSERT_TRUE(clip->SaveWav(path, c.format));

        std::string error;
        auto back = AudioClip::LoadWav(path, &error);
        ASSERT_TRUE(back) << error;
        EXPECT_EQ(back->name(), "voice");
        EXPECT_EQ(back->channels(), c.channels);
        EXPECT_EQ(back->frequency(), 16000);
        // Stops the test on a mismatch, because the loop below indexes the loaded data by the
        // original's size.
        ASSERT_EQ(back->samples(), 1001);
        for (std::size_t i = 0; i < data.size(); ++i)
            ASSERT_NEAR(back->data()[i], data[i], c.tolerance) << "format " << static_cast<int>(c.format) << " sample " << i;
    }
    std::filesystem::remove_all(dir);
}

TEST(AudioClipTest, BadWavFilesFailWithAnError) {
    struct Case {
        const char* label;
        std::vector<std::uint8_t> bytes;
        const char* error;
    };
    const std::vector<std::uint8_t> samples(8, 0);
    // Each row names a fragment the error must contain, so a file refused for some other reason
    // still fails the test.
    const Case cases[] = {
        {"empty", {}, "empty"},
        {"not riff", {'R', 'I', 'F', 'X', 0, 0, 0, 0, 'W', 'A', 'V', 'E'}, "not a RIFF"},
        {"no data", Riff({Fmt(1, 1, 8000, 16)}), "no data"},
        {"no fmt", Riff({Chunk("data", samples)}), "before fmt"},
        {"24 bit", Riff({Fmt(1, 1, 8000, 24), Chunk("data", samples)}), "24 bits"},
        {"float 64", Riff({Fmt(3, 1, 8000, 64), Chunk("data", samples)}), "64 bits"},
        {"a-law", Riff({Fmt(6, 1, 8000, 8), Chunk("data", samples)}), "format 6"},
        {"six channels", Riff({Fmt(1, 6, 8000, 16), Chunk("data", samples)}), "channel"},
        {"rate 0", Riff({Fmt(1, 1, 0, 16), Chunk("data", samples)}), "sample rate"},
        {"no samples", Riff({Fmt(1, 1, 8000, 16), Chunk("data", {})}), "no samples"},
    };
    for (const Case& c : cases) {
        std::string error;
        EXPECT_FALSE(AudioClip::DecodeWav(c.bytes.data(), c.bytes.size(), "bad", &error)) << c.label;
        EXPECT_NE(error.find(c.error), std::string::npos) << c.label << ": " << error;
    }
}

TEST(AudioClipTest, TruncatedWavFailsAtEveryLength) {
    auto clip = AudioClip::Create("cut", 20, 2, 8000);
    std::vector<std::uint8_t> whole = clip->EncodeWav(WavFormat::Pcm16);
    // Ends one byte short of the whole file, so even a single missing byte has to be refused, with
    // an error text at each length.
    for (std::size_t size = 0; size < whole.size(); ++size) {
        std::string error;
        EXPECT_FALSE(AudioClip::DecodeWav(whole.data(), size, "cut", &error)) << size << " bytes";
        EXPECT_FALSE(error.empty()) << size << " bytes";
    }

    auto path = std::filesystem::temp_directory_path() / ("truncated_" + std::to_string(::getpid()) + ".wav");
    // 60 bytes cut the file within its samples. The stream is a temporary that closes at the end
    // of this statement, so the bytes are on disk before LoadWav opens it.
    std::ofstream(path, std::ios::binary).write(reinterpret_cast<const char*>(whole.data()), 60);
    std::string error;
    EXPECT_FALSE(AudioClip::LoadWav(path.string(), &error));
    EXPECT_NE(error.find("truncated"), std::string::npos) << error;
    std::filesystem::remove(path);

    EXPECT_FALSE(AudioClip::LoadWav("/nonexistent/dir/none.wav", &error));
    EXPECT_NE(error.find("none.wav"), std::string::npos) << error;
}

TEST(AudioClipTest, LoadingRefusesWhatIsNotAWholeSoundFileWithoutReadingIt) {
    auto dir = std::filesystem::temp_directory_path() / ("wav_refused_" + std::to_string(::getpid()));
    // A folder with a sound file's name; the call makes the parent folder as well.
    std::filesystem::create_directories(dir / "folder.wav");
    std::ofstream(dir / "empty.wav", std::ios::binary);
    std::vector<std::uint8_t> whole = AudioClip::Create("cut", 20, 2, 8000)->EncodeWav(WavFormat::Pcm16);
    // 30 bytes end inside the fmt chunk, whose stated size then reaches past the end of the file.
    std::ofstream(dir / "header.wav", std::ios::binary).write(reinterpret_cast<const char*>(whole.data()), 30);
    // A file of holes just over the cap: refused by its size, so none of it is read.
    std::ofstream(dir / "huge.wav", std::ios::binary).write(reinterpret_cast<const char*>(whole.data()), 44);
    // Growing the file this way writes no data. One byte over 64 MiB is 67108865, the number
    // expected in the message.
    std::filesystem::resize_file(dir / "huge.wav", AudioClip::kMaxWavFileBytes + 1);
    struct Case {
        const char* file;
        const char* error;
    } cases[] = {
        {"folder.wav", "folder.wav' is not a file"},
        {"empty.wav", "empty WAV data"},
        {"header.wav", "header.wav': truncated: chunk runs past the end"},
        {"huge.wav", "huge.wav' is 67108865 bytes, over the 64 MiB a sound file may have"},
        {"missing.wav", "missing.wav': no such file"},
    };
    for (const Case& c : cases) {
        std::string error;
        EXPECT_FALSE(AudioClip::LoadWav((dir / c.file).string(), &error)) << c.file;
        EXPECT_NE(error.find(c.error), std::string::npos) << c.file << ": " << error;
    }
    // The data chunk still states its 80 bytes, 20 frames of 2 channels and 2 bytes, so 20 samples
    // are found and the long tail of zeros is ignored.
    std::filesystem::resize_file(dir / "huge.wav", AudioClip::kMaxWavFileBytes);  // at the cap it is read
    std::string error;
    auto clip = AudioClip::LoadWav((dir / "huge.wav").string(), &error);
    ASSERT_TRUE(clip) << error;
    EXPECT_EQ(clip->samples(), 20);
    std::filesystem::remove_all(dir);
}

}  // namespace
}  // namespace engine
