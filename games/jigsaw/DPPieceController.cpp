/*
 * Tracks the one piece that lies under the dragged piece, from the physics trigger messages. Enter
 * messages count only while the board has set IsCanColliding and the startup time is over. The
 * board reads the result during the drag and on the drop, then clears it. The green tint is set by
 * the board, and this class turns it white again.
 */
#include "games/jigsaw/DPPieceController.h"

#include <algorithm>
#include <cctype>

#include "engine/physics/Physics.h"
#include "engine/render/MeshRenderer.h"

using namespace engine;

namespace {
std::string Lower(std::string s) {
    std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return char(std::tolower(c)); });
    return s;
}

// The piece a "PieceReplacement" trigger belongs to (the trigger's parent), or nullptr.
GameObject* PieceOfTrigger(const Collider& trigger) {
    if (Lower(trigger.gameObject().name).find("piecereplacement") == std::string::npos) return nullptr;
    Transform* parent = trigger.transform().parent();
    return parent ? &parent->gameObject() : nullptr;
}
}  // namespace

DPPieceController::DPPieceController() { Bind("EndStartup", &DPPieceController::EndStartup); }

void DPPieceController::Start() { Invoke("EndStartup", StartupSeconds); }

void DPPieceController::OnTriggerEnter(Collider& other) {
    if (!IsCanColliding || _isStartupCollision) return;
    GameObject* piece = PieceOfTrigger(other);
    if (!piece || piece == &gameObject()) return;  // its own trigger rides along with it
    // Only one piece is remembered, so the previous one loses its tint when the drag slides on to
    // another.
    if (GameObject* before = _collidingPieceInstance.get()) SetColor(*before, Color::white());
    IsCollidingWithPiece = true;
    _collidingPieceInstance = piece;
}

void DPPieceController::OnTriggerExit(Collider& other) {
    // Any exit ends the startup period, even before its two seconds have passed.
    _isStartupCollision = false;
    GameObject* before = _collidingPieceInstance.get();
    GameObject* piece = PieceOfTrigger(other);
    // Sliding from A onto B makes B the remembered piece, so leaving A afterwards must change
    // nothing.
    if (!before || !piece || Lower(piece->name) != Lower(before->name)) return;
    SetColor(*before, Color::white());
    ClearOverlap();
}

void DPPieceController::ClearOverlap() {
    IsCollidingWithPiece = false;
    _collidingPieceInstance.reset();
}

void DPPieceController::SetColor(GameObject& piece, Color color) {
    // Its own copy of the shared material: the other pieces keep their colour.
    if (auto* r = piece.GetComponent<MeshRenderer>()) r->MaterialInstance().color = color;
}

void DPPieceController::Publish(Fields& f) const {
    f.Add("OrigionalName", OrigionalName);
    f.Add("IsCanColliding", IsCanColliding);
    f.Add("IsCollidingWithPiece", IsCollidingWithPiece);
    const GameObject* other = _collidingPieceInstance.get();
    f.Add("_collidingPieceInstance", other ? other->name : std::string());
    f.Add("_isStartupCollision", _isStartupCollision);
}
