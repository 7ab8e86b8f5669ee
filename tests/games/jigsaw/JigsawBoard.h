#pragma once
// A jigsaw board as a child plays it: opened from the selector's button and the
// book's picture, pieces dragged where the camera shows them, the clock simulated.
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <utility>

#include "ads/MobileAdsManager.h"
#include "engine/core/Object.h"
#include "engine/core/Scene.h"
#include "engine/data/PlayerPrefs.h"
#include "engine/render/Camera.h"
#include "games/jigsaw/DPPieceController.h"
#include "games/jigsaw/DPPuzzleController.h"
#include "games/jigsaw/UIPuzzleGame.h"
#include "tests/support/Game.h"
#include "tests/support/ScriptedAdProvider.h"
#include "tests/support/Selector.h"

namespace testing {

class JigsawBoard {
public:
    // Opens "PuzzleMenu" from the selector (with a scripted ad service when `withAds`).
    static Game OpenMenu(bool withAds = false, std::shared_ptr<ScriptedAdProvider>* provider = nullptr,
                         std::uint64_t seed = 3) {
        Game::Options o;
        o.scene = "Games";
        o.seed = seed;
        Game game = Game::Start(o);
        game.RunSeconds(0.6);
        if (withAds) {
            auto& service = engine::GameObject::Create("MobileAdsManager").AddComponent<MobileAdsManager>();
            auto p = std::make_shared<ScriptedAdProvider>();
            service.SetProvider(p);
            if (provider) *provider = p;
        }
        OpenFromSelector(game, "PuzzleMenu");
        game.RunFrames(2);
        return game;
    }

    // The board with the panda: from the selector, the book's first picture.
    explicit JigsawBoard(std::uint64_t seed = 3) : game(OpenMenu(false, nullptr, seed)) {
        game.Click("//EnterGame_Panda");
        Settle();
    }
    // The board with the stored picture `picture` (one the book may not have), loaded directly.
    explicit JigsawBoard(const std::string& picture) : game(OpenMenu()) {
        engine::PlayerPrefs::SetString("PuzzleTextureName", picture);
        engine::SceneManager::LoadScene("PuzzleGame");
        Settle();
    }

    // The piece that now stands in slot (r, c).
    static engine::GameObject* At(int r, int c) {
        return engine::GameObject::Find(DPPuzzleController::ArrIndexToPieceName(r, c));
    }
    // The piece whose home is slot (r, c).
    engine::GameObject* HomeOf(int r, int c) const {
        const auto& row = board->_pieceInstances;
        return row[size_t(r)][size_t(c)].get();
    }
    static engine::Vector2 ScreenOf(engine::GameObject* piece) {
        const engine::Vector3 p = engine::Camera::main()->WorldToScreenPoint(piece->transform().position());
        return {p.x, p.y};
    }
    // Drags `piece` to `to` (screen pixels) and lets go, then lets the pieces land.
    void DragTo(engine::GameObject* piece, engine::Vector2 to) {
        game.Swipe(ScreenOf(piece), to, 0.4);
        WaitForGlides();
    }
    void Drag(engine::GameObject* piece, engine::GameObject* onto) { DragTo(piece, ScreenOf(onto)); }
    void WaitForGlides() {
        for (int i = 0; i < 600 && board->glidesRunning() > 0; ++i) game.RunFrames(1);
        game.RunFrames(1);
    }
    // Drags every piece home, one swap each; the number of swaps made.
    int Solve() {
        int swaps = 0;
        for (int r = 0; r < board->TotalRows; ++r)
            for (int c = 0; c < board->TotalCols; ++c) {
                engine::GameObject* home = HomeOf(r, c);
                engine::GameObject* there = At(r, c);
                if (home == there || board->IsPuzzleSolved()) continue;
                Drag(home, there);
                ++swaps;
            }
        return swaps;
    }
    std::string Field(const std::string& name) const { return game.Field("//DPPuzzleController", "DPPuzzleController." + name); }

    Game game;
    DPPuzzleController* board = nullptr;
    UIPuzzleGame* screen = nullptr;

private:
    void Settle() {
        game.RunFrames(2);
        EXPECT_EQ(game.SceneName(), "PuzzleGame");
        board = engine::GameObject::FindObjectOfType<DPPuzzleController>();
        screen = engine::GameObject::FindObjectOfType<UIPuzzleGame>();
        // The shuffle's glides end and the pieces' first two seconds pass.
        game.RunSeconds(3);
    }
};

}  // namespace testing
