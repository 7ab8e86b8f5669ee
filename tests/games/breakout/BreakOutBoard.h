#pragma once
// A brick-breaker board in play, driven as a child plays it (taps where the
// camera shows things, the back key, the result buttons), with shots that put
// the ball right under a block so each hit lands where the test wants it.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/Time.h"
#include "engine/driver/Driver.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "games/breakout/Ball.h"
#include "games/breakout/Block.h"
#include "games/breakout/DropPowerUpOnHit.h"
#include "games/breakout/GameBreakManager.h"
#include "tests/support/Game.h"

namespace testing {

class BreakOutBoard {
public:
    explicit BreakOutBoard(uint64_t seed = 5) : game(StartScene(seed)) { Settle(); }
    // A game that has already opened the board (from the selector).
    explicit BreakOutBoard(Game&& opened) : game(std::move(opened)) { Settle(); }

    static GameBreak::Ball* ball() { return engine::GameObject::FindObjectOfType<GameBreak::Ball>(); }
    static engine::Rigidbody* body() { return ball() ? ball()->GetComponent<engine::Rigidbody>() : nullptr; }
    static std::vector<GameBreak::Block*> Blocks() { return engine::GameObject::FindObjectsOfType<GameBreak::Block>(); }
    // The lowest block still in the wall with nothing solid under it that does (or does not)
    // carry a coin; nullptr when none.
    static GameBreak::Block* SolidBlock(bool withCoin = false) {
        GameBreak::Block* best = nullptr;
        for (GameBreak::Block* b : Blocks())
            if (Solid(b) && HasCoin(b) == withCoin && !Below(b) &&
                (!best || b->transform().position().z < best->transform().position().z))
                best = b;
        return best;
    }
    // The lowest solid block under `block`, in its column.
    static GameBreak::Block* Below(GameBreak::Block* block) {
        const engine::Vector3 at = block->transform().position();
        GameBreak::Block* lowest = nullptr;
        for (GameBreak::Block* b : Blocks()) {
            const engine::Vector3 p = b->transform().position();
            if (b != block && Solid(b) && std::fabs(p.x - at.x) < 0.1f && p.z < at.z &&
                (!lowest || p.z < lowest->transform().position().z))
                lowest = b;
        }
        return lowest;
    }
    // Hits the blocks under the first coin block, then it.
    void ShootCoinBlock() {
        GameBreak::Block* coinBlock = nullptr;
        for (GameBreak::Block* b : Blocks())
            if (Solid(b) && HasCoin(b)) coinBlock = coinBlock ? coinBlock : b;
        ASSERT_NE(coinBlock, nullptr);
        while (GameBreak::Block* under = Below(coinBlock)) {
            Shoot(under);
            if (Solid(under)) return;
        }
        Shoot(coinBlock);
    }
    static bool Solid(GameBreak::Block* b) { return b->GetComponent<engine::Collider>()->enabled(); }
    static bool HasCoin(GameBreak::Block* b) { return b->GetComponent<GameBreak::DropPowerUpOnHit>() != nullptr; }

    // Where the camera shows `object` on the screen.
    engine::Vector2 OnScreen(engine::GameObject& object) {
        engine::Vector2 p;
        std::string error;
        EXPECT_TRUE(engine::Driver::ScreenPoint(object, p, &error)) << error;
        return p;
    }
    // The launching tap, on the open board above the ball.
    void Launch() {
        engine::Vector2 p = OnScreen(ball()->gameObject());
        game.Tap(p.x, p.y + 250);
    }
    // Puts the ball under `block` flying straight at it, and runs until the ball has left it.
    void Shoot(GameBreak::Block* block) {
        ASSERT_NE(block, nullptr);
        const engine::Vector3 at = block->transform().position();
        ball()->transform().SetPosition({at.x, 0, at.z - 2.5f});
        body()->SetVelocity({0, 0, 26});
        for (int i = 0; i < 60 && Solid(block); ++i) game.RunFrames(1);
        ASSERT_FALSE(Solid(block)) << "the ball never left the block";
    }
    // Sends the ball straight down onto the paddle.
    void ShootPaddle() {
        engine::GameObject* paddle = engine::GameObject::Find("Paddle");
        const engine::Vector3 at = paddle->transform().position();
        ball()->transform().SetPosition({at.x, 0, at.z + 4});
        body()->SetVelocity({0, 0, -26});
        for (int i = 0; i < 60 && body()->velocity().z < 0; ++i) game.RunFrames(1);
        EXPECT_GT(body()->velocity().z, 0) << "the ball never came back off the paddle";
    }
    GameBreak::GameBreakManager* manager() const { return GameBreak::GameBreakManager::instance.get(); }
    std::string State() const { return game.Field("*", "GameBreakManager.currentState"); }

    Game game;

private:
    void Settle() {
        game.RunSeconds(0.6);  // a press in the first half second of a run is not taken
    }
    static Game StartScene(uint64_t seed) {
        Game::Options o;
        o.scene = "GameBreakOut";
        o.seed = seed;
        return Game::Start(o);
    }
};

}  // namespace testing
