/*
 * Runs a swapping puzzle: a picture is cut into a grid of pieces, shuffled by pairs, and put right
 * by dragging one piece onto another. A piece's name tells the slot it lies in or is gliding to,
 * and OrigionalName its home, so the puzzle is solved when the two agree throughout. Update
 * handles input and the clock, and FixedUpdate moves the glides. They share _piecePickingAllowed,
 * which goes off when a glide starts and comes back when the last one lands, unless time is up or
 * the puzzle is solved.
 */
#include "games/jigsaw/DPPuzzleController.h"

#include <algorithm>
#include <charconv>
#include <cmath>

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/data/PlayerPrefs.h"
#include "engine/input/Input.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "engine/render/Image.h"
#include "engine/render/MeshRenderer.h"
#include "games/jigsaw/AudioManager.h"
#include "games/jigsaw/DPPieceController.h"
#include "engine/core/Templates.h"
#include "games/jigsaw/PuzzleKeys.h"
#include "shell/PlayerPrefsKey.h"

using namespace engine;

namespace {
constexpr const char* kPrefix = "DPPiece";
constexpr float kCameraDistance = 3;     // in front of the grid
constexpr float kShuffleSpeed = 10;      // AnimationSpeed while the shuffle's swaps are started
constexpr float kRowGap = 0.01f * 1.02f; // the rows' gap is a little wider than the columns'
const Color kOverlapColor{0, 1, 0, 1};

// A whole number that is all of `text`, not negative.
bool ParseIndex(std::string_view text, int& out) {
    if (text.empty()) return false;
    const char* end = text.data() + text.size();
    auto [p, ec] = std::from_chars(text.data(), end, out);
    // from_chars stops at the first character that is no digit, so p == end turns away "3x"; a
    // number too big for an int fails through ec.
    return ec == std::errc() && p == end && out >= 0;
}

void SetColliders(GameObject& piece, bool on) {
    for (Collider* c : piece.GetComponentsInChildren<Collider>(true)) c->SetEnabled(on);
}
}  // namespace

DPPuzzleController::DPPuzzleController() {
    Bind("ShufflePuzzle", &DPPuzzleController::ShufflePuzzle);
    Bind("Reset", &DPPuzzleController::Reset);
    Bind("E_OnPuzzleSolved", &DPPuzzleController::E_OnPuzzleSolved);
    Bind("E_OnPieceMovementComplete", &DPPuzzleController::E_OnPieceMovementComplete);
}

// ---------------------------------------------------------------- names

std::string DPPuzzleController::ArrIndexToPieceName(int Row, int Col) {
    return kPrefix + std::to_string(Row) + "_" + std::to_string(Col);
}

// The inverse of ArrIndexToPieceName: "DPPiece2_3" leaves "2_3" after the seven-letter prefix and
// gives {2, 3}. Text without an underscore, or without a whole number on each side of it, such as
// "DPPiece_3", gives {-1, -1}.
std::pair<int, int> DPPuzzleController::PieceNameToArrIndex(const std::string& PieceName) {
    const std::pair<int, int> none{-1, -1};
    if (PieceName.size() <= 7 || PieceName.compare(0, 7, kPrefix) != 0) return none;
    const std::string_view rest = std::string_view(PieceName).substr(7);
    const size_t cut = rest.find('_');
    if (cut == std::string_view::npos) return none;
    int row = 0, col = 0;
    if (!ParseIndex(rest.substr(0, cut), row) || !ParseIndex(rest.substr(cut + 1), col)) return none;
    return {row, col};
}

// ---------------------------------------------------------------- wake and start

void DPPuzzleController::Awake() {
    _audio = GameObject::FindObjectOfType<DDP::AudioManager>();
    _currentTime = float(TimeToFinishInSeconds);
    const std::string name = PlayerPrefs::GetString(PuzzleKeys::PuzzleTextureName, PuzzleKeys::DefaultTexture);
    PuzzleImage = Resources::Load<Texture>(PuzzleKeys::TextureFolder + name);
    // A missing picture is only reported; the board is still built, with square pieces.
    if (!PuzzleImage) Log::Warning("DPPuzzleController: no picture \"" + name + "\"");
    if (PeekImage) PeekImage->texture = PuzzleImage;
}

void DPPuzzleController::Start() {
    if (BackgroundMusic && _audio) _audio->PlayMusic(BackgroundMusic);
    if (Transform* t = transform().Find("PuzzlePieceDP")) _template = &t->gameObject();
    _backdrop = GameObject::Find("BackgroundImage");
    _cameraHolder = transform().parent();
    // The board lets go of its parent before PlaceCamera moves the camera found there, or it would
    // be carried along with it.
    transform().SetParent(nullptr);
    // Each step uses the ones before: the camera is framed from the positions BuildPieces stores,
    // the backdrop is sized from the camera, and the shuffle needs the pieces.
    BuildPieces();
    PlaceCamera();
    PlaceBackdrop();
    ShufflePuzzle();
}

void DPPuzzleController::BuildPieces() {
    GameObject* templ = _template.get();
    if (!templ) {
        Log::Warning("DPPuzzleController: no \"PuzzlePieceDP\" object");
        return;
    }
    const bool pictured = PuzzleImage && PuzzleImage->image && PuzzleImage->image->Valid();
    // Every piece shows the picture through the template's material, each its own cell of it.
    std::shared_ptr<Material> shared;
    if (auto* r = templ->GetComponent<MeshRenderer>()) {
        if (!r->material) r->material = std::make_shared<Material>();
        r->material->texture = PuzzleImage;
        shared = r->material;
    }
    // A piece is 1 wide, and this height keeps the picture's proportions: 800 by 600 pixels in 3
    // rows and 3 columns gives 200 / 266.7 = 0.75.
    _pieceHeight = pictured ? (float(PuzzleImage->image->height) / float(TotalRows)) /
                                  (float(PuzzleImage->image->width) / float(TotalCols))
                            : 1.f;
    const float h = _pieceHeight;
    _pieceInstances.assign(size_t(TotalRows), std::vector<Weak<GameObject>>(size_t(TotalCols)));
    _piecePositions.assign(size_t(TotalRows), std::vector<Vector3>(size_t(TotalCols)));
    _uvs.clear();
    for (int r = 0; r < TotalRows; ++r)
        for (int c = 0; c < TotalCols; ++c) {
            GameObject* made = Templates::Instantiate(PieceTemplatePath, &transform());
            if (!made) return;
            GameObject& piece = *made;
            // This r is the renderer and hides the row counter for this one statement; the next
            // line means the row again.
            if (auto* r = piece.GetComponent<MeshRenderer>()) r->material = shared;
            SetPuzzlePieceUV(piece, c, r, TotalRows, TotalCols);
            piece.name = ArrIndexToPieceName(r, c);
            piece.transform().localScale = {1, h, 1};
            // Row 0 is the bottom row, as in the picture's v coordinate, so rows grow upwards and
            // columns to the right.
            const Vector3 home{float(c) + PieceGap * float(c), float(r) * h + float(r) * kRowGap, 0};
            piece.transform().localPosition = home;
            _piecePositions[size_t(r)][size_t(c)] = home;
            _pieceInstances[size_t(r)][size_t(c)] = &piece;
            if (auto* pc = piece.GetComponent<DPPieceController>()) {
                pc->OrigionalName = piece.name;
                pc->DPPuzzleControllerInstance = this;
            }
        }
    templ->SetActive(false);
}

// X is the column and Y the row. Column 1, row 0 of a puzzle with 2 rows and 4 columns covers u
// 0.25 to 0.5 and v 0 to 0.5.
void DPPuzzleController::SetPuzzlePieceUV(GameObject& Piece, int PieceXPositioninPuzzle, int PieceYPositionInPuzzle,
                                          int TotalRowsInPuzzle, int TotalColsInPuzzle) {
    const float u0 = float(PieceXPositioninPuzzle) / float(TotalColsInPuzzle);
    const float v0 = float(PieceYPositionInPuzzle) / float(TotalRowsInPuzzle);
    const float u1 = float(PieceXPositioninPuzzle + 1) / float(TotalColsInPuzzle);
    const float v1 = float(PieceYPositionInPuzzle + 1) / float(TotalRowsInPuzzle);
    // The cell's corners: lower left, upper right, lower right, upper left.
    const std::array<Vector2, 4> uv{Vector2{u0, v0}, Vector2{u1, v1}, Vector2{u1, v0}, Vector2{u0, v1}};
    if (auto* r = Piece.GetComponent<MeshRenderer>()) r->uv = {uv[0], uv[2], uv[3], uv[1]};  // the quad's own order
    _uvs.emplace_back(ArrIndexToPieceName(PieceYPositionInPuzzle, PieceXPositioninPuzzle), uv);
}

void DPPuzzleController::PlaceCamera() {
    Camera* cam = _cameraHolder ? _cameraHolder->gameObject().GetComponent<Camera>() : Camera::main();
    if (!cam) return;
    const float h = _pieceHeight;
    const float width = float(TotalCols) + PieceGap * float(TotalCols - 1);
    const float height = float(TotalRows) * h + PieceGap * float(TotalRows - 1);
    cam->orthographicSize = ViewScale * std::max(width, height);
    // The midpoint of the first and last home is the grid's centre; with no pieces built the
    // board's own origin is used.
    const Vector3 first = _piecePositions.empty() ? Vector3{} : _piecePositions.front().front();
    const Vector3 last = _piecePositions.empty() ? Vector3{} : _piecePositions.back().back();
    const Vector3 centre = transform().TransformPoint((first + last) * 0.5f);
    // PointerWorld uses the same distance as its depth, so the two must stay equal.
    cam->transform().SetPosition(centre - transform().forward() * kCameraDistance);
}

void DPPuzzleController::PlaceBackdrop() {
    GameObject* backdrop = _backdrop.get();
    if (!backdrop) return;
    if (!BackgroundImage) {
        backdrop->SetActive(false);
        return;
    }
    Camera* cam = _cameraHolder ? _cameraHolder->gameObject().GetComponent<Camera>() : Camera::main();
    if (auto* r = backdrop->GetComponent<MeshRenderer>()) {
        auto m = std::make_shared<Material>();
        m->texture = BackgroundImage;
        r->material = m;
    }
    backdrop->transform().SetParent(nullptr);
    if (!cam) return;
    const float size = cam->orthographicSize;
    // orthographicSize is half the view's height, so size 2 and aspect 1.5 give a backdrop scaled
    // 6 wide and 4 high. The parent is removed first because its scale would otherwise multiply
    // this one.
    backdrop->transform().localScale = {2 * size * cam->aspect(), 2 * size, 1};
    const Vector3 at = cam->transform().position();
    const Vector3 behind = transform().position();  // in the grid's plane, a little behind it
    backdrop->transform().SetPosition({at.x, at.y, behind.z + 1});
}

// ---------------------------------------------------------------- shuffle and reset

std::vector<GameObject*> DPPuzzleController::PiecesInOrder() const {
    std::vector<GameObject*> out;
    for (const auto& row : _pieceInstances)
        for (const auto& p : row)
            if (GameObject* g = p.get()) out.push_back(g);
    return out;
}

void DPPuzzleController::SetCollidersEnabled(bool on) {
    for (GameObject* p : PiecesInOrder()) SetColliders(*p, on);
}

// Pairs the pieces of the first half with random ones of the second half, each used once. With 9
// pieces the pool is the last 4, so pieces 0 to 3 each trade with one of them and piece 4 stays
// where it is.
void DPPuzzleController::ShufflePuzzle() {
    _isShuffling = true;
    const float speed = AnimationSpeed;
    AnimationSpeed = kShuffleSpeed;
    const std::vector<GameObject*> pieces = PiecesInOrder();
    SetCollidersEnabled(false);
    const size_t n = pieces.size();
    std::vector<GameObject*> pool(pieces.end() - long(n / 2), pieces.end());
    for (size_t i = 0; !pool.empty(); ++i) {
        const size_t k = size_t(Random::Range(0, int(pool.size())));
        GameObject& a = *pieces[i];
        GameObject& b = *pool[k];
        std::swap(a.name, b.name);
        // Both targets are passed by value and the glides only begin to move in FixedUpdate, so
        // neither is spoiled by the other piece's move.
        InterchangePieces(a, b.transform().localPosition, b, a.transform().localPosition);
        pool.erase(pool.begin() + long(k));
    }
    SetCollidersEnabled(true);
    AnimationSpeed = speed;
    _isShuffling = false;
}

void DPPuzzleController::Reset() {
    // Dropping the glides also drops their callbacks, so an unfinished swap cannot report a
    // landing after the reset.
    _glides.clear();
    if (GameObject* held = _currentHoldingPiece.get())
        if (auto* pc = held->GetComponent<DPPieceController>()) pc->IsCanColliding = false;
    _currentHoldingPiece.reset();
    for (GameObject* p : PiecesInOrder()) {
        DPPieceController::SetColor(*p, Color::white());
        const auto* pc = p->GetComponent<DPPieceController>();
        if (!pc) continue;
        // Names and homes are restored before the reshuffle, because ShufflePuzzle takes its
        // targets from where the pieces stand.
        p->name = pc->OrigionalName;
        const auto [r, c] = PieceNameToArrIndex(pc->OrigionalName);
        if (r >= 0 && r < TotalRows && c >= 0 && c < TotalCols)
            p->transform().localPosition = _piecePositions[size_t(r)][size_t(c)];
    }
    ShufflePuzzle();
    _currentNumberOfAttempts = 0;
    _piecePickingAllowed = _glides.empty();  // else once the reshuffle's glides have landed
    _currentTime = float(TimeToFinishInSeconds);
    _isTimeUp = false;
}

// Names change when a swap starts, so this can already be true while the last pieces are still
// gliding.
bool DPPuzzleController::IsPuzzleSolved() const {
    for (GameObject* p : PiecesInOrder()) {
        const auto* pc = p->GetComponent<DPPieceController>();
        if (!pc || p->name != pc->OrigionalName) return false;
    }
    return true;
}

// ---------------------------------------------------------------- glides

void DPPuzzleController::InterchangePieces(GameObject& Piece1, Vector3 TargetPosPiece1, GameObject& Piece2,
                                           Vector3 TargetPosPiece2) {
    // Only the second glide carries the callback, so one exchange is reported once.
    MovePieceToPosition(Piece1, TargetPosPiece1, nullptr);
    MovePieceToPosition(Piece2, TargetPosPiece2, [this] { PieceMovementComplete(); });
}

void DPPuzzleController::MovePieceToPosition(GameObject& PieceToMove, Vector3 TargetPosition,
                                             std::function<void()> AfterPieceMoved) {
    _piecePickingAllowed = false;
    // A new glide of a piece replaces the one it was on.
    std::erase_if(_glides, [&](const Glide& g) { return g.piece.get() == &PieceToMove; });
    _glides.push_back({&PieceToMove, TargetPosition, {}, std::move(AfterPieceMoved)});
}

void DPPuzzleController::FixedUpdate() {
    const float dt = Time::deltaTime();
    for (size_t i = 0; i < _glides.size();) {
        Glide& g = _glides[i];
        GameObject* piece = g.piece.get();
        if (!piece) {
            // The index stays, because the next glide has moved into this place.
            _glides.erase(_glides.begin() + long(i));
            continue;
        }
        Transform& t = piece->transform();
        if (Vector3::Distance(t.localPosition, g.target) > GlideArrival) {
            t.localPosition = Vector3::SmoothDamp(t.localPosition, g.target, g.velocity, AnimationSpeed, Mathf::Infinity, dt);
            ++i;
            continue;
        }
        // SmoothDamp slows down as it nears its goal, so the last bit is closed by setting the
        // exact target; later swaps take their own targets from these positions.
        t.localPosition = g.target;
        // The callback is moved out first because the erase ends g's life, and it runs last so
        // that what it does to _piecePickingAllowed stands.
        std::function<void()> after = std::move(g.after);
        _glides.erase(_glides.begin() + long(i));
        // Picking waits for the last glide, so no piece is picked while it still moves.
        if (_glides.empty()) _piecePickingAllowed = !_isTimeUp && !IsPuzzleSolved();
        if (after) after();
    }
}

void DPPuzzleController::PieceMovementComplete() {
    OnPieceMovementComplete.Raise();
    if (IsPuzzleSolved()) {
        OnPuzzleSolved.Raise();
        Play(PuzzleCompletionSound);
        // This also stops the clock, which Update runs only while picking is allowed.
        _piecePickingAllowed = false;
    } else if (!_isShuffling) {
        Play(PieceSlide);
    }
}

void DPPuzzleController::E_OnPuzzleSolved() { Log::Info("Puzzle is solved"); }

void DPPuzzleController::E_OnPieceMovementComplete() { Log::Info("Movement completed"); }

// ---------------------------------------------------------------- every frame

std::string DPPuzzleController::AttemptsText(int attempts) {
    std::string s = std::to_string(attempts);
    // 7 becomes "007", 1234 stays as it is, and a negative number is not padded.
    if (attempts >= 0 && s.size() < 3) s.insert(0, 3 - s.size(), '0');
    return s;
}

std::string DPPuzzleController::TimeText(float seconds) {
    // Cuts the fraction and holds negative times at 0: 125.9 gives 125 and so "2 : 5".
    const int whole = std::max(0, int(seconds));
    return std::to_string(whole / 60) + " : " + std::to_string(whole % 60);
}

void DPPuzzleController::UpdateUI() {
    if (NumberOfAttemptsDisplay) NumberOfAttemptsDisplay->text = AttemptsText(_currentNumberOfAttempts);
    if (RemainingTimeDisplay) RemainingTimeDisplay->text = TimeText(_currentTime);
}

void DPPuzzleController::Update() {
    UpdateUI();
    GameObject* held = _currentHoldingPiece.get();
    auto* heldPiece = held ? held->GetComponent<DPPieceController>() : nullptr;
    if (heldPiece) {
        heldPiece->IsCanColliding = true;
        if (GameObject* under = heldPiece->collidingPiece()) DPPieceController::SetColor(*under, kOverlapColor);
    }
    if (Input::GetMouseButtonDown(0) && _piecePickingAllowed && !held) {
        if (PlayerPrefsKey::IsMouseOveUGUI()) return;
        PickPiece();
    }
    if (Input::GetMouseButtonUp(0) && _currentHoldingPiece.get()) DropPiece();
    // Read again, because the pick or drop above may have changed it. Only x and y follow the
    // pointer, so the lift in z stays.
    if (GameObject* g = _currentHoldingPiece.get()) {
        const Vector3 p = PointerWorld();
        Vector3 local = g->transform().localPosition;
        local.x = p.x;
        local.y = p.y;
        g->transform().localPosition = local;
    }
    // The clock stands still while pieces glide. Once it has run out, FixedUpdate keeps picking
    // off through _isTimeUp until Reset, though a piece still in hand can be dropped.
    if (!_isTimeUp && _piecePickingAllowed) {
        _currentTime -= Time::deltaTime();
        if (_currentTime <= 0) {
            _currentTime = 0;
            OnTimeUp.Raise();
            _isTimeUp = true;
            _piecePickingAllowed = false;
            Play(TimeUpSound);
        }
    }
}

Vector3 DPPuzzleController::PointerWorld() const {
    const Camera* cam = Camera::main();
    if (!cam) return {};
    const Vector2 m = Input::mousePosition();
    const Vector3 world = cam->ScreenToWorldPoint({m.x, m.y, kCameraDistance});
    return transform().InverseTransformPoint(world);
}

void DPPuzzleController::PickPiece() {
    const Camera* cam = Camera::main();
    if (!cam) return;
    RaycastHit hit;
    // Ignoring triggers keeps the "PieceReplacement" areas from catching the ray instead of a
    // piece's solid collider.
    if (!Physics::Raycast(cam->ScreenPointToRay(Input::mousePosition()), hit, RayLength,
                          LayerMask::GetMask("PlayerAni"), QueryTriggerInteraction::Ignore))
        return;
    if (hit.name().find(kPrefix) == std::string::npos) return;
    GameObject& piece = hit.collider->gameObject();
    _currentHoldingPiece = &piece;
    // Stored before the lift, so whichever piece later glides here lands in the grid's plane.
    _holdingPieceGrabPosition = piece.transform().localPosition;
    // Local -z is the side the camera stands on, so the held piece passes in front of the others.
    piece.transform().localPosition.z -= PickLift;
    Play(PiecePickSound);
}

// Over another piece the two trade names and places and an attempt is counted; elsewhere the held
// piece glides back to where it was picked and nothing is counted. Either way one glide carries
// the callback. The caller must have checked that a piece is held.
void DPPuzzleController::DropPiece() {
    GameObject& held = *_currentHoldingPiece.get();
    held.transform().localPosition.z += PickLift;
    auto* pc = held.GetComponent<DPPieceController>();
    GameObject* other = pc ? pc->collidingPiece() : nullptr;
    if (pc) pc->IsCanColliding = false;
    if (other && other != &held) {
        DPPieceController::SetColor(*other, Color::white());
        std::swap(held.name, other->name);
        const Vector3 otherAt = other->transform().localPosition;
        MovePieceToPosition(held, otherAt, nullptr);
        MovePieceToPosition(*other, _holdingPieceGrabPosition, [this] { PieceMovementComplete(); });
        ++_currentNumberOfAttempts;
    } else {
        MovePieceToPosition(held, _holdingPieceGrabPosition, [this] { PieceMovementComplete(); });
    }
    _holdingPieceGrabPosition = {};
    if (pc) pc->ClearOverlap();
    _currentHoldingPiece.reset();
}

void DPPuzzleController::Play(const std::shared_ptr<AudioClip>& clip) {
    if (_audio) _audio->PlaySFXSound(clip);
}

void DPPuzzleController::Publish(Fields& f) const {
    f.Add("_currentNumberOfAttempts", _currentNumberOfAttempts);
    f.Add("_currentTime", _currentTime);
    f.Add("_isTimeUp", _isTimeUp);
    f.Add("_piecePickingAllowed", _piecePickingAllowed);
    f.Add("_isShuffling", _isShuffling);
    const GameObject* held = _currentHoldingPiece.get();
    // While a piece is held this is the slot it was picked from, not its home.
    f.Add("_currentHoldingPiece", held ? held->name : std::string());
    f.Add("TotalRows", TotalRows);
    f.Add("TotalCols", TotalCols);
    f.Add("TimeToFinishInSeconds", TimeToFinishInSeconds);
    f.Add("solved", IsPuzzleSolved());
    f.Add("glides", glidesRunning());
}
