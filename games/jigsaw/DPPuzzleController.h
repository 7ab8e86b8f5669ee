#pragma once
// The jigsaw board: cuts the chosen picture into a grid of pieces (one per
// slot, made from the piece template; its child "PuzzlePieceDP" carries the
// pieces' shared material), shuffles them by swapping, lets
// the child drag a piece onto another to swap the two (each swap an attempt),
// glides the pieces into place, and counts the time down while no piece glides.
// A piece's name always names the slot it occupies ("DPPiece<row>_<col>"); the
// picture is whole when every piece sits in its home slot.
#include <array>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/core/Event.h"
#include "engine/core/Object.h"
#include "engine/data/Resources.h"
#include "engine/ui/TextureImage.h"
#include "engine/ui/UI.h"

namespace DDP {
class AudioManager;
}

class DPPuzzleController : public engine::Component {
    ENGINE_TYPE(DPPuzzleController)
public:
    // content
    std::shared_ptr<engine::Texture> PuzzleImage;       // the picture, loaded when the board wakes
    std::shared_ptr<engine::Texture> BackgroundImage;   // optional backdrop
    float AnimationSpeed = 1;                           // smoothing time of a glide, seconds
    int TotalRows = 3, TotalCols = 3;                   // grid size
    int TimeToFinishInSeconds = 60;                     // time allowed
    std::string PieceTemplatePath;                      // the object template each piece is made from
    float ViewScale = 2.4f;                             // orthographic size per unit of the grid's larger side
    engine::ui::Label* RemainingTimeDisplay = nullptr;  // time left
    engine::ui::Label* NumberOfAttemptsDisplay = nullptr;  // swaps made
    engine::ui::TextureImage* PeekImage = nullptr;      // shows the whole picture
    std::shared_ptr<engine::AudioClip> PieceSlide, PuzzleCompletionSound, TimeUpSound, BackgroundMusic;
    std::shared_ptr<engine::AudioClip> PiecePickSound;  // a piece lifted by the finger
    engine::Event<> OnPieceMovementComplete, OnPuzzleSolved, OnTimeUp;  // raised to the scene

    // state
    std::vector<std::vector<engine::Weak<engine::GameObject>>> _pieceInstances;  // the piece made for each home slot
    std::vector<std::vector<engine::Vector3>> _piecePositions;  // home position of each slot (local to the board)
    int _currentNumberOfAttempts = 0;                   // swaps made
    float _currentTime = 0;                             // seconds left
    bool _isTimeUp = false;
    engine::Weak<engine::GameObject> _currentHoldingPiece;  // the dragged piece
    engine::Vector3 _holdingPieceGrabPosition;          // where it was picked up
    engine::Weak<engine::GameObject> _currentPieceToMove;   // not set by the board
    bool _piecePickingAllowed = true;                   // false while a piece glides, after solving and time-up
    bool _isShuffling = false;

    static constexpr float PickLift = 0.1f;             // a held piece comes this far towards the camera
    static constexpr float GlideArrival = 0.2f;         // a glide this near its target lands on it
    static constexpr float PieceGap = 0.01f;            // between neighbouring pieces
    static constexpr float RayLength = 100;

    DPPuzzleController();
    void Awake() override;
    void Start() override;
    void Update() override;
    void FixedUpdate() override;
    void Publish(engine::Fields& f) const override;

    // Swaps pieces from the first half of the grid with random ones of the second half.
    void ShufflePuzzle();
    // Every piece home, shuffled again, attempts and time as at the start.
    void Reset();
    // True when every piece sits in its home slot.
    bool IsPuzzleSolved() const;
    // Glides Piece1 to TargetPosPiece1 and Piece2 to TargetPosPiece2 (the second with the completion call).
    void InterchangePieces(engine::GameObject& Piece1, engine::Vector3 TargetPosPiece1, engine::GameObject& Piece2,
                           engine::Vector3 TargetPosPiece2);
    // Starts a glide of `PieceToMove` to `TargetPosition` (local to the board); `AfterPieceMoved` runs on arrival.
    void MovePieceToPosition(engine::GameObject& PieceToMove, engine::Vector3 TargetPosition,
                             std::function<void()> AfterPieceMoved);
    // The attempts and time texts.
    void UpdateUI();
    // Gives `Piece` the texture coordinates of the cell at column X, row Y of the picture.
    void SetPuzzlePieceUV(engine::GameObject& Piece, int PieceXPositioninPuzzle, int PieceYPositionInPuzzle,
                          int TotalRowsInPuzzle, int TotalColsInPuzzle);
    // "DPPiece<Row>_<Col>".
    static std::string ArrIndexToPieceName(int Row, int Col);
    // (row, column) of a piece name; (-1, -1) for any name that is not "DPPiece<row>_<col>".
    static std::pair<int, int> PieceNameToArrIndex(const std::string& PieceName);
    // Handlers the scene may attach to the events: they log what happened.
    void E_OnPuzzleSolved();
    void E_OnPieceMovementComplete();

    // The attempts text for a count: leading zeros up to three digits.
    static std::string AttemptsText(int attempts);
    // The time text: whole minutes, " : ", whole seconds.
    static std::string TimeText(float seconds);
    // Piece height for a picture of w x h pixels (pieces are 1 wide).
    float pieceHeight() const { return _pieceHeight; }
    // Texture coordinates given to each piece, by its home name (for the driver and tests).
    const std::vector<std::pair<std::string, std::array<engine::Vector2, 4>>>& pieceUVs() const { return _uvs; }
    // Glides under way.
    int glidesRunning() const { return int(_glides.size()); }

private:
    struct Glide {
        engine::Weak<engine::GameObject> piece;
        engine::Vector3 target;
        engine::Vector3 velocity;
        std::function<void()> after;
    };
    void BuildPieces();
    void PlaceCamera();
    void PlaceBackdrop();
    void PieceMovementComplete();
    void PickPiece();
    void DropPiece();
    void SetCollidersEnabled(bool on);
    std::vector<engine::GameObject*> PiecesInOrder() const;
    engine::Vector3 PointerWorld() const;
    void Play(const std::shared_ptr<engine::AudioClip>& clip);

    DDP::AudioManager* _audio = nullptr;
    engine::Weak<engine::GameObject> _template, _backdrop;
    engine::Transform* _cameraHolder = nullptr;         // the board's parent at start, which carries the camera
    float _pieceHeight = 1;
    std::vector<Glide> _glides;
    std::vector<std::pair<std::string, std::array<engine::Vector2, 4>>> _uvs;
};
