// The headless microphone: scripted sound recorded into a looping clip on the simulated clock.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <numbers>
#include <sstream>
#include <string>
#include <vector>

#include "engine/audio/Audio.h"
#include "engine/driver/Driver.h"
#include "engine/core/Log.h"
#include "engine/audio/MicrophoneFeed.h"
#include "engine/core/Runtime.h"

namespace engine {
namespace {

// Scripted sound is queued on MicrophoneFeed, Microphone::Start opens a clip, and each Runtime
// step moves the recording on by the frame's time times the rate, taking that much from the queue.
// The tests then compare clip samples with values computed from the same formula, so a shift of a
// single sample shows. The fixture starts and shuts down the Runtime around each test, which gives
// each one a fresh clock and an empty queue. Sounds are heard in the order they were queued, and
// the queue stands still while nothing records.
constexpr int kRate = 10000;
constexpr double kTone = 437;  // no whole number of samples per period, so a shifted tone shows
constexpr float kAmplitude = 0.5f;

// The sine starts at phase zero on the tone's first sample, so callers pass the time since the
// tone began, not the time since recording began. At 10000 Hz sample 0 is 0 and sample 1 is about
// 0.136.
float Tone(double secondsIntoTone) {
    return kAmplitude * static_cast<float>(std::sin(2.0 * std::numbers::pi * kTone * secondsIntoTone));
}

class MicrophoneTest : public ::testing::Test {
protected:
    void SetUp() override { Runtime::Start({}); }
    void TearDown() override { Runtime::Shutdown(); }
    void Frames(int n, double frame = 1.0 / 60) {
        for (int i = 0; i < n; ++i) Runtime::Get().Step(frame);
    }
    // Takes a copy, so later frames do not change it; a test that steps on must call this again to
    // see the new samples.
    static std::vector<float> Samples(const AudioClip& clip) {
        return std::vector<float>(clip.data(), clip.data() + clip.samples());
    }
};

TEST_F(MicrophoneTest, ScriptedToneLandsAtItsTimeAndWrapsRoundTheLoop) {
    auto clip = Microphone::Start("", true, 2, kRate);
    // An ASSERT, because the clip is dereferenced straight after and a failed start gives null.
    ASSERT_TRUE(clip);
    EXPECT_EQ(clip->samples(), 2 * kRate);
    EXPECT_EQ(clip->frequency(), kRate);
    // The tone runs from 1.5 s to 2.5 s of the recording: across the end of the 2 s loop.
    ASSERT_TRUE(MicrophoneFeed::QueueSilence(1.5));
    // Queued behind the silence, so at 10000 Hz the tone fills recording samples 15000 to 24999,
    // of which the last 5000 lie past the end of the 20000-sample clip.
    ASSERT_TRUE(MicrophoneFeed::QueueTone(kTone, kAmplitude, 1.0));

    Frames(150);  // 2.5 s
    // 2.5 s is 25000 samples; less one full loop of 20000, the next write falls on 5000.
    EXPECT_EQ(Microphone::GetPosition(""), 5000);
    std::vector<float> s = Samples(*clip);
    for (int i = 14990; i < 15000; ++i) EXPECT_EQ(s[i], 0.0f) << "frame " << i;
    for (int i = 15000; i < 15020; ++i) EXPECT_NEAR(s[i], Tone((i - 15000) / double(kRate)), 1e-5) << "frame " << i;
    for (int i = 19990; i < 20000; ++i) EXPECT_NEAR(s[i], Tone((i - 15000) / double(kRate)), 1e-5) << "frame " << i;
    // The second half of the tone wrote over the start of the loop.
    for (int i = 0; i < 10; ++i) EXPECT_NEAR(s[i], Tone((i + 5000) / double(kRate)), 1e-5) << "frame " << i;
    for (int i = 4990; i < 5000; ++i) EXPECT_NEAR(s[i], Tone((i + 5000) / double(kRate)), 1e-5) << "frame " << i;
    for (int i = 5000; i < 5010; ++i) EXPECT_EQ(s[i], 0.0f) << "frame " << i;  // still the first pass's silence

    // Read as the voice repeat cuts a recording out of the loop: from 1.5 s on, wrapping to the start.
    std::vector<float> cut(10000);
    // The read starts 5000 samples before the end of the clip, so cut[5000] comes from clip sample
    // 0. The tone comes out in one piece, and its first sample is cut[0].
    ASSERT_TRUE(clip->GetData(cut.data(), cut.size(), 15000));
    // The indices take both ends of the cut and the samples on either side of the seam at 5000.
    for (int i : {0, 1, 4999, 5000, 5001, 9999}) EXPECT_NEAR(cut[i], Tone(i / double(kRate)), 1e-5) << "sample " << i;

    // One more second takes the write position from 5000 to 15000, the stretch that is checked
    // below.
    Frames(60);  // the queue is empty: silence
    s = Samples(*clip);
    for (int i = 5000; i < 15000; i += 997) EXPECT_EQ(s[i], 0.0f);
    EXPECT_EQ(MicrophoneFeed::queuedSeconds(), 0.0);
}

// The expected position is the elapsed time times the rate, rounded down, modulo the 15 s length
// of the clip.
struct PositionCase {
    const char* name;
    double frameTime;
    int frames;
    int rate;
    int expected;
};

// Joins the fixture to the parameter, so each case runs with its own Runtime and starts from
// position 0.
class MicrophonePosition : public MicrophoneTest, public ::testing::WithParamInterface<PositionCase> {};

TEST_P(MicrophonePosition, FollowsTheSimulatedClock) {
    const PositionCase& c = GetParam();
    ASSERT_TRUE(Microphone::Start("", true, 15, c.rate));
    EXPECT_EQ(Microphone::GetPosition(""), 0);
    Frames(c.frames, c.frameTime);
    // Fractions of a sample must carry over between frames: one frame of 1/60 s is 166.67 samples
    // and reads 166, but three read 500, where rounding down each frame would give 498. In the
    // wrapping case 480 frames of 1/30 s are 16 s, or 160000 samples, and 160000 - 150000 leaves
    // 10000.
    EXPECT_EQ(Microphone::GetPosition(""), c.expected);
}

// The last argument turns the case name into the test's suffix, so names must be unique and made
// of characters gtest accepts in a test name.
INSTANTIATE_TEST_SUITE_P(
    Clock, MicrophonePosition,
    ::testing::Values(PositionCase{"OneFrame", 1.0 / 60, 1, 10000, 166},    // the fraction waits
                      PositionCase{"ThreeFrames", 1.0 / 60, 3, 10000, 500},  // and is caught up
                      PositionCase{"OneSecond", 1.0 / 60, 60, 10000, 10000},
                      PositionCase{"CdRate", 1.0 / 60, 60, 44100, 44100},
                      PositionCase{"SlowFrames", 0.1, 7, 10000, 7000},
                      PositionCase{"WrapsAt15s", 1.0 / 30, 480, 10000, 10000}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(MicrophoneTest, RecordingEndsOnRequestOrAtTheEndWithoutLoop) {
    ASSERT_TRUE(Microphone::Start("", true, 1, kRate));
    Frames(10);
    EXPECT_TRUE(Microphone::IsRecording(""));
    // The empty name stands for the listed device, so asking by either name gives the same answer.
    EXPECT_TRUE(Microphone::IsRecording(Microphone::devices().front()));
    EXPECT_FALSE(Microphone::IsRecording("Some other microphone"));
    Microphone::End("");
    EXPECT_FALSE(Microphone::IsRecording(""));
    // Ten frames had moved the position on; ending the recording takes it back to 0.
    EXPECT_EQ(Microphone::GetPosition(""), 0);

    // Queued before the start, yet none of it is lost: its first sample becomes sample 0 of the
    // clip.
    MicrophoneFeed::QueueTone(kTone, kAmplitude, 5);
    auto clip = Microphone::Start("", false, 1, kRate);
    // 59 frames are about 9833 of the 10000 samples, so one frame is still to come before the clip
    // is full.
    Frames(59);
    EXPECT_TRUE(Microphone::IsRecording(""));
    Frames(1);
    EXPECT_FALSE(Microphone::IsRecording(""));  // the clip is full
    // The last slot holds tone, which shows the final frame was written right up to the end before
    // recording stopped. The clip stays readable afterwards.
    EXPECT_NEAR(clip->data()[kRate - 1], Tone((kRate - 1) / double(kRate)), 1e-5);
    Frames(30);
    // Five seconds were queued and the one-second clip took one; the half second stepped after it
    // ended takes nothing.
    EXPECT_NEAR(MicrophoneFeed::queuedSeconds(), 4.0, 1e-9);  // nothing is heard while nobody records
}

TEST_F(MicrophoneTest, WithoutAMicrophoneNothingRecords) {
    MicrophoneFeed::SetAvailable(false);
    EXPECT_TRUE(Microphone::devices().empty());
    // With no device even the empty name gives null, and the reason goes to the log.
    EXPECT_EQ(Microphone::Start("", true, 15, kRate), nullptr);
    EXPECT_TRUE(Log::Contains("no microphone"));
    EXPECT_FALSE(Microphone::IsRecording(""));
    Frames(10);
    EXPECT_EQ(Microphone::GetPosition(""), 0);

    Runtime::Start({});  // a new run has its microphone again
    EXPECT_EQ(Microphone::devices().size(), 1u);
    ASSERT_TRUE(Microphone::Start("", true, 15, kRate));
    MicrophoneFeed::SetAvailable(false);  // taken away while recording
    // Losing the device ends the recording without a call to End.
    EXPECT_FALSE(Microphone::IsRecording(""));
}

TEST_F(MicrophoneTest, BadStartsGiveNoClip) {
    EXPECT_EQ(Microphone::Start("Nobody's microphone", true, 15, kRate), nullptr);
    EXPECT_EQ(Microphone::Start("", true, 0, kRate), nullptr);
    EXPECT_EQ(Microphone::Start("", true, 15, 0), nullptr);
    // Each refusal logs exactly one line: an unknown device, a length of 0 and a rate of 0.
    EXPECT_EQ(Log::Count("Microphone:"), 3);
    EXPECT_FALSE(Microphone::IsRecording(""));
}

TEST_F(MicrophoneTest, WavFileIsHeardAtTheRecordingsRate) {
    // A ramp at 20000 Hz, recorded at 10000 Hz: every second sample.
    auto ramp = AudioClip::Create("Ramp", 2000, 1, 20000);
    std::vector<float> values(2000);
    // Values rise from 0 to just under 0.5, each one different, so a sample read from the wrong
    // place cannot pass for the right one.
    for (int i = 0; i < 2000; ++i) values[i] = i / 4000.0f;
    ramp->SetData(values.data(), values.size(), 0);
    std::string path = (std::filesystem::temp_directory_path() / "chatty-mic-ramp.wav").string();
    // Float32 keeps the ramp precise enough for the 1e-6 tolerance below; the steps of a 16-bit
    // file are about 3e-5.
    ASSERT_TRUE(ramp->SaveWav(path, WavFormat::Float32));

    // QueueWav returns an error text, and an empty one means success.
    EXPECT_EQ(MicrophoneFeed::QueueWav(path), "");
    EXPECT_NE(MicrophoneFeed::QueueWav(path + ".missing"), "");
    auto clip = Microphone::Start("", true, 1, kRate);
    Frames(6);  // 0.1 s: all of the ramp
    // Frame i of the recording matches sample 2i of the file: frame 500 is sample 1000, or 0.25.
    for (int i : {0, 1, 500, 999}) EXPECT_NEAR(clip->data()[i], (2 * i) / 4000.0f, 1e-6) << "frame " << i;
    // The ramp's 2000 samples last 0.1 s and fill frames 0 to 999, so frame 1000 is the first
    // beyond it.
    EXPECT_EQ(clip->data()[1000], 0.0f);
    std::filesystem::remove(path);
}

TEST_F(MicrophoneTest, FeedRefusesBadSounds) {
    EXPECT_FALSE(MicrophoneFeed::QueueTone(0, 0.5, 1));
    EXPECT_FALSE(MicrophoneFeed::QueueTone(440, 1.5, 1));
    EXPECT_FALSE(MicrophoneFeed::QueueTone(440, 0.5, -1));
    // NaN compares false with every number, so a plain test for a negative length would let it
    // through.
    EXPECT_FALSE(MicrophoneFeed::QueueSilence(NAN));
    // A refused sound must leave nothing behind in the queue.
    EXPECT_EQ(MicrophoneFeed::queuedSeconds(), 0.0);
}

TEST_F(MicrophoneTest, ScriptCommandsFeedTheMicrophone) {
    std::ostringstream out;
    Driver driver(out);
    using S = DriverResult::Status;
    struct Line {
        const char* text;
        S status;
    };
    // Each line runs on the same driver, so the lines that fail also show that they add nothing to
    // the two that succeed.
    for (const Line& l : {Line{"mic tone 437 0.5 1", S::Ok}, Line{"mic silence 0.25", S::Ok},
                          Line{"mic tone 437 loud 1", S::ScriptError}, Line{"mic tone 437 2 1", S::ScriptError},
                          Line{"mic silence", S::ScriptError}, Line{"mic wav /no/such/file.wav", S::ScriptError},
                          Line{"mic", S::ScriptError}, Line{"mic hum", S::ScriptError}})
        EXPECT_EQ(driver.RunLine(l.text).status, l.status) << l.text;
    // Only the accepted second of tone and quarter second of silence are queued.
    EXPECT_NEAR(MicrophoneFeed::queuedSeconds(), 1.25, 1e-9);
    EXPECT_TRUE(driver.RunLine("mic none").ok());
    EXPECT_TRUE(Microphone::devices().empty());
}

}  // namespace
}  // namespace engine
