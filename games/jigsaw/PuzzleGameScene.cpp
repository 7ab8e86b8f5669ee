/*
 * Assembles the playing scene in code: camera, audio, backdrop, board, screen logic and canvas.
 * The helpers build the panels and store pointers to their labels, images and roots in the board
 * or the screen, whichever uses them. Buttons call methods of these two by name, and the board's
 * events lead back into the screen. The order in Build matters: the audio players come before the
 * screen that borrows one, the board and screen before the panels that fill them in, and the
 * buttons before the click sound is attached to them.
 */
#include "games/jigsaw/PuzzleGameScene.h"

#include <string>

#include "engine/audio/Audio.h"
#include "engine/core/Templates.h"
#include "engine/data/Resources.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/ui/TextureImage.h"
#include "engine/ui/UI.h"
#include "games/common/GameWidgets.h"
#include "games/jigsaw/AudioManager.h"
#include "games/jigsaw/DPPieceController.h"
#include "games/jigsaw/DPPuzzleController.h"
#include "games/jigsaw/PuzzleContent.h"
#include "games/jigsaw/UIPuzzleGame.h"
#include "shell/MenuWidgets.h"
#include "shell/Loader.h"

using namespace engine;
using namespace MenuWidgets;

namespace {
// Shared by the camera's background and the backdrop quad, so that the two keep matching when it
// changes.
constexpr Color kBackdrop = Color::Hex(0x9FD8F5);
// Replaces the board's default of 2.4. For a grid of 3 the orthographic size becomes 0.62 x 3 =
// 1.86 instead of 7.2, and a smaller size shows larger pieces.
constexpr float kViewScale = 0.62f;  // big pieces for small fingers


constexpr const char* kPieceTemplate = "Jigsaw/PuzzlePieceDP";

// The piece template: a quad on the layer "PlayerAni" with a body moved by its transform
// and a smaller trigger that tells a dragged piece it lies over this one.
GameObject& BuildPiece() {
    const int layer = LayerMask::Define("PlayerAni");
    auto& quad = CreatePrimitive("PuzzlePieceDP", PrimitiveType::Quad);
    GameObject& piece = quad.gameObject();
    piece.layer = layer;
    // The depth of 0.4 reaches 0.2 to either side of the quad, so a piece lifted by the board's
    // PickLift of 0.1 still overlaps the boxes of the pieces lying below it.
    piece.AddComponent<BoxCollider>().size = {1, 1, 0.4f};
    auto& body = piece.AddComponent<Rigidbody>();
    body.isKinematic = true;
    body.useGravity = false;
    piece.AddComponent<DPPieceController>();
    GameObject& detector = GameObject::Create("PieceReplacement", &piece.transform());
    detector.layer = layer;
    auto& trigger = detector.AddComponent<BoxCollider>();
    trigger.isTrigger = true;
    // Half the piece's width and height. A neighbour one piece away reaches only to 0.5 from its
    // own centre, while this trigger begins 0.75 from it, so pieces resting side by side do not
    // touch each other's triggers; a dragged piece has to come well over the other.
    trigger.size = {0.5f, 0.5f, 0.4f};
    return piece;
}

// The board's hidden "PuzzlePieceDP": an instance of the template whose material the pieces share.
void AddPieceTemplate(Transform& board, DPPuzzleController& game) {
    // Registration has to come before Instantiate below, which finds the builder by this path. The
    // board receives the same path to make its pieces from.
    Templates::Register(kPieceTemplate, BuildPiece);
    game.PieceTemplatePath = kPieceTemplate;
    GameObject* shown = Templates::Instantiate(kPieceTemplate, &board);
    // A fresh material, so that changes to the one the pieces share stay off the template's own.
    shown->GetComponent<MeshRenderer>()->material = std::make_shared<Material>();
    // Hidden because it only carries the material; left on, it would show as an extra piece on the
    // board.
    shown->SetActive(false);
}

// A button that runs the board's Reset and the screen's ResetGame: a new round.
void AddRestart(Transform& box, UIPuzzleGame& screen, DPPuzzleController& board, const std::string& caption,
                Vector2 at, Vector2 size) {
    auto& b = AddCallButton(box, screen, "ResetGame", "", caption, {0.5f, 0.5f}, at, size, Grass);
    // The button arrives set up for the screen alone. Its listeners are cleared and added again
    // with the board's Reset first, so ResetGame is not attached twice. This also removes anything
    // else attached before, which is why the click sound is added at the end of Build.
    b.RemoveAllListeners();
    b.AddCall(&board, "Reset");
    b.AddCall(&screen, "ResetGame");
}

void BuildTopBar(Transform& root, UIPuzzleGame& screen, DPPuzzleController& board) {
    auto& bar = GameWidgets::AddTopBar(root, screen, "ExitGame");
    Transform& t = bar.transform();
    // The counters belong to the top bar, but the board writes their texts, since it keeps the
    // time and the swaps.
    board.RemainingTimeDisplay = &GameWidgets::AddCounter(t, "RemainingTimeDisplay", "Time", {-120, -14}, 44);
    board.NumberOfAttemptsDisplay = &GameWidgets::AddCounter(t, "NumberOfAttemptsDisplay", "Swaps", {120, -14}, 44);
    // Both buttons are anchored to the bar's right edge. Their positions lie 175 apart and each is
    // 160 wide, which leaves a gap of 15; a wider button needs a new offset.
    AddCallButton(t, screen, "ShowPeek", "", "Peek", {1, 0.5f}, {-270, 0}, {160, 76}, Sun);
    AddCallButton(t, screen, "PauseGame", "", "Pause", {1, 0.5f}, {-95, 0}, {160, 76}, Berry);
}

void BuildPausePanel(Transform& root, UIPuzzleGame& screen, DPPuzzleController& board) {
    Transform& box = AddModal(root, "PausePanel", {640, 460}).transform();
    AddLabel(box, "Title", "Paused", {0.5f, 0.5f}, {0, 150}, {600, 90}, 64).bold = true;
    AddCallButton(box, screen, "ResumeGame", "", "Play on", {0.5f, 0.5f}, {0, 30}, {400, 100}, Grass);
    AddRestart(box, screen, board, "Start again", {-150, -120}, {260, 100});
    AddCallButton(box, screen, "ExitGame", "", "Pictures", {0.5f, 0.5f}, {150, -120}, {260, 100}, Sky);
    // AddModal hands back the inner box. The screen gets the box's parent, so switching the panel
    // takes in everything under that parent and not just the box. The other panels do the same.
    screen.PausePanel = &box.parent()->gameObject();
}

void BuildPeekPanel(Transform& root, UIPuzzleGame& screen, DPPuzzleController& board) {
    Transform& box = AddModal(root, "PeekPanel", {760, 640}).transform();
    auto& picture = ui::Create<ui::TextureImage>("PeekImage", box);
    picture.Place({0.5f, 0.5f}, {0, 50}, {720, 500});
    // The board gets this image, as it is the one that loads the chosen picture; the screen only
    // needs the panel around it.
    board.PeekImage = &picture;
    AddCallButton(box, screen, "HidePeek", "", "Back to the puzzle", {0.5f, 0.5f}, {0, -255}, {460, 100}, Grass);
    screen.PeekPanel = &box.parent()->gameObject();
}

void BuildFailedPanel(Transform& root, UIPuzzleGame& screen, DPPuzzleController& board) {
    Transform& box = AddModal(root, "FailedPanel", {640, 420}).transform();
    AddLabel(box, "Title", "Time is up!", {0.5f, 0.5f}, {0, 120}, {600, 90}, 64).bold = true;
    AddRestart(box, screen, board, "Try again", {-150, -60}, {260, 110});
    AddCallButton(box, screen, "ExitGame", "", "Pictures", {0.5f, 0.5f}, {150, -60}, {260, 110}, Sky);
    screen.FailedPanel = &box.parent()->gameObject();
}

void BuildSuccessPanel(Transform& root, UIPuzzleGame& screen, DPPuzzleController& board) {
    Transform& box = AddModal(root, "SuccessPanel", {700, 520}).transform();
    auto& title = AddLabel(box, "Title", "You did it!", {0.5f, 0.5f}, {0, 190}, {660, 90}, 68);
    title.bold = true;
    title.color = Berry;
    auto& icon = ui::Create<ui::TextureImage>("GameIconImage", box);
    icon.Place({0.5f, 0.5f}, {-170, 40}, {180, 180});
    // The icon and the name stay empty here, because they depend on the chosen picture; the screen
    // holds the pointers to fill them.
    screen.GameIconImage = &icon;
    screen.GameNameText = &AddLabel(box, "GameNameText", "", {0.5f, 0.5f}, {110, 80}, {380, 80}, 46);
    AddCallButton(box, screen, "DownLoad", "", "Get it", {0.5f, 0.5f}, {110, 0}, {260, 90}, Sun);
    AddRestart(box, screen, board, "Play again", {-150, -170}, {260, 100});
    AddCallButton(box, screen, "ExitGame", "", "Pictures", {0.5f, 0.5f}, {150, -170}, {260, 100}, Sky);
    screen.SuccessPanel = &box.parent()->gameObject();
}

// Bursts of coloured sparks over the board, shown with the success panel.
void BuildFireWorks(Transform& camera, UIPuzzleGame& screen) {
    GameObject& fireworks = GameObject::Create("FireWorks", &camera);
    const Color colours[] = {Color::Hex(0xFFD23F), Color::Hex(0xFF6F91), Color::Hex(0x8BD346), Color::Hex(0x7FD3FF)};
    for (int i = 0; i < 4; ++i) {
        GameObject& burst = GameObject::Create("Burst" + std::to_string(i), &fireworks.transform());
        // Spreads the four bursts evenly and staggers their height: x is -3, -1, 1, 3 and y is
        // 1.5, 2.5, 1.5, 2.5. Being children of the camera, they keep their place in the view.
        burst.transform().localPosition = {-3.f + 2.f * float(i), 1.5f + float(i % 2), 2};  // before the board
        auto& p = burst.AddComponent<ParticleSystem>();
        p.startColor = colours[i];
        p.burst = 40;
        p.emissionRate = 15;
        p.startSpeed = 2.5f;
        p.startSize = 0.25f;
        p.duration = 1.2f;
    }
    fireworks.SetActive(false);
    screen.FireWorks = &fireworks;
}
}  // namespace

namespace PuzzleGameScene {

void Build() {
    auto& cameraObject = GameObject::Create("Main Camera");
    cameraObject.tag = "MainCamera";
    auto& camera = cameraObject.AddComponent<Camera>();
    camera.orthographic = true;
    camera.backgroundColor = kBackdrop;
    cameraObject.AddComponent<Light>();  // shines straight onto the pieces: the picture at full brightness

    auto& audioObject = GameObject::Create("AudioManager");
    auto& audio = audioObject.AddComponent<DDP::AudioManager>();
    audio.MusicPlayer = &GameObject::Create("Music", &audioObject.transform()).AddComponent<AudioSource>();
    audio.SFXPlayer = &GameObject::Create("Effects", &audioObject.transform()).AddComponent<AudioSource>();

    auto& backdrop = CreatePrimitive("BackgroundImage", PrimitiveType::Quad);
    backdrop.color = kBackdrop;

    // The board starts under the camera's object and leaves it when it lays out the pieces.
    GameObject& boardObject = GameObject::Create("DPPuzzleController", &cameraObject.transform());
    auto& board = boardObject.AddComponent<DPPuzzleController>();
    AddPieceTemplate(boardObject.transform(), board);
    // Every picture: 3 x 3 pieces and a minute; the grid fills most of the view below the top bar.
    board.TotalRows = board.TotalCols = 3;
    board.TimeToFinishInSeconds = 60;
    board.ViewScale = kViewScale;
    board.BackgroundImage = Resources::Load<Texture>("Textures/PuzzleBackground");
    board.PieceSlide = Loader::LoadAudio("PieceSlide");
    board.PuzzleCompletionSound = Loader::LoadAudio("PuzzleComplete");
    board.TimeUpSound = Loader::LoadAudio("TimeUp");
    board.BackgroundMusic = Loader::LoadAudio("PuzzleMusic");
    board.PiecePickSound = Loader::LoadAudio("Pop");

    auto& screenObject = GameObject::Create("UIPuzzleGame");
    auto& screen = screenObject.AddComponent<UIPuzzleGame>();
    // The screen shares the music player made above, so both components act on the same source.
    screen.MusicSource = audio.MusicPlayer;
    for (const std::string& icon : PuzzleContent::Icons())
        if (auto t = Resources::Load<Texture>("Textures/" + icon)) screen.GameIcons.push_back(t);
    screen.Promotions = PuzzleContent::Promotions();
    screen.DefaultLink = PuzzleContent::DefaultLink;

    auto& canvas = ui::CreateCanvas("UI Root");
    BuildTopBar(canvas.transform(), screen, board);
    BuildPausePanel(canvas.transform(), screen, board);
    BuildPeekPanel(canvas.transform(), screen, board);
    BuildFailedPanel(canvas.transform(), screen, board);
    BuildSuccessPanel(canvas.transform(), screen, board);
    BuildFireWorks(cameraObject.transform(), screen);

    // The board's events drive the screen; its own handlers log them.
    board.OnPuzzleSolved.Add(&screen, "GameFinished", [&screen] { screen.GameFinished(); });
    // The lambdas capture references to the components themselves, not to locals of Build, so they
    // stay good after it returns for as long as the scene's objects live.
    board.OnTimeUp.Add(&screen, "GameFailed", [&screen] { screen.GameFailed(); });
    board.OnPuzzleSolved.Add(&board, "E_OnPuzzleSolved", [&board] { board.E_OnPuzzleSolved(); });
    board.OnPieceMovementComplete.Add(&board, "E_OnPieceMovementComplete",
                                      [&board] { board.E_OnPieceMovementComplete(); });

    // Every button clicks.
    auto click = Loader::LoadAudio("Click");
    // One pass over the finished canvas: a button created after this would stay silent. The clip
    // is captured by value, so the listeners keep it loaded once the local pointer is gone.
    for (auto* b : canvas.GetComponentsInChildren<ui::Button>(true))
        b->AddPressListener([&audio, click] { audio.PlaySFXSound(click); });
}

}  // namespace PuzzleGameScene
