#pragma once
// A memory game on the table, played the way a child plays it: taps on the
// cards as the camera shows them, with the shuffle's random source seeded.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "engine/driver/Driver.h"
#include "engine/core/Object.h"
#include "engine/core/Random.h"
#include "engine/core/Runtime.h"
#include "engine/render/SpriteRenderer.h"
#include "games/memory/CardProperties.h"
#include "games/memory/GameMemeoyController.h"
#include "tests/support/Game.h"

namespace testing {

class MemoryTable {
public:
    explicit MemoryTable(std::uint64_t seed = 7, const std::string& dataDir = "")
        : game(StartScene(seed, dataDir)) {
        engine::SecureRandom::Script(seed);
        game.RunFrames(1);
        memory = engine::GameObject::FindObjectOfType<GameMemeoyController>();
    }
    // A game that has already opened the memory scene (from the selector).
    explicit MemoryTable(Game&& opened) : game(std::move(opened)) {
        memory = engine::GameObject::FindObjectOfType<GameMemeoyController>();
    }
    ~MemoryTable() { engine::SecureRandom::Script(0); }

    // The cards of the deck on the table, in dealing order.
    static std::vector<engine::GameObject*> Cards() { return engine::GameObject::FindGameObjectsWithTag("Card"); }
    static CardProperties& Props(engine::GameObject* card) { return *card->GetComponent<CardProperties>(); }
    // The `which`-th (0 or 1) card showing picture `pair`.
    static engine::GameObject* CardOf(int pair, int which = 0) {
        for (engine::GameObject* c : Cards())
            if (Props(c).pair == pair && which-- == 0) return c;
        return nullptr;
    }
    // True when the card shows its front (the front is drawn over the back).
    static bool FaceUp(engine::GameObject* card) {
        auto* front = card->transform().Find("CardFront")->gameObject().GetComponent<engine::SpriteRenderer>();
        auto* back = card->transform().Find("CardBack")->gameObject().GetComponent<engine::SpriteRenderer>();
        return front->sortingOrder > back->sortingOrder;
    }

    // A tap on the card where the camera shows it (press, a frame, release, a frame).
    void Tap(engine::GameObject* card) {
        ASSERT_NE(card, nullptr);
        engine::Vector2 p;
        std::string error;
        ASSERT_TRUE(engine::Driver::ScreenPoint(*card, p, &error)) << error;
        game.Tap(p.x, p.y);
    }
    // Runs until the deck is dealt, no card is turning and every move has been judged.
    void WaitIdle() {
        for (int i = 0; i < 1200 && (memory->isDealing || memory->isUncovering || memory->uncoveredCards > 0 ||
                                     engine::Runtime::Get().RoutineCount() > 0);
             ++i)
            game.RunFrames(1);
    }
    // One move: the two cards, each tapped once the game takes a tap again.
    void Move(engine::GameObject* a, engine::GameObject* b) {
        Tap(a);
        for (int i = 0; i < 120 && memory->isUncovering; ++i) game.RunFrames(1);
        Tap(b);
        WaitIdle();
    }
    // Clears the deck on the table without a wrong move.
    void SolveDeck() {
        WaitIdle();
        const int pairs = memory->pairCount;
        for (int p = 0; p < pairs; ++p) {
            WaitIdle();
            Move(CardOf(p, 0), CardOf(p, 1));
        }
    }
    // A move that turns two cards of different pictures.
    void FailMove() {
        WaitIdle();
        engine::GameObject* first = nullptr;
        for (engine::GameObject* c : Cards()) {
            if (Props(c).solved) continue;
            if (!first) {
                first = c;
            } else if (Props(c).pair != Props(first).pair) {
                Move(first, c);
                return;
            }
        }
        ADD_FAILURE() << "no two unsolved cards of different pictures";
    }

    Game game;
    GameMemeoyController* memory = nullptr;

private:
    static Game StartScene(std::uint64_t seed, const std::string& dataDir) {
        Game::Options o;
        o.scene = "GameMemory";
        o.seed = seed;
        o.dataDir = dataDir;
        return Game::Start(o);
    }
};

}  // namespace testing
