// The rhythm game's three songs as scripts/make-songs writes them: each exactly
// its length to the sample, and every kick found in the samples on the beat grid;
// and the game's scene finds them.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/audio/Audio.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Scene.h"
#include "engine/data/PlayerPrefs.h"
#include "games/dance/rhythm/DanceSoundManager.h"
#include "tests/support/Game.h"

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

// The real scene, its songs not swapped: the three songs are found and loaded with their
// lengths, the begin screen plays one of them, and a dance plays the one chosen.
TEST(RhythmSongs, TheGameFindsItsThreeSongsWithTheirLengths) {
    const char* const files[] = {"HeyNow", "DrinksOnTheBar", "BeatYourCompetition"};
    const float seconds[] = {130, 175, 173};
    for (const char* file : files)
        if (!std::filesystem::exists(std::string(CHATTY_SOURCE_DIR) + "/assets/dance/songs/" + file + ".wav"))
            GTEST_SKIP() << "assets/dance/songs/" << file << ".wav was not made (scripts/make-songs makes the songs)";
    auto game = testing::Game::Start("GameDance");
    engine::PlayerPrefs::SetInt("DanceHow", 0);  // no tutorial: the settings are live
    engine::SceneManager::LoadScene("GameDance");
    game.RunSeconds(0.6);
    auto& sound = *engine::GameObject::FindObjectOfType<Rhythm::DanceSoundManager>();
    ASSERT_EQ(sound._BgMusic.size(), 3u);
    for (size_t i = 0; i < 3; ++i) {
        SCOPED_TRACE(files[i]);
        ASSERT_NE(sound._BgMusic[i], nullptr);
        EXPECT_NEAR(sound._BgMusic[i]->length(), seconds[i], 1e-3);
    }
    EXPECT_FALSE(engine::Log::Contains("GameDance: no song"));
    EXPECT_TRUE(game.Do("expect field * DanceSoundManager._musicsources.isPlaying true")) << game.lastError();

    game.Click("//PanelSet");
    game.Click("UI Root/DancePanelSet/Box/Songs/2");
    game.Click("//Sure");
    game.Click("//PanelBegin");
    EXPECT_EQ(sound._musicsources->clip, sound._BgMusic[1]);
    game.RunSeconds(14.2);  // the wait and the countdown: the song plays
    EXPECT_TRUE(sound._musicsources->isPlaying());
    EXPECT_NEAR(sound.GetMusicLength(), 175, 1e-3);
    EXPECT_EQ(game.Text("//_musicname"), "Drinks On The Bar");
}
