#pragma once
// A test's hold on the rhythm game "GameDance": started with the tutorial done (unless
// asked), its songs swapped for silent clips of a chosen length, and driven through its
// buttons: start, the arrows of the sequence on screen, the beat at a chosen bar value.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/audio/AudioClip.h"
#include "engine/core/Object.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/data/PlayerPrefs.h"
#include "games/dance/rhythm/DanceControl.h"
#include "games/dance/rhythm/DanceProgressControl.h"
#include "games/dance/rhythm/DanceSoundManager.h"
#include "games/dance/rhythm/TopProgress.h"
#include "tests/support/Game.h"

namespace testing {

struct RhythmGame {
    struct Options {
        float songSeconds = 120;   // the length of every song
        bool tutorial = false;     // "DanceHow" left at 1
        double frameTime = 1.0 / 60;
        uint64_t seed = 7;
    };

    explicit RhythmGame(const Options& o) : game(Start(o)) {
        if (!o.tutorial) engine::PlayerPrefs::SetInt("DanceHow", 0);
        engine::SceneManager::LoadScene("GameDance");
        game.RunFrames(2);
        auto clip = engine::AudioClip::Create("ShortSong", int(o.songSeconds * 22050), 1, 22050);
        Sound()._BgMusic = {clip, clip, clip};
        game.RunSeconds(0.6);  // the scene's first moments
    }
    RhythmGame() : RhythmGame(Options{}) {}

    static Game Start(const Options& o) {
        Game::Options g;
        g.scene = "GameDance";
        g.seed = o.seed;
        g.frameTime = o.frameTime;
        return Game::Start(g);
    }

    Rhythm::DanceControl& Control() const { return *engine::GameObject::FindObjectOfType<Rhythm::DanceControl>(true); }
    Rhythm::TopProgress& Top() const { return *engine::GameObject::FindObjectOfType<Rhythm::TopProgress>(true); }
    Rhythm::DanceProgressControl& Track() const {
        return *engine::GameObject::FindObjectOfType<Rhythm::DanceProgressControl>(true);
    }
    Rhythm::DanceSoundManager& Sound() const {
        return *engine::GameObject::FindObjectOfType<Rhythm::DanceSoundManager>(true);
    }
    std::string State() const { return game.Field("//DanceControl", "DanceControl._current_state"); }
    int Count(const std::string& field) const { return std::stoi(game.Field("//DanceControl", "DanceControl." + field)); }

    // Start, the 10 s wait and the countdown: the song has just begun.
    void StartDance() {
        game.Click("//PanelBegin");
        game.RunSeconds(13.9);
        for (int i = 0; i < 60 && State() != "Dance"; ++i) game.RunFrames(1);
        ASSERT_EQ(State(), "Dance");
    }
    // Runs frames until a sequence shows (at most `seconds`); false when none came.
    bool WaitForArrows(double seconds = 5) {
        for (int i = 0; i < int(seconds * 60) + 1 && !Track().GetArrowIsShow(); ++i) game.RunFrames(1);
        return Track().GetArrowIsShow();
    }
    // The time stands still (the bar too) while `fn` presses buttons.
    template <class F>
    void Frozen(F fn) {
        engine::Time::SetTimeScale(0);
        fn();
        engine::Time::SetTimeScale(1);
    }
    // Presses the arrows of the sequence on screen, the first `count` of them (all: -1).
    void Enter(int count = -1) {
        const std::string list = game.Field("//DanceProgressControl", "DanceProgressControl._listarrow");
        static const char* const buttons[] = {"//ButtonUp", "//ButtonDown", "//ButtonLeft", "//ButtonRight"};
        Frozen([&] {
            for (size_t i = 0; i < list.size() && (count < 0 || int(i) < count); ++i)
                game.Click(buttons[list[i] - '0']);
        });
    }
    // The beat with the timing bar standing at `v`.
    void BeatAt(double v) {
        Frozen([&] {
            Top()._value_add = v;
            game.RunFrames(1);  // the zone follows the value
            game.Click("//ButtonBeat");
        });
    }
    // The arrows of the next sequence, entered and beaten at `v`.
    void Play(double v) {
        ASSERT_TRUE(WaitForArrows());
        Enter();
        BeatAt(v);
    }

    Game game;
};

}  // namespace testing
