// The rhythm game's three songs as scripts/make-songs writes them: each exactly
// its length to the sample, and every kick found in the samples on the beat grid.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"

namespace {

// Where kicks start: a sudden rise of the signal (the kick starts at its peak) with a
// strong low band in the 5 ms after it; at most one every 0.1 s.
std::vector<int> Kicks(const engine::AudioClip& clip) {
    const int n = clip.samples(), rate = clip.frequency();
    const float* x = clip.data();
    // The low band: two one-pole low-passes at 150 Hz, rectified, averaged over 5 ms.
    const double a = std::exp(-2 * M_PI * 150 / rate);
    std::vector<double> sum(size_t(n) + 1, 0);
    double y = 0, z = 0;
    for (int i = 0; i < n; ++i) {
        y = a * y + (1 - a) * x[i];
        z = a * z + (1 - a) * y;
        sum[size_t(i) + 1] = sum[size_t(i)] + std::abs(z);
    }
    const int w = rate / 200;
    auto low = [&](int i) { return (sum[size_t(std::min(n, i + w))] - sum[size_t(i)]) / w; };
    double rise = 0, strongest = 0;
    for (int i = 1; i < n; ++i) rise = std::max(rise, double(x[i] - x[i - 1]));
    for (int i = 0; i + w < n; i += w / 4) strongest = std::max(strongest, low(i));
    std::vector<int> kicks;
    for (int i = 1; i + w < n; ++i) {
        if (!kicks.empty() && i - kicks.back() < rate / 10) continue;
        if (x[i] - x[i - 1] > 0.5 * rise && low(i) > 0.3 * strongest) kicks.push_back(i);
    }
    return kicks;
}

}  // namespace

TEST(RhythmSongs, EachIsItsLengthToTheSampleWithEveryKickOnTheBeatGrid) {
    struct Row {
        const char* file;
        int bpm;
        int seconds;
    };
    const Row rows[] = {{"HeyNow", 160, 130}, {"DrinksOnTheBar", 180, 175}, {"BeatYourCompetition", 190, 173}};
    for (const Row& row : rows) {
        SCOPED_TRACE(row.file);
        const std::string path = std::string(CHATTY_SOURCE_DIR) + "/assets/dance/songs/" + row.file + ".wav";
        std::string error;
        auto clip = engine::AudioClip::LoadWav(path, &error);
        ASSERT_NE(clip, nullptr) << error << " (scripts/setup or scripts/make-songs makes the songs)";
        EXPECT_EQ(clip->channels(), 1);
        EXPECT_EQ(clip->frequency(), 22050);
        EXPECT_EQ(clip->samples(), row.seconds * 22050);

        const std::vector<int> kicks = Kicks(*clip);
        const double beat = 60.0 / row.bpm;
        const int beats = int(std::ceil(row.seconds / beat));
        EXPECT_GE(int(kicks.size()), beats * 3 / 4);  // kicks on most beats
        EXPECT_LE(int(kicks.size()), beats);
        double worst = 0;
        for (int k : kicks) {
            const double t = double(k) / clip->frequency();
            worst = std::max(worst, std::abs(t - std::round(t / beat) * beat));
        }
        EXPECT_LE(worst, 0.001);
    }
}
