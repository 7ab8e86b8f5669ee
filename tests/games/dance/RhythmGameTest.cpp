// The rhythm game as a child plays it: from the begin panel through the countdown
// and the dance to the result, the beats judged by where the timing bar stands,
// sequences missed by time, the first dance's tutorial, the settings, the stage
// camera and the ways out.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/data/PlayerPrefs.h"
#include "engine/render/Camera.h"
#include "games/dance/rhythm/CameraSwitcher.h"
#include "games/dance/rhythm/DanceHowToPlay.h"
#include "games/dance/rhythm/DancePanelEnd.h"
#include "games/dance/rhythm/StageDirector.h"
#include "engine/render/ScreenOverlay.h"
#include "shell/PlayerPrefsKey.h"
#include "tests/games/PlayedSounds.h"
#include "tests/games/dance/RhythmGame.h"
#include "tests/support/Selector.h"

using engine::GameObject;
using engine::PlayerPrefs;
using testing::RhythmGame;

namespace {
// Plays whole dances through the RhythmGame fixture and compares states, counters, labels and
// sprites with fixed expectations; the grade table alone needs no scene. A judged sequence takes a
// fixed order: the dance is started, a sequence is waited for, its arrows are entered, and the
// beat is pressed with the bar set to a chosen value. Moments in time are checked from both sides,
// with one look just before the expected instant and one just after. Positions are compared by
// distance within a small tolerance.
bool Near(engine::Vector3 a, engine::Vector3 b, float within = 1e-3f) { return (a - b).magnitude() <= within; }
}  // namespace

TEST(RhythmTimeline, FromStartThroughCountdownSongAndArrowsToTheResultAndTheCameraHome) {
    RhythmGame::Options o;
    o.songSeconds = 30;
    RhythmGame r(o);
    auto& camera = *GameObject::FindObjectOfType<Rhythm::CameraSwitcher>();
    // The camera's place has to be noted before the start button is pressed, since the sweep and
    // the jumps move it. The end of the test compares against this value.
    const engine::Vector3 home = camera.transform().position();
    EXPECT_EQ(r.State(), "DanceBegin");
    EXPECT_TRUE(r.game.Active("//DancePanelBegin"));

    r.game.Click("//PanelBegin");  // t0
    EXPECT_EQ(r.State(), "DanceReady");
    EXPECT_EQ(testing::Played("DanceStart"), 1);
    EXPECT_FALSE(r.game.Active("//DancePanelBegin"));
    // The start is followed by a wait of 10 s: at 9.9 s the countdown panel is still hidden, at
    // 10.1 s it shows 3. The later looks come a second apart, at 11.1, 12.1 and 13.1 s, each 0.1 s
    // after the label changes.
    r.game.RunSeconds(9.9);
    EXPECT_FALSE(r.game.Active("//DancePanelReadyToDance"));
    r.game.RunSeconds(0.2);  // t0 + 10.1
    EXPECT_TRUE(r.game.Active("//DancePanelReadyToDance"));
    EXPECT_EQ(r.game.Text("UI Root/DancePanelReadyToDance/Disc/_label"), "3");
    const char* counts[] = {"2", "1", "Go"};
    for (const char* c : counts) {
        r.game.RunSeconds(1);
        EXPECT_EQ(r.game.Text("UI Root/DancePanelReadyToDance/Disc/_label"), c);
    }
    // The dance begins 14 s after the press. The looks at 13.85 and 14.15 s stand on either side
    // of it, and the music must be silent at the first and playing at the second.
    r.game.RunSeconds(0.75);  // t0 + 13.85
    EXPECT_EQ(r.State(), "DanceReady");
    EXPECT_FALSE(r.Sound()._musicsources->isPlaying());
    r.game.RunSeconds(0.3);  // t0 + 14.15
    EXPECT_EQ(r.State(), "Dance");
    EXPECT_TRUE(r.Sound()._musicsources->isPlaying());
    EXPECT_LT(r.Control().GetCurrentMusicTime(), 0.3f);  // the song from its start
    EXPECT_TRUE(r.game.Active("//ButtonBeat"));
    // The first sequence is due 2 s into the dance, at 16 s, so 15.85 s finds the track empty and
    // 16.15 s finds one arrow.
    r.game.RunSeconds(1.7);  // t0 + 15.85
    EXPECT_FALSE(r.Track().GetArrowIsShow());
    r.game.RunSeconds(0.3);  // t0 + 16.15: the first sequence, of one arrow
    EXPECT_TRUE(r.Track().GetArrowIsShow());
    EXPECT_EQ(r.game.Field("//DanceProgressControl", "DanceProgressControl._listarrow").size(), 1u);

    // The dance ends 1 s before the song does, the result 5 s later.
    while (r.Control().GetCurrentMusicTime() < 28.9f && r.State() == "Dance") r.game.RunFrames(1);
    // The loop also stops when the state changes, so this check proves that the dance was still
    // running at 28.9 s of the 30 s song. The next 0.15 s carry it past 29 s.
    EXPECT_EQ(r.State(), "Dance");
    r.game.RunSeconds(0.15);
    EXPECT_EQ(r.State(), "DanceEndReady");
    EXPECT_EQ(testing::Played("DanceEnd"), 1);
    EXPECT_FALSE(r.Sound()._musicsources->isPlaying());
    EXPECT_FALSE(r.game.Active("//ButtonBeat"));
    // About 0.05 s of the wait have passed already, so 4.9 s more make 4.95 s and the result is
    // still held back. Another 0.2 s pass the 5 s mark.
    r.game.RunSeconds(4.9);
    EXPECT_EQ(r.State(), "DanceEndReady");
    r.game.RunSeconds(0.2);
    EXPECT_EQ(r.State(), "DanceEnd");
    EXPECT_TRUE(r.game.Active("//DancePanelEnd"));
    EXPECT_TRUE(Near(camera.transform().position(), home));
    EXPECT_EQ(r.game.Field("//Main Camera", "CameraSwitcher.autoChanging"), "false");

    // Its back button leads to the begin panel again.
    r.game.Click("//PanelBack");
    EXPECT_EQ(r.State(), "DanceBegin");
    EXPECT_TRUE(r.game.Active("//DancePanelBegin"));
    EXPECT_FALSE(r.game.Active("//DancePanelEnd"));
}

TEST(RhythmTimeline, ASongTooShortForTheFirstArrowsEndsWithNothingCountedGradeCAnd20CoinsShownOnly) {
    RhythmGame::Options o;
    // The dance stops 1 s before the song does, here at 1.5 s, while the first arrows are due at 2
    // s.
    o.songSeconds = 2.5f;  // over 1 s before the first arrows would come
    RhythmGame r(o);
    const int balance = PlayerPrefsKey::GetGameCoins();
    r.StartDance();
    // The dance ends at 1.5 s and the result follows 5 s later, at 6.5 s, so 7 s are enough to
    // reach it.
    r.game.RunSeconds(7);
    EXPECT_EQ(r.State(), "DanceEnd");
    for (const char* f : {"_current_fraction", "_current_all_product", "_current_all_miss", "_max_combo", "_max_miss",
                          "_max_good", "_max_great", "_max_perfect"})
        EXPECT_EQ(r.Count(f), 0) << f;
    // No sequence was shown, so the grade is that of 0 misses out of 0, which is a C and not the A
    // that a dance without misses would otherwise earn.
    EXPECT_EQ(r.game.Field("//_reting", "Image.sprite"), "C");
    EXPECT_EQ(r.game.Text("//_coin"), "20");
    EXPECT_EQ(r.game.Text("//_fraction#1"), "0");
    EXPECT_EQ(PlayerPrefsKey::GetGameCoins(), balance);  // the figure is only shown
}

TEST(RhythmJudging, RunsComboScoreAndTheFirstLengthsOfADance) {
    RhythmGame r;
    r.StartDance();
    // Perfect, Perfect, Great, Miss (all entered, outside the zones), Good, Good.
    const double at[] = {0.75, 0.72, 0.68, 0.3, 0.62, 0.88};
    const size_t lengths[] = {1, 2, 2, 3, 3, 4};
    // The beats score 20 + 20 + 10 + 0 + 5 + 5 = 60. The first three make a combo of 3, the miss
    // breaks it, and the last two start a new one of 2, so the longest combo stays at 3 while the
    // current one is 2.
    for (int i = 0; i < 6; ++i) {
        SCOPED_TRACE(i);
        ASSERT_TRUE(r.WaitForArrows(2));
        // The length is read before the beat, while the sequence is still on screen. These six
        // lengths open the cycle of sequence lengths.
        EXPECT_EQ(r.game.Field("//DanceProgressControl", "DanceProgressControl._listarrow").size(), lengths[i]);
        r.Enter();
        r.BeatAt(at[i]);
    }
    EXPECT_EQ(r.Control().GetCurrentFraction(), 60);
    EXPECT_EQ(r.Control().GetMaxPerfect(), 2);
    EXPECT_EQ(r.Control().GetMaxGreat(), 1);
    EXPECT_EQ(r.Control().GetMaxGood(), 2);
    EXPECT_EQ(r.Control().GetMaxCombo(), 3);
    EXPECT_EQ(r.Control().GetMaxMiss(), 1);
    EXPECT_EQ(r.Count("_current_combo"), 2);
    EXPECT_EQ(r.Control().GetCurrentAllMiss(), 1);
    EXPECT_EQ(r.Control().GetCurrentAllProduct(), 6);
    EXPECT_EQ(testing::Played("DanceMiss"), 1);
    EXPECT_EQ(r.game.Text("//_fraction"), "60");  // the top bar's score
    // The effect labels show the run under way: two Goods in a row and, since the miss, a combo of
    // two.
    EXPECT_EQ(r.game.Text("UI Root/DancePanelShowEffect/_effect_good/_label"), "X2");
    EXPECT_EQ(r.game.Text("UI Root/DancePanelShowEffect/_effect_combo/_label"), "X2");
}

// The values lie on and around the zone edges. 0.6 is still a miss and 0.61 a Good, while at the
// upper side 0.8 still counts as Perfect, 0.81 as Great and 0.9 as Good. Changing how an edge is
// compared shifts one of these rows.
TEST(RhythmJudging, AFullEntryIsJudgedByTheZoneTheBarStandsIn) {
    struct Row {
        double v;
        int score;  // 0: a miss
    };
    // 0.8 is a Perfect: the bar's value and the zone bounds are compared in one precision.
    const Row rows[] = {{0.6, 0},  {0.61, 5}, {0.66, 10}, {0.75, 20},
                        {0.8, 20}, {0.81, 10}, {0.9, 5},  {0.95, 0}};
    RhythmGame r;
    r.StartDance();
    for (const Row& row : rows) {
        SCOPED_TRACE(row.v);
        // All rows are played in one dance and the counters keep adding up, so each row is judged
        // by the difference from the values taken just before it.
        const int score = r.Control().GetCurrentFraction(), misses = r.Control().GetCurrentAllMiss();
        r.Play(row.v);
        EXPECT_EQ(r.Control().GetCurrentFraction() - score, row.score);
        EXPECT_EQ(r.Control().GetCurrentAllMiss() - misses, row.score == 0 ? 1 : 0);
    }
}

TEST(RhythmJudging, APartEntryMissesInThePerfectZoneAndAWrongArrowDoesNotMoveTheEntry) {
    RhythmGame r;
    r.StartDance();
    r.Play(0.75);  // the first sequence has one arrow
    ASSERT_TRUE(r.WaitForArrows(1));
    const std::string list = r.game.Field("//DanceProgressControl", "DanceProgressControl._listarrow");
    ASSERT_EQ(list.size(), 2u);
    static const char* const buttons[] = {"//ButtonUp", "//ButtonDown", "//ButtonLeft", "//ButtonRight"};
    // The digits of the list index the button table: 0 up, 1 down, 2 left, 3 right. Adding 1
    // modulo 4 gives a button that differs from the right one for every digit; for example 3
    // becomes 0, the up button. Time is stopped so that the bar cannot move on meanwhile.
    r.Frozen([&] { r.game.Click(buttons[(list[0] - '0' + 1) % 4]); });  // wrong
    EXPECT_EQ(r.game.Field("//DanceProgressControl", "DanceProgressControl._current_arrow_tag"), "0");
    // One of the two arrows is pressed, so the entry counter goes from 0 to 1 and the sequence
    // stays incomplete.
    r.Enter(1);
    EXPECT_EQ(r.game.Field("//DanceProgressControl", "DanceProgressControl._current_arrow_tag"), "1");
    EXPECT_EQ(r.game.Field("UI Root/DanceProgressControl/DownProgress/ArrowCombination2/Arrow1", "Image.sprite").substr(0, 6), "arrow_");
    EXPECT_EQ(r.game.Field("UI Root/DanceProgressControl/DownProgress/ArrowCombination2/Arrow1", "Image.sprite").back(), '1');  // entered
    // At 0.75 a full entry would be a Perfect. The half-finished one counts as a miss instead, so
    // the longest Perfect run stays at the 1 from the first sequence.
    r.BeatAt(0.75);
    EXPECT_EQ(r.Control().GetCurrentAllMiss(), 1);
    EXPECT_EQ(r.Control().GetMaxPerfect(), 1);
    EXPECT_FALSE(r.Track().GetArrowIsShow());
    // The next sequence comes 1 s after this miss: not yet at 0.9 s, but there at 1.1 s.
    r.game.RunSeconds(0.9);
    EXPECT_FALSE(r.Track().GetArrowIsShow());
    r.game.RunSeconds(0.2);
    EXPECT_TRUE(r.Track().GetArrowIsShow());  // 1 s after the miss
}

TEST(RhythmJudging, AnUnansweredSequenceMissesAtTheEndOfTheFirstFullSweepBegunWithIt) {
    RhythmGame r;
    r.StartDance();
    ASSERT_TRUE(r.WaitForArrows(2.2));
    // The sweep under way when it came ends without a judgement; the next full one ends with a miss.
    int ends = 0;
    double last = r.Top()._value_add;
    while (ends < 2) {
        r.game.RunFrames(1);
        const double v = r.Top()._value_add;
        // The bar's value rises during a sweep and drops back when the next begins, so a value
        // lower than that of the frame before marks the end of a sweep. At the first drop no miss
        // may be counted, at the second exactly one.
        if (v < last) {
            ++ends;
            EXPECT_EQ(r.Control().GetCurrentAllMiss(), ends == 1 ? 0 : 1) << ends;
        }
        last = v;
    }
    EXPECT_FALSE(r.Track().GetArrowIsShow());
    EXPECT_EQ(r.Control().GetMaxMiss(), 1);
    // A miss by time holds the next sequence back for 2 s, twice as long as a miss by the beat
    // button, so the looks are at 1.9 and 2.1 s.
    r.game.RunSeconds(1.9);
    EXPECT_FALSE(r.Track().GetArrowIsShow());
    r.game.RunSeconds(0.2);
    EXPECT_TRUE(r.Track().GetArrowIsShow());  // 2 s after the miss by time
}

TEST(RhythmJudging, WithLessThan15SecondsOfSongLeftAJudgementLeavesTheTrackEmpty) {
    RhythmGame::Options o;
    // 19 s leave room for two sequences at most before the 15 s limit matters: the first is judged
    // with 17 s left, the second with about 14 s left.
    o.songSeconds = 19;
    RhythmGame r(o);
    r.StartDance();
    r.Play(0.75);  // 2 s in, 17 s left: the next one comes
    ASSERT_TRUE(r.WaitForArrows(0.5));
    r.game.RunSeconds(2.5);  // under 15 s left
    r.Enter();
    r.BeatAt(0.75);
    EXPECT_EQ(r.Control().GetMaxPerfect(), 2);
    // The dance is about 5 s old here and would end at 18 s. After 10 s more it is still running,
    // so the track is empty because of the limit and not because the dance is over.
    r.game.RunSeconds(10);
    EXPECT_FALSE(r.Track().GetArrowIsShow());
    EXPECT_EQ(r.Control().GetCurrentAllProduct(), 2);
}

// A cycle has 15 sequences: six fixed lengths, then nine random ones between 4 and a limit set by
// the difficulty. The test plays through two cycles and checks both parts.
TEST(RhythmJudging, SequenceLengthsFollowTheCycleForEachDifficulty) {
    struct Row {
        const char* button;  // the settings panel's difficulty button
        size_t most;         // the longest random length
    };
    const Row rows[] = {{"1", 5}, {"2", 6}, {"3", 7}};
    for (const Row& row : rows) {
        SCOPED_TRACE(row.button);
        RhythmGame::Options o;
        o.songSeconds = 200;
        RhythmGame r(o);
        r.game.Click("//PanelSet");
        // The full path is needed because the song rows in the same panel are also named by
        // digits. The choice takes effect with the Sure button.
        r.game.Click(std::string("UI Root/DancePanelSet/Box/Difficulties/") + row.button);
        r.game.Click("//Sure");
        r.StartDance();
        // Two whole cycles and the first sequence of a third: 18 random lengths, so the longest comes.
        std::vector<size_t> lengths;
        for (int i = 0; i < 31; ++i) {
            ASSERT_TRUE(r.WaitForArrows(2.2)) << i;
            lengths.push_back(r.game.Field("//DanceProgressControl", "DanceProgressControl._listarrow").size());
            // Each sequence is answered with a Perfect, which keeps the wait for the next one
            // short. The 31 in a row are checked at the end as one unbroken run.
            r.Enter();
            r.BeatAt(0.75);
        }
        const std::vector<size_t> opening{1, 2, 2, 3, 3, 4};
        // The second cycle starts at index 15, so indices 15 to 20 must repeat indices 0 to 5.
        for (int start : {0, 15})
            EXPECT_EQ(std::vector<size_t>(lengths.begin() + start, lengths.begin() + start + 6), opening) << start;
        size_t longest = 0;
        for (int i = 0; i < 30; ++i) {
            // Positions 0 to 5 of a cycle are the fixed opening and are skipped. Index 17 is
            // position 2 and is left out; index 21 is position 6 and is checked as a random
            // length.
            if (i % 15 < 6) continue;
            EXPECT_GE(lengths[size_t(i)], 4u) << i;
            EXPECT_LE(lengths[size_t(i)], row.most) << i;
            longest = std::max(longest, lengths[size_t(i)]);
        }
        EXPECT_EQ(longest, row.most);  // the difficulty's longest length does come
        // Index 30 is position 0 of the third cycle, where the length falls back to one arrow.
        EXPECT_EQ(lengths[30], 1u);
        EXPECT_EQ(r.Control().GetMaxPerfect(), 31);
    }
}

// One second is run at three frame rates. At 60 frames a second it takes two frames to pass 20 ms,
// which gives 30 steps. At 20 frames each frame is long enough but brings one step, so 20. At 100
// frames a step comes every third frame, so 33.
TEST(RhythmTopBar, StepsAtMostOncePerFrameAndPer20Milliseconds) {
    struct Row {
        double frameTime;
        int frames;
        int steps;
    };
    const Row rows[] = {{1.0 / 60, 60, 30}, {1.0 / 20, 20, 20}, {1.0 / 100, 100, 33}};
    for (const Row& row : rows) {
        SCOPED_TRACE(row.frameTime);
        RhythmGame::Options o;
        o.frameTime = row.frameTime;
        RhythmGame r(o);
        r.StartDance();
        // Both the bar and the time it has gathered are set to 0, so that the count does not
        // depend on what the start of the dance left behind.
        r.Top()._value_add = 0;
        r.Top().time_add = 0;
        r.game.RunFrames(row.frames);
        // A step is 0.007, so 30 steps make 0.21. The tolerance lets the count be off by one step,
        // for a frame that falls on either side of a limit.
        EXPECT_NEAR(r.Top()._value_add, row.steps * 0.007, 0.0071);
    }
}

TEST(RhythmTopBar, TimeLeftWithoutLeadingZeros) {
    struct Row {
        float left;
        const char* shown;
    };
    // Seconds are cut down to whole ones and not padded: 125 s are 2 minutes and 5 seconds, shown
    // as 2:5. Exactly 60 s stay in the seconds as 0:60, and the minute appears from 61 s on, as
    // 1:1.
    const Row rows[] = {{125, "2:5"}, {60, "0:60"}, {61, "1:1"}, {42.3f, "0:42"}, {0.5f, "0:0"}};
    for (const Row& row : rows) EXPECT_EQ(Rhythm::TopProgress::TimeLeft(row.left), row.shown) << row.left;
    RhythmGame::Options o;
    o.songSeconds = 126;
    RhythmGame r(o);
    r.StartDance();
    // Half a second into a 126 s song leaves about 125.5 s, which is cut to 125 and so shows the
    // same text as the first row.
    r.game.RunSeconds(0.5);
    EXPECT_EQ(r.game.Text("//_muisctime"), "2:5");
    EXPECT_EQ(r.game.Text("//_musicname"), "Hey Now");
    // The song held at exactly 60 and 61 s before its end.
    r.Sound()._musicsources->Pause();
    for (const Row& row : {Row{60, "0:60"}, Row{61, "1:1"}}) {
        // With the music paused the set time holds while the frame runs. 126 - 60 puts the song at
        // 66 s and 126 - 61 at 65 s, which leaves exactly the row's time.
        r.Sound()._musicsources->SetTime(126 - row.left);
        r.game.RunFrames(1);
        EXPECT_EQ(r.game.Text("//_muisctime"), row.shown) << row.left;
    }
}

TEST(RhythmResult, GradeByMissesOfSequencesInOnePrecision) {
    struct Row {
        int misses, sequences;
        const char* grade;
    };
    // The share of misses decides, and the limits belong to the better grade: 2 of 10 is 0.2 and
    // still an A, 4 of 10 is 0.4 and still a B. With no sequences there is no share to work out,
    // and the grade is C.
    const Row rows[] = {{2, 10, "A"}, {3, 10, "B"}, {4, 10, "B"}, {5, 10, "C"}, {0, 0, "C"}, {0, 1, "A"}};
    for (const Row& row : rows)
        EXPECT_EQ(Rhythm::DancePanelEnd::Grade(row.misses, row.sequences), row.grade)
            << row.misses << " of " << row.sequences;
}

TEST(RhythmResult, TenSequencesWith2MissesGradeA3B5C) {
    struct Row {
        int misses;
        const char* grade;
        const char* coins;
    };
    for (const Row& row : {Row{2, "A", "50"}, Row{3, "B", "40"}, Row{5, "C", "20"}}) {
        SCOPED_TRACE(row.misses);
        RhythmGame r;
        r.StartDance();
        // Nine judged, the tenth on screen when the dance stops.
        for (int i = 0; i < 9; ++i) {
            ASSERT_TRUE(r.WaitForArrows()) << i;
            // The misses come first: with 3 asked for, rounds 0 to 2 beat without any arrow
            // entered and rounds 3 to 8 enter everything. The bar stands in the Perfect zone each
            // time, so the entry alone makes the difference.
            if (i >= row.misses) r.Enter();  // else nothing entered: a miss
            r.BeatAt(0.75);
        }
        ASSERT_TRUE(r.WaitForArrows());
        r.game.Click("//EndDance");
        r.game.RunSeconds(5.2);
        ASSERT_EQ(r.State(), "DanceEnd");
        // Sequences are counted when they are shown, so the unanswered tenth is part of the 10 but
        // is not counted as a miss. That makes the shares 2, 3 and 5 out of 10.
        EXPECT_EQ(r.Control().GetCurrentAllProduct(), 10);
        EXPECT_EQ(r.Control().GetCurrentAllMiss(), row.misses);
        EXPECT_EQ(r.game.Field("//_reting", "Image.sprite"), row.grade);
        EXPECT_EQ(r.game.Text("//_coin"), row.coins);
    }
}

TEST(RhythmResult, TheResultShowsTheLongestRunsAndTheCoinsOfTheGradeAndDifficulty) {
    RhythmGame::Options o;
    o.songSeconds = 30;
    RhythmGame r(o);
    r.game.Click("//PanelSet");
    r.game.Click("UI Root/DancePanelSet/Box/Difficulties/3");  // hard
    r.game.Click("//Sure");
    const int balance = PlayerPrefsKey::GetGameCoins();
    r.StartDance();
    // Three Perfects are played, but the Great splits them into runs of 2 and 1, so the result
    // shows 2. The combo runs through all four beats.
    for (double v : {0.75, 0.75, 0.68, 0.75}) r.Play(v);
    r.game.Click("//EndDance");
    r.game.RunSeconds(5.2);
    ASSERT_EQ(r.State(), "DanceEnd");
    EXPECT_EQ(r.game.Text("//_perfect"), "2");
    EXPECT_EQ(r.game.Text("//_great"), "1");
    EXPECT_EQ(r.game.Text("//_combo"), "4");
    EXPECT_EQ(r.game.Text("//_miss"), "0");
    EXPECT_EQ(r.game.Field("//_reting", "Image.sprite"), "A");
    // No miss in four sequences is an A. On the hard setting that shows 250 coins, against 50 on
    // the easy one, and the balance is left alone here too.
    EXPECT_EQ(r.game.Text("//_coin"), "250");
    EXPECT_EQ(PlayerPrefsKey::GetGameCoins(), balance);
}

TEST(RhythmMends, AShowLeftOverFromTheLastDanceDoesNotAddToTheNewSequence) {
    RhythmGame r;
    r.StartDance();
    ASSERT_TRUE(r.WaitForArrows(2.2));
    // A sweep that begins with the sequence on screen, stopped near its end.
    while (!(r.Top()._progress_Iseffective && r.Top()._value_add > 0.97)) r.game.RunFrames(1);
    r.game.Click("//EndDance");
    r.game.RunSeconds(5.2);
    r.game.Click("//PanelBack");
    r.StartDance();
    // The bar goes on where it stopped: its sweep ends with a miss by time of the old sequence,
    // whose 2 s wait runs beside the new dance's own.
    r.game.RunSeconds(0.3);
    EXPECT_EQ(r.Control().GetCurrentAllMiss(), 1);
    // By 2.2 s both waits have run out: the new dance's own at 2 s and the old sequence's at about
    // 2.15 s. The second show must be refused; if it were added, the list would hold more than one
    // arrow and the count would be 2.
    r.game.RunSeconds(1.9);
    EXPECT_EQ(r.game.Field("//DanceProgressControl", "DanceProgressControl._listarrow").size(), 1u);
    EXPECT_EQ(r.Control().GetCurrentAllProduct(), 1);
    EXPECT_TRUE(engine::Log::Contains("a sequence is already on screen"));
    r.Play(0.75);
    ASSERT_TRUE(r.WaitForArrows(0.5));
    // The refused show must not use up a place in the cycle either, so the next length is 2, as in
    // any dance.
    EXPECT_EQ(r.game.Field("//DanceProgressControl", "DanceProgressControl._listarrow").size(), 2u);
}

TEST(RhythmMends, OutOfRangeSongsAndCameraPointsDoNothingButWarn) {
    RhythmGame r;
    r.Control().SetCurrentMusicTag(7);  // a row the table lacks
    r.game.Click("//PanelBegin");
    EXPECT_TRUE(engine::Log::Contains("DanceSoundManager: no song clip 7"));
    auto& director = *GameObject::FindObjectOfType<Rhythm::StageDirector>();
    director.SwitchCamera(99);
    EXPECT_TRUE(engine::Log::Contains("StageDirector: no camera point 99"));
    auto& camera = *GameObject::FindObjectOfType<Rhythm::CameraSwitcher>();
    // Without viewpoints there is nowhere to jump to, so starting the automatic change has to
    // leave it switched off.
    camera.points.clear();
    camera.StartAutoChange();
    EXPECT_TRUE(engine::Log::Contains("CameraSwitcher: no viewpoints"));
    EXPECT_FALSE(camera.autoChanging());
}

TEST(RhythmTutorial, TheFirstDanceTeachesStartUpAndBeatAndEndsWithAPerfect) {
    RhythmGame::Options o;
    o.tutorial = true;
    RhythmGame r(o);
    EXPECT_TRUE(r.game.Active("//_panshouzhi"));  // on the start button
    r.game.Click("//PanelSet");                    // dead while the tutorial runs
    EXPECT_FALSE(r.game.Active("//DancePanelSet"));
    r.game.Click("//PanelBegin");
    EXPECT_FALSE(r.game.Active("//_panshouzhi"));
    r.game.RunSeconds(14.1);
    ASSERT_TRUE(r.WaitForArrows(2.2));
    EXPECT_EQ(r.game.Field("//DanceProgressControl", "DanceProgressControl._listarrow"), "0");  // up
    // The bar stops at its first value of 0.5 or more, the hand on the up button.
    while (!r.game.Active("//_panshouzhi")) r.game.RunFrames(1);
    // The bar goes up by 0.007 a step and stops at the first value that reaches 0.5, so it can
    // overshoot by less than one step. After two more seconds it must still be at this very value.
    const double stopped = r.Top()._value_add;
    EXPECT_GE(stopped, 0.5);
    EXPECT_LT(stopped, 0.5 + 0.0071);
    r.game.RunSeconds(2);
    EXPECT_EQ(r.Top()._value_add, stopped);
    for (const char* dead : {"//ButtonDown", "//ButtonLeft", "//ButtonRight"}) r.game.Click(dead);
    r.game.Click("//ButtonBeat");  // nothing during this step
    // The counts are added up, so a single sound from any of the four dead buttons makes the sum
    // differ from 0.
    EXPECT_EQ(testing::Played("DanceDown") + testing::Played("DanceLeft") + testing::Played("DanceRight") +
                  testing::Played("DanceBeat"),
              0);
    // Outside the tutorial, a beat before the arrow is entered would be a miss. None may be
    // counted during this step.
    EXPECT_EQ(r.Control().GetCurrentAllMiss(), 0);
    r.game.Click("//ButtonUp");
    EXPECT_EQ(testing::Played("DanceUp"), 1);
    EXPECT_FALSE(r.game.Active("//_panshouzhi"));
    // Then at its first value of 0.75 or more, the hand on the beat button.
    while (!r.game.Active("//_panshouzhi")) r.game.RunFrames(1);
    EXPECT_GE(r.Top()._value_add, 0.75);
    EXPECT_EQ(r.Top().GetCurrentProgressState(), Rhythm::TopProgress::TopProgressState::Perfect);
    r.game.Click("//ButtonBeat");
    EXPECT_EQ(r.Control().GetMaxPerfect(), 1);
    // The default of 1 would come back if nothing were stored, so a 0 shows that finishing the
    // tutorial was written down.
    EXPECT_EQ(PlayerPrefs::GetInt("DanceHow", 1), 0);
    EXPECT_FALSE(r.game.Active("//_panshouzhi"));
    EXPECT_EQ(r.game.Field("//DanceHowToPlay", "DanceHowToPlay.is_show_howtoplay"), "false");
}

TEST(RhythmSettings, CancelLeavesTheBeginPanelAsItWasAndOkAppliesBoth) {
    RhythmGame r;
    const std::string song = r.game.Text("//_music_name"), level = r.game.Text("//_difficult");
    EXPECT_EQ(song, "Hey Now");
    EXPECT_EQ(level, "Easy");
    r.game.Click("//PanelSet");
    r.game.Click("UI Root/DancePanelSet/Box/Songs/3");
    r.game.Click("UI Root/DancePanelSet/Box/Difficulties/2");
    // Two labels with similar names are involved: _difficulty is in the settings panel and changes
    // with each pick, while _difficult is on the begin panel and changes when the settings are
    // applied.
    EXPECT_EQ(r.game.Text("//_difficulty"), "Normal");
    EXPECT_EQ(r.game.Field("UI Root/DancePanelSet/Box/Songs/3", "DanceMusic.selected"), "true");
    r.game.Click("//Close");
    EXPECT_FALSE(r.game.Active("//DancePanelSet"));
    EXPECT_EQ(r.game.Text("//_music_name"), song);
    EXPECT_EQ(r.game.Text("//_difficult"), level);
    // Easy leaves the second star at star_2, while Hard, further down, shows star_1 on all three.
    EXPECT_EQ(r.game.Field("//_star2", "Image.sprite"), "star_2");

    r.game.Click("//PanelSet");  // opens with the applied values again
    EXPECT_EQ(r.game.Text("//_difficulty"), "Easy");
    r.game.Click("UI Root/DancePanelSet/Box/Songs/3");
    r.game.Click("UI Root/DancePanelSet/Box/Difficulties/3");
    r.game.Click("//Sure");
    EXPECT_EQ(r.game.Text("//_music_name"), "Beat Your Competition");
    EXPECT_EQ(r.game.Text("//_difficult"), "Hard");
    for (const char* star : {"//_star1", "//_star2", "//_star3"}) EXPECT_EQ(r.game.Field(star, "Image.sprite"), "star_1");
    // The song rows count from 1 and the tags from 0, so row 3 is tag 2.
    EXPECT_EQ(r.Control().GetCurrentMusicTag(), 2);
}

TEST(RhythmCamera, JumpsNeverToTheSamePointNorOneNearTheDancerAndLooksAtItWithStability1) {
    RhythmGame r;
    auto& camera = *GameObject::FindObjectOfType<Rhythm::CameraSwitcher>();
    ASSERT_NE(camera.target, nullptr);
    const engine::Vector3 dancer = camera.target->transform().position();
    // A viewpoint 0.4 from the dancer is never drawn.
    auto& near = GameObject::Create("NearPoint");
    near.transform().SetPosition(dancer + engine::Vector3{0, 0, -0.4f});
    // The near point is added at the end, so its index is the size of the list minus 1. The loop
    // checks that this index is never the current one.
    camera.points.push_back(&near);
    camera.stability = 1;
    r.StartDance();
    // No valid index is -1, so the first comparison passes whatever point the dance begins with.
    int previous = -1;
    for (int jump = 0; jump < 30; ++jump) {
        const int now = std::stoi(r.game.Field("//Main Camera", "CameraSwitcher.current"));
        ASSERT_GE(now, 0);
        EXPECT_NE(now, previous);
        EXPECT_NE(now, int(camera.points.size()) - 1);
        EXPECT_TRUE(Near(camera.transform().position(), camera.points[size_t(now)]->transform().position()));
        EXPECT_TRUE(Near(camera.followPoint, dancer));
        previous = now;
        // One interval passes between two looks, so each round sees one jump. At 2 s each, 30
        // rounds take 60 s and stay well within the 120 s song.
        r.game.RunSeconds(camera.interval);
    }
}

TEST(RhythmCamera, TheLookPointClosesOnTheDancerWithItsHalfLifeAndASinglePointStaysPut) {
    RhythmGame r;
    auto& camera = *GameObject::FindObjectOfType<Rhythm::CameraSwitcher>();
    EXPECT_FALSE(camera.enabled());  // still outside the dance
    r.StartDance();
    EXPECT_TRUE(camera.enabled());
    camera.StopAutoChange();  // no jump meanwhile
    const engine::Vector3 dancer = camera.target->transform().position();
    camera.followPoint = dancer + engine::Vector3{2, 0, 0};
    // The distance shrinks exponentially with the rotation speed as its rate, so it halves after
    // ln 2 divided by that speed. The offset of 2 set above must therefore be about 1; the
    // tolerance covers the whole number of frames.
    r.game.RunSeconds(std::log(2.0) / camera.rotationSpeed);  // one half-life
    EXPECT_NEAR(camera.followPoint.x - dancer.x, 1.0, 0.03);

    // With a single point the rule against staying at the same one cannot hold, so the next point
    // after 0 is 0 again, and the camera must still be there after five intervals.
    camera.points.resize(1);
    EXPECT_EQ(camera.NextPoint(0), 0);
    camera.StartAutoChange();
    r.game.RunSeconds(5 * camera.interval);
    EXPECT_EQ(r.game.Field("//Main Camera", "CameraSwitcher.current"), "0");
    EXPECT_TRUE(Near(camera.transform().position(), camera.points[0]->transform().position()));

    // The camera button: off brings the camera home and keeps it there.
    r.game.Click("//ButtonCamera");
    EXPECT_EQ(r.game.Field("//ButtonCamera", "Button.sprite"), "Camera_2");
    EXPECT_FALSE(camera.autoChanging());
    EXPECT_TRUE(Near(camera.transform().position(), camera.startPos));
    r.game.Click("//ButtonCamera");
    EXPECT_EQ(r.game.Field("//ButtonCamera", "Button.sprite"), "Camera_1");
    EXPECT_TRUE(camera.autoChanging());
}

// The lens follows the distance to the dancer from the dance's very first jump on: the
// switcher is switched on before the controller starts it jumping.
TEST(RhythmCamera, EveryJumpFromTheFirstSetsTheFieldOfViewByTheDistanceToTheDancer) {
    RhythmGame r;
    auto& camera = *GameObject::FindObjectOfType<Rhythm::CameraSwitcher>();
    auto& lens = *camera.GetComponent<engine::Camera>();
    const float before = lens.fieldOfView;
    // Both positions are read anew at each call, so the expected value belongs to the camera's
    // place at that moment. It has to be worked out after the jump, not before.
    auto expected = [&] {
        return camera.fovCurve.Evaluate(engine::Vector3::Distance(camera.target->transform().position(),
                                                                  camera.transform().position()));
    };
    r.StartDance();
    EXPECT_EQ(r.game.Field("//Main Camera", "CameraSwitcher.current"), "0");
    // If the first view's lens were close to the scene's own, the next check would pass even when
    // the first jump had set nothing.
    EXPECT_GT(std::abs(expected() - before), 1.f);  // the first view's lens differs from the scene's
    EXPECT_NEAR(lens.fieldOfView, expected(), 1e-3f);
    std::vector<float> seen{lens.fieldOfView};
    for (int jump = 1; jump <= 8; ++jump) {
        SCOPED_TRACE(jump);
        r.game.RunSeconds(camera.interval);
        EXPECT_NEAR(lens.fieldOfView, expected(), 1e-3f);
        seen.push_back(lens.fieldOfView);
    }
    // The views must really differ in distance, otherwise a lens that stayed fixed after the first
    // jump could meet every check in the loop.
    EXPECT_GT(*std::max_element(seen.begin(), seen.end()) - *std::min_element(seen.begin(), seen.end()), 3.f);
}

TEST(RhythmCamera, BeforeTheCountdownTheCameraSweepsInToItsPlace) {
    RhythmGame r;
    auto& camera = *GameObject::FindObjectOfType<Rhythm::CameraSwitcher>();
    const engine::Vector3 home = camera.startPos;
    r.game.Click("//PanelBegin");
    // The sweep starts 1.5 s after the press. At 1.4 s the camera has not moved, and at 1.9 s it
    // is more than 1.5 units away from its place.
    r.game.RunSeconds(1.4);
    EXPECT_TRUE(Near(camera.transform().position(), home));
    r.game.RunSeconds(0.5);  // 1.5 s after the start, from farther back
    EXPECT_EQ(r.game.Field("//Main Camera", "Animator.state"), "CameraReady");
    EXPECT_GT((camera.transform().position() - home).magnitude(), 1.5f);
    // This brings the time to 9.4 s after the press, before the countdown panel opens at 10 s, and
    // the camera must be back by then.
    r.game.RunSeconds(7.5);
    EXPECT_TRUE(Near(camera.transform().position(), home, 0.01f));
}

TEST(RhythmStage, PropsAreLitAndTheOverlayFollowsItsIntensity) {
    RhythmGame r;
    for (int i = 1; i <= 6; ++i) EXPECT_TRUE(r.game.Active("//Prop" + std::to_string(i)));
    auto& director = *GameObject::FindObjectOfType<Rhythm::StageDirector>();
    auto* overlay = GameObject::Find("Main Camera")->GetComponent<engine::ScreenOverlay>();
    ASSERT_NE(overlay, nullptr);
    struct Row {
        float intensity;
        bool on;
    };
    // The overlay needs more than 0.01 to be on: 0.01 itself turns it off and 0.011 turns it on.
    // The intensity is passed on in both cases, even when the overlay is off.
    for (Row row : {Row{0.5f, true}, Row{0.01f, false}, Row{0.011f, true}, Row{0, false}}) {
        director.overlayIntensity = row.intensity;
        r.game.RunFrames(1);
        EXPECT_EQ(overlay->enabled(), row.on) << row.intensity;
        EXPECT_FLOAT_EQ(overlay->intensity, row.intensity);
    }
}

TEST(RhythmWayOut, FromTheSelectorAndBackHomeByTheButtonAndByTheBackKeyOnEachScreen) {
    auto game = testing::Game::Start("Games");
    game.RunSeconds(0.6);  // the selector takes no taps in its first half second
    testing::OpenFromSelector(game, "GameDance");
    game.RunSeconds(0.6);
    game.Click("//BackGameScene");
    // The new scene is not looked for in the same frame as the press; a few frames are run first
    // to let the change happen.
    game.RunFrames(3);
    EXPECT_EQ(game.SceneName(), "GameScene");

    RhythmGame r;
    r.game.Click("//PanelSet");
    r.game.Back();  // the settings panel closes
    EXPECT_FALSE(r.game.Active("//DancePanelSet"));
    EXPECT_EQ(r.game.SceneName(), "GameDance");
    r.StartDance();
    r.game.Back();  // the dance stops, as its stop button does
    EXPECT_EQ(r.State(), "DanceEndReady");
    // Stopping the dance leads to the same 5 s wait as its natural end. The back key is pressed
    // after it, when the result is on screen.
    r.game.RunSeconds(5.2);
    r.game.Back();  // the result goes back to the begin panel
    EXPECT_EQ(r.State(), "DanceBegin");
    r.game.Back();  // and the begin panel home, at once
    r.game.RunFrames(3);
    EXPECT_EQ(r.game.SceneName(), "GameScene");
}

TEST(RhythmDancer, AMissStumblesAndTheDancePicksUpWhereItWas) {
    RhythmGame r;
    r.StartDance();
    r.game.RunFrames(2);  // the trigger is taken at the animator's next step
    EXPECT_EQ(r.game.Field("//Cat", "Animator.state"), "Dance1");
    // The sequence shown 2 s into the dance is still waiting after these 3 s, so the beat that
    // follows has something to judge.
    r.game.RunSeconds(3);  // half into the six-second dance
    ASSERT_TRUE(r.WaitForArrows());
    r.BeatAt(0.3);  // nothing entered: a miss
    r.game.RunSeconds(0.3);
    EXPECT_EQ(r.game.Field("//Cat", "Animator.state"), "Miss");
    // The dancer keeps the place in the dance where the miss broke in, as a share of its length.
    // Three of six seconds are about 0.5, so a value above 0.4 shows that it was kept and not
    // reset.
    const float at = std::stof(r.game.Field("//Cat", "DanceGirl._current_normaltime"));
    EXPECT_GT(at, 0.4f);
    r.game.RunSeconds(0.7);  // the stumble is over
    EXPECT_EQ(r.game.Field("//Cat", "Animator.state"), "Dance1");
    auto* animator = GameObject::Find("Cat")->GetComponent<engine::Animator>();
    // The dance must go on from the kept share and not from 0. The tolerance of 0.1 is 0.6 s of
    // the six-second dance and covers the time run since it resumed.
    EXPECT_NEAR(animator->GetCurrentAnimatorStateInfo().normalizedTime, at, 0.1f);
}

TEST(RhythmController, TheReservedStateChangesOnlyTheStateAndTheScoreAdds) {
    RhythmGame r;
    r.StartDance();
    // The setter adds its argument to the score instead of replacing it, so two calls with 5 make
    // 10.
    r.Control().SetCurrentFraction(5);
    r.Control().SetCurrentFraction(5);
    EXPECT_EQ(r.Control().GetCurrentFraction(), 10);
    // The dance is running when the state is switched, so the beat button, the music and the
    // dancer's animation can be checked for having stayed as they were.
    r.Control().SetCurrentState(Rhythm::DanceControl::DanceState::DanceShowTime);
    EXPECT_EQ(r.State(), "DanceShowTime");
    EXPECT_TRUE(r.game.Active("//ButtonBeat"));  // nothing hidden
    EXPECT_TRUE(r.Sound()._musicsources->isPlaying());
    EXPECT_EQ(r.game.Field("//Cat", "DanceGirl._current_ani_name"), "Dance1");
}

TEST(RhythmStage, FastForwardMovesTheTimelinesAnimatorsOnlyWhenAllowed) {
    RhythmGame r;
    r.StartDance();
    r.game.RunFrames(2);
    auto& director = *GameObject::FindObjectOfType<Rhythm::StageDirector>();
    auto* animator = GameObject::Find("Cat")->GetComponent<engine::Animator>();
    ASSERT_EQ(r.game.Field("//Cat", "Animator.state"), "Dance1");
    const float before = animator->GetCurrentAnimatorStateInfo().normalizedTime;
    director.FastForward(3);  // ignored by default
    // No frame is run between the call and this look, so the place in the animation must be the
    // same but for rounding.
    EXPECT_NEAR(animator->GetCurrentAnimatorStateInfo().normalizedTime, before, 1e-4f);
    director.ignoreFastForward = false;
    director.FastForward(3);  // half of the six-second dance, cross-faded
    // 3 s are half of the six-second dance, and the 0.6 s run here add another 0.1, so the
    // animation should stand 0.6 of its length further on than before.
    r.game.RunSeconds(0.6);
    EXPECT_NEAR(animator->GetCurrentAnimatorStateInfo().normalizedTime, before + 0.5f + 0.6f / 6, 0.05f);
}

// What a script sees of the game through `expect field`, from the begin panel through a
// Perfect to the result.
TEST(RhythmFields, TheGamePublishesItsStateUnderItsOwnFieldNames) {
    RhythmGame r;
    // A line that fails is reported with the game's own error text and the rest are still checked,
    // so one run shows all fields that do not match.
    auto expect = [&](const std::vector<std::string>& lines) {
        for (const std::string& line : lines) EXPECT_TRUE(r.game.Do("expect field " + line)) << r.game.lastError();
    };
    expect({"* DancePanelBegin._music_name \"Hey Now\"", "* DancePanelBegin._difficult Easy",
            "* DancePanelBegin._star2 star_2", "\"//Main Camera\" CameraSwitcher.targetName DancerLook",
            "* CameraSwitcher.interval 2", "* CameraSwitcher.stability 0.5", "* CameraSwitcher.autoChange false",
            "* CameraSwitcher.autoChanging false", "* StageDirector.ignoreFastForward true",
            "* DanceCameraControl._maincamera \"Main Camera\"", "* DanceHowToPlay.is_show_step1 true",
            "* DanceSoundManager._BgMusic \"ShortSong ShortSong ShortSong\"",
            "* DanceSoundManager._begingready DanceStart"});
    r.StartDance();
    expect({"* CameraSwitcher.autoChanging true", "* CameraSwitcher.current 0",
            "* DanceSoundManager._musicsources.clip ShortSong", "* DanceSoundManager._musicsources.isPlaying true"});
    ASSERT_TRUE(r.WaitForArrows());
    const std::string list = r.game.Field("//DanceProgressControl", "DanceProgressControl._listarrow");
    ASSERT_EQ(list.size(), 1u);
    // The digit in the list is the arrow's orientation. False asks for the picture of an arrow not
    // yet entered; after the entry the same name carries the ending _1.
    const std::string picture = Rhythm::ArrowPicture(Rhythm::ArrowOrientation(list[0] - '0'), false);
    const std::string row = "UI Root/DanceProgressControl/DownProgress/ArrowCombination1";
    expect({"\"" + row + "\" ArrowCombination._arrowcombination " + picture});
    r.Enter();
    expect({"\"" + row + "\" ArrowCombination._arrowcombination " + picture + "_1",
            "* DanceProgressControl._allArrowMatch true"});
    r.BeatAt(0.75);
    expect({"* TopProgress._current_progresstate Perfect", "* DanceProgressControl._analyzingmatch false",
            "\"UI Root/DancePanelShowEffect/_effect_perfect\" DanceFontEffect._label X1"});
    r.game.Click("//EndDance");
    r.game.RunSeconds(5.2);
    // One sequence was shown and met with a Perfect, so there are 0 misses out of 1: grade A,
    // worth 50 coins on the easy setting.
    expect({"* DancePanelEnd._perfect 1", "* DancePanelEnd._miss 0", "* DancePanelEnd._reting A",
            "* DancePanelEnd._coin 50", "* CameraSwitcher.autoChanging false",
            "* DanceSoundManager._musicsources.isPlaying false"});
}
