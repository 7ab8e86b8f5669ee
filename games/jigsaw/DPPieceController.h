#pragma once
// One piece of the board: notices when the dragged piece lies over another
// piece (its detector inside that piece's "PieceReplacement" trigger) and
// remembers that piece, lit green, until the detector leaves it again.
#include <string>

#include "engine/core/Object.h"
#include "engine/physics/Contacts.h"

class DPPuzzleController;

class DPPieceController : public engine::Component, public engine::CollisionListener {
    ENGINE_TYPE(DPPieceController)
public:
    // content
    DPPuzzleController* DPPuzzleControllerInstance = nullptr;  // the board, set when the piece is made
    std::string OrigionalName = "Piece";                       // the home slot's name
    // state
    bool _isStartupCollision = true;       // the first 2 s: overlaps from the start are not counted
    engine::Weak<engine::GameObject> _collidingPieceInstance;  // the piece under the dragged one
    bool IsCanColliding = false;           // true while this piece is dragged
    bool IsCollidingWithPiece = false;

    static constexpr float StartupSeconds = 2;

    DPPieceController();
    void Start() override;
    void OnTriggerEnter(engine::Collider& other) override;
    void OnTriggerExit(engine::Collider& other) override;
    void Publish(engine::Fields& f) const override;

    // The piece under this one, or nullptr.
    engine::GameObject* collidingPiece() const { return _collidingPieceInstance.get(); }
    // Forgets the piece under this one.
    void ClearOverlap();
    // Tints a piece's picture (green over the dragged piece, white otherwise).
    static void SetColor(engine::GameObject& piece, engine::Color color);

private:
    void EndStartup() { _isStartupCollision = false; }
};
