#pragma once
// A home scene under test: the fixture's game plus handles on the character, its
// animator and voice repeat, a record of the character's events, and taps on its
// body parts as the main camera sees them.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "character/PlayerAniController.h"
#include "character/RepeatStateMachine.h"
#include "engine/anim/Animator.h"
#include "engine/audio/Audio.h"
#include "engine/render/Camera.h"
#include "engine/core/Object.h"
#include "tests/support/Game.h"

namespace testing {

class HomeGame {
public:
    // Starts the home ("GameScene") of `app` (empty: the default app, the cat's).
    explicit HomeGame(const std::string& app = "", int width = 1280, int height = 720)
        : game(Start(app, width, height)) {
        character = engine::GameObject::FindObjectOfType<PlayerAniController>();
        EXPECT_NE(character, nullptr);
        if (!character) return;
        animator = character->playerAni.get();
        repeat = character->repeatSet.get();
        for (auto* ev : {&character->MoveComplete, &character->MovePrologue, &character->ParticleSet,
                         &character->TouchCall, &character->ListenCall}) {
            std::string name = ev == &character->MoveComplete   ? "MoveComplete"
                               : ev == &character->MovePrologue ? "MovePrologue"
                               : ev == &character->ParticleSet  ? "ParticleSet"
                               : ev == &character->TouchCall    ? "TouchCall"
                                                                : "ListenCall";
            ev->Add(nullptr, "record", [this, name](PlayerAniController*, int v) { events.push_back({name, v}); });
        }
    }

    HomeGame(const HomeGame&) = delete;
    HomeGame& operator=(const HomeGame&) = delete;

    // Runs until the entry animation is over and voice repeat listens again.
    void WaitUntilFree(double limit = 6) {
        for (double t = 0; t < limit && !(IsState("idle") && RepeatIs(RepeatStateMachine::AnimalsStates::Idle)); t += 1.0 / 60)
            game.RunFrames(1);
    }
    // Runs frames until the animator plays `state` (false after `limit` seconds).
    bool RunUntilState(const std::string& state, double limit = 5) {
        for (double t = 0; t < limit; t += 1.0 / 60) {
            if (IsState(state)) return true;
            game.RunFrames(1);
        }
        return IsState(state);
    }

    bool IsState(const std::string& name) const { return animator && animator->GetCurrentAnimatorStateInfo().IsName(name); }
    std::string State() const { return animator ? std::string(animator->GetCurrentAnimatorStateInfo().name) : ""; }
    bool RepeatIs(RepeatStateMachine::AnimalsStates s) const { return repeat && repeat->currentState() == s; }

    // Where the character's idle spot is: each story that moved it ends there.
    static engine::Vector3 IdleSpot() { return engine::GameObject::FindAny("PlayerPos")->transform().position(); }

    // Where the main camera sees the object named `part`.
    engine::Vector2 ScreenOf(const std::string& part) const {
        engine::GameObject* g = engine::GameObject::FindAny(part);
        engine::Camera* cam = engine::Camera::main();
        EXPECT_TRUE(g && cam) << part;
        if (!g || !cam) return {};
        engine::Vector3 p = cam->WorldToScreenPoint(g->transform().position());
        return {p.x, p.y};
    }
    void TapPart(const std::string& part) {
        engine::Vector2 p = ScreenOf(part);
        game.Tap(p.x, p.y);
    }
    // A press at `from`, held for `seconds`, released at `to`.
    void PressAndRelease(engine::Vector2 from, engine::Vector2 to, double seconds) {
        EXPECT_TRUE(game.Do("press " + std::to_string(from.x) + " " + std::to_string(from.y)));
        if (seconds > 1.0 / 60) game.RunSeconds(seconds - 1.0 / 60);
        EXPECT_TRUE(game.Do("release " + std::to_string(to.x) + " " + std::to_string(to.y)));
    }

    // How many times a clip of that name started since the mixer's record was last cleared.
    static int Played(const std::string& clip) {
        int n = 0;
        for (const auto& r : engine::Mixer().Record()) n += r.clip == clip;
        return n;
    }
    int Count(const std::string& event, int value) const {
        int n = 0;
        for (const auto& e : events) n += e.first == event && e.second == value;
        return n;
    }

    Game game;
    PlayerAniController* character = nullptr;
    engine::Animator* animator = nullptr;
    RepeatStateMachine* repeat = nullptr;
    std::vector<std::pair<std::string, int>> events;

private:
    static Game Start(const std::string& app, int width, int height) {
        Game::Options o;
        o.scene = "GameScene";
        o.app = app;
        o.width = width;
        o.height = height;
        return Game::Start(o);
    }
};

}  // namespace testing
