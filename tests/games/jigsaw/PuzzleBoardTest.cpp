// The jigsaw board as a child plays it: the picture cut into pieces and
// shuffled, pieces dragged onto each other, the clock, the panels at the end.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/platform/Application.h"
#include "engine/render/Camera.h"
#include "engine/render/Image.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Renderer.h"
#include "tests/games/PlayedSounds.h"
#include "tests/games/jigsaw/JigsawBoard.h"

using engine::GameObject;
using engine::Vector3;
using testing::JigsawBoard;

namespace {
// The slot a piece's name says it stands in.
std::pair<int, int> SlotOf(GameObject* piece) { return DPPuzzleController::PieceNameToArrIndex(piece->name); }
// A piece's name changes with every swap because it tells the slot, while this one stays with the
// piece and tells its home.
std::string HomeName(GameObject* piece) { return piece->GetComponent<DPPieceController>()->OrigionalName; }
}  // namespace

TEST(PuzzleBoard, CutsThePictureIntoAThreeByThreeGridOfItsCellsAndFramesIt) {
    JigsawBoard t;
    DPPuzzleController& b = *t.board;
    // The panda is 480 x 360: a piece is 1 wide and (360 / 3) / (480 / 3) high.
    const float h = 0.75f;
    EXPECT_FLOAT_EQ(b.pieceHeight(), h);
    for (int r = 0; r < 3; ++r)
        for (int c = 0; c < 3; ++c) {
            SCOPED_TRACE(std::to_string(r) + "," + std::to_string(c));
            // Positions are indexed row first. Rows count upwards and columns to the right, so
            // [0][0] is the lower left slot.
            const Vector3 home = b._piecePositions[size_t(r)][size_t(c)];
            // Columns are 1 wide with a gap of 0.01, which puts column 2 at 2.02. Rows are 0.75
            // high with a gap of 0.0102, which puts row 2 at 1.5204.
            EXPECT_NEAR(home.x, c * 1.01f, 1e-5f);
            EXPECT_NEAR(home.y, r * h + r * 0.0102f, 1e-5f);
            EXPECT_EQ(home.z, 0);
            GameObject* piece = t.HomeOf(r, c);
            EXPECT_EQ(HomeName(piece), DPPuzzleController::ArrIndexToPieceName(r, c));
            EXPECT_EQ(piece->transform().localScale, Vector3(1, h, 1));
        }
    // Texture corners: lower left, upper right, lower right, upper left of each cell, v upwards.
    const auto& uvs = b.pieceUVs();
    // The list runs row by row, so the cell in row 1 and column 2 is entry 1 * 3 + 2 = 5.
    ASSERT_EQ(uvs.size(), 9u);
    EXPECT_EQ(uvs[0].first, "DPPiece0_0");
    EXPECT_EQ(uvs[5].first, "DPPiece1_2");
    const float third = 1.f / 3;
    // Row 1, column 2 covers u from 2/3 to 1 and v from 1/3 to 2/3. The order of the corners
    // matters, as each entry is compared by its index.
    const std::array<engine::Vector2, 4> cell12{engine::Vector2{2 * third, third}, engine::Vector2{1, 2 * third},
                                                engine::Vector2{1, third}, engine::Vector2{2 * third, 2 * third}};
    for (int k = 0; k < 4; ++k) {
        EXPECT_NEAR(uvs[5].second[size_t(k)].x, cell12[size_t(k)].x, 1e-6f) << k;
        EXPECT_NEAR(uvs[5].second[size_t(k)].y, cell12[size_t(k)].y, 1e-6f) << k;
    }
    // The camera: the scene's view scale times the grid's larger side, centred 3 units in front.
    const engine::Camera* cam = engine::Camera::main();
    // The width is three pieces and two gaps, 3.02, and the height is 3 * 0.75 + 0.02 = 2.27, so
    // for this picture the width sets the size.
    EXPECT_NEAR(cam->orthographicSize, b.ViewScale * std::max(3.02f, 3 * h + 0.02f), 1e-5f);
    // The middle between two opposite corner slots is the middle of the grid, here x = 2.02 / 2 =
    // 1.01.
    const Vector3 centre = (b._piecePositions[0][0] + b._piecePositions[2][2]) * 0.5f;
    EXPECT_NEAR(cam->transform().position().x, centre.x, 1e-5f);
    EXPECT_NEAR(cam->transform().position().y, centre.y, 1e-5f);
    EXPECT_NEAR(cam->transform().position().z, -3, 1e-5f);
    EXPECT_EQ(b.transform().parent(), nullptr);  // the board left the camera's object
}

TEST(PuzzleBoard, ShufflesByFourSwapsSoOnlyTheCentrePieceStartsHome) {
    for (std::uint64_t seed : {1u, 2u, 3u}) {
        SCOPED_TRACE(seed);
        JigsawBoard t(seed);
        int home = 0;
        for (int r = 0; r < 3; ++r)
            for (int c = 0; c < 3; ++c) {
                GameObject* piece = t.HomeOf(r, c);
                const auto [sr, sc] = SlotOf(piece);
                // Numbers the slots 0 to 8 row by row, so the centre (1, 1) is 4 and (1, 2) is 5.
                const int from = r * 3 + c, now = sr * 3 + sc;
                if (from == now) {
                    ++home;
                    EXPECT_EQ(from, 4);
                } else {
                    // Exactly one of the two numbers may be below 4: piece 1 in slot 6 passes,
                    // piece 1 in slot 3 fails. The centre slot is covered by the count below,
                    // which needs piece 4 to be at home.
                    EXPECT_NE(from < 4, now < 4) << "the first four trade with the last four";
                }
                // Each piece stands exactly on the slot it is named for.
                const Vector3 at = piece->transform().localPosition;
                // The comparison is exact on purpose: a glide has to end on the slot itself, not
                // merely close to it.
                EXPECT_EQ(at, t.board->_piecePositions[size_t(sr)][size_t(sc)]);
            }
        EXPECT_EQ(home, 1);
        // The swaps of the shuffle are not counted as the player's attempts.
        EXPECT_EQ(t.Field("_currentNumberOfAttempts"), "0");
        EXPECT_EQ(t.game.Text("//NumberOfAttemptsDisplay"), "000");
        t.game.RunSeconds(0.1);
    }
}

TEST(PuzzleBoard, ASwapTradesNamesAndCountsOneADropOnNothingOrItsOwnSlotCountsNone) {
    JigsawBoard t;
    GameObject* a = JigsawBoard::At(0, 0);
    GameObject* b = JigsawBoard::At(2, 1);
    const Vector3 aAt = a->transform().localPosition, bAt = b->transform().localPosition;
    // Slides played before this point must not count, so the check below looks at the difference.
    const int slides = testing::Played("PieceSlide");
    // Held over the other piece, that piece lights up green until the drop.
    const engine::Vector2 from = JigsawBoard::ScreenOf(a), to = JigsawBoard::ScreenOf(b);
    auto colour = [](GameObject* p) { return p->GetComponent<engine::MeshRenderer>()->effectiveColor(); };
    t.game.Do("press " + std::to_string(from.x) + " " + std::to_string(from.y));
    t.game.RunFrames(2);
    EXPECT_EQ(t.Field("_currentHoldingPiece"), a->name);
    // The camera stands at z = -3, so a negative z brings the held piece in front of the others.
    EXPECT_NEAR(a->transform().localPosition.z, -0.1f, 1e-6f);  // lifted towards the camera
    t.game.Do("move " + std::to_string(to.x) + " " + std::to_string(to.y));
    t.game.RunFrames(3);
    EXPECT_EQ(colour(b), engine::Color(0, 1, 0, 1));
    // Only the piece under the held one is tinted; the centre piece keeps its colour.
    EXPECT_EQ(colour(JigsawBoard::At(1, 1)), engine::Color::white());
    t.game.Do("release " + std::to_string(to.x) + " " + std::to_string(to.y));
    t.WaitForGlides();
    EXPECT_EQ(colour(b), engine::Color::white());
    // The names go with the slots, not with the pieces. After the swap a lookup by slot name finds
    // the piece that now stands there.
    EXPECT_EQ(a->name, "DPPiece2_1");
    EXPECT_EQ(b->name, "DPPiece0_0");
    EXPECT_EQ(a->transform().localPosition, bAt);
    EXPECT_EQ(b->transform().localPosition, aAt);
    EXPECT_EQ(t.Field("_currentNumberOfAttempts"), "1");
    EXPECT_EQ(t.game.Text("//NumberOfAttemptsDisplay"), "001");
    EXPECT_EQ(testing::Played("PieceSlide"), slides + 1);

    // Let go over the table beside the grid, then over its own slot: it glides back, no attempt.
    const engine::Vector2 beside = JigsawBoard::ScreenOf(a) + engine::Vector2{-400, 0};
    // Both targets are worked out before the loop starts, while the piece rests in slot (2, 1).
    // The offset of 10 and 5 pixels stays within that slot, so the second drop lands where the
    // piece came from.
    for (engine::Vector2 to : {beside, JigsawBoard::ScreenOf(a) + engine::Vector2{10, 5}}) {
        t.DragTo(a, to);
        EXPECT_EQ(a->name, "DPPiece2_1");
        EXPECT_EQ(a->transform().localPosition, bAt);
        EXPECT_EQ(t.Field("_currentNumberOfAttempts"), "1");
    }
}

TEST(PuzzleBoard, SolvingStopsTheClockAndTheDraggingAndOpensTheSuccessPanelWithTheAppOfThePicture) {
    JigsawBoard t;
    // Earlier glides may have logged the same words, so the log is emptied to make sure that the
    // lines found below come from solving.
    engine::Log::Clear();
    const int swaps = t.Solve();
    EXPECT_TRUE(t.board->IsPuzzleSolved());
    // Solve makes one drag for each swap, and each must have been counted exactly once.
    EXPECT_EQ(t.Field("_currentNumberOfAttempts"), std::to_string(swaps));
    EXPECT_TRUE(t.game.Do("expect log Puzzle is solved")) << t.game.lastError();
    EXPECT_TRUE(t.game.Do("expect log Movement completed")) << t.game.lastError();
    EXPECT_EQ(testing::Played("PuzzleComplete"), 1);
    EXPECT_TRUE(t.game.Active("//SuccessPanel"));
    EXPECT_TRUE(t.game.Active("//FireWorks"));
    EXPECT_EQ(t.game.Text("//GameNameText"), "Panda Party");
    ASSERT_FALSE(t.screen->GameIcons.empty());
    // The panda is the book's first picture, so its icon is the first in the list.
    EXPECT_EQ(t.screen->GameIconImage->texture, t.screen->GameIcons[0]);
    EXPECT_FALSE(t.screen->MusicSource->isPlaying());

    const std::string time = t.Field("_currentTime");
    t.game.RunSeconds(2);
    EXPECT_EQ(t.Field("_currentTime"), time);
    EXPECT_EQ(t.Field("_piecePickingAllowed"), "false");
    // A drag on a piece moves nothing now.
    GameObject* corner = JigsawBoard::At(0, 0);
    const Vector3 before = corner->transform().localPosition;
    // Press, move and release are sent one by one, because the held piece has to be checked while
    // the pointer is still down.
    t.game.Do("press " + std::to_string(JigsawBoard::ScreenOf(corner).x) + " " +
              std::to_string(JigsawBoard::ScreenOf(corner).y));
    t.game.Do("move 100 100");
    t.game.RunFrames(3);
    EXPECT_EQ(t.Field("_currentHoldingPiece"), "");
    EXPECT_EQ(corner->transform().localPosition, before);
    t.game.Do("release 100 100");

    t.game.Click("//DownLoad");
    EXPECT_EQ(engine::Application::openedLinks().back(), "market://details?id=com.chatty.pandaparty");
}

TEST(PuzzleBoard, TheSolvedPictureStandsUpright) {
    JigsawBoard t;
    t.Solve();
    t.game.Click("//ResetGame");  // hides the panel; the board shuffles again...
    t.game.RunFrames(1);
    ASSERT_FALSE(t.game.Active("//SuccessPanel"));
    // Pieces cannot be picked up while any glide is running, so solving again has to wait for the
    // shuffle to land.
    t.WaitForGlides();
    t.Solve();
    t.game.RunFrames(1);
    t.screen->SetScreen(UIPuzzleGame::Screen::Play);  // ...and the solved picture shows without the panel
    engine::Image frame;
    // The picture is rendered in the size of the screen, so the pixels the camera gives can be
    // used in it directly.
    ASSERT_TRUE(engine::RenderToImage(frame, 1280, 720));
    // Sky at the top of the grid, meadow at its foot, in every column.
    auto pixelAt = [&](GameObject* piece, float dy) {
        engine::Vector2 p = JigsawBoard::ScreenOf(piece);
        // Screen y counts from the bottom and image rows from the top, so y = 500 is read from row
        // 220. A positive dy therefore looks higher up in the picture.
        return frame.Get(int(p.x), 720 - int(p.y + dy));
    };
    for (int c = 0; c < 3; ++c) {
        SCOPED_TRACE(c);
        // Row 2 is the top of the grid, since rows count upwards. Sampling 60 pixels above or
        // below a piece's centre stays near the outer edge of the picture.
        const engine::Pixel top = pixelAt(JigsawBoard::At(2, c), 60);
        const engine::Pixel foot = pixelAt(JigsawBoard::At(0, c), -60);
        // Comparing two channels of the same pixel tells sky from meadow without fixing the exact
        // colours.
        EXPECT_GT(top.b, top.g) << "sky";
        EXPECT_GT(foot.g, foot.b) << "meadow";
    }
}

TEST(PuzzleBoard, TheClockStandsStillWhilePiecesGlideAndWhilePausedAndTimeRunsUpOnce) {
    JigsawBoard t;
    // Gliding: the two swapped pieces are on their way.
    GameObject* a = JigsawBoard::At(0, 0);
    // Swipe is used directly because Drag would wait until the pieces have landed, and the clock
    // has to be read while they glide.
    t.game.Swipe(JigsawBoard::ScreenOf(a), JigsawBoard::ScreenOf(JigsawBoard::At(2, 2)), 0.4);
    ASSERT_GT(t.board->glidesRunning(), 0);
    std::string time = t.Field("_currentTime");
    t.game.RunFrames(10);
    EXPECT_EQ(t.Field("_currentTime"), time);
    t.WaitForGlides();

    t.game.Click("//PauseGame");
    EXPECT_TRUE(t.game.Active("//PausePanel"));
    time = t.Field("_currentTime");
    t.game.RunSeconds(5);
    EXPECT_EQ(t.Field("_currentTime"), time);
    t.game.Click("//ResumeGame");
    EXPECT_FALSE(t.game.Active("//PausePanel"));
    t.game.RunSeconds(1);
    EXPECT_LT(std::stof(t.Field("_currentTime")), std::stof(time));

    // Peeking keeps the clock going.
    t.game.Click("//ShowPeek");
    EXPECT_TRUE(t.game.Active("//PeekPanel"));
    EXPECT_EQ(t.board->PeekImage->texture, t.board->PuzzleImage);
    time = t.Field("_currentTime");
    t.game.RunSeconds(1);
    EXPECT_LT(std::stof(t.Field("_currentTime")), std::stof(time));
    t.game.Click("//HidePeek");

    // The clock starts at 60 s and some of that is already used, so another 60 s surely brings it
    // to the end. It stops at 0 and does not go below.
    t.game.RunSeconds(60);
    EXPECT_EQ(t.Field("_isTimeUp"), "true");
    EXPECT_EQ(t.Field("_currentTime"), "0");
    EXPECT_EQ(t.game.Text("//RemainingTimeDisplay"), "0 : 0");
    EXPECT_TRUE(t.game.Active("//FailedPanel"));
    // The time stays up during these seconds, and the sound must not start again with every frame.
    t.game.RunSeconds(3);
    EXPECT_EQ(testing::Played("TimeUp"), 1);

    // Try again: reshuffled, the clock full, no attempts, the panel gone.
    t.game.Click("//ResetGame");
    t.game.RunFrames(1);
    EXPECT_FALSE(t.game.Active("//FailedPanel"));
    EXPECT_EQ(t.Field("_isTimeUp"), "false");
    EXPECT_EQ(t.Field("_currentNumberOfAttempts"), "0");
    // The clock is full to the digit although a frame has run, because the new shuffle is still
    // gliding.
    EXPECT_EQ(t.Field("_currentTime"), "60");
    EXPECT_GT(t.board->glidesRunning(), 0);
    t.WaitForGlides();
    EXPECT_FALSE(t.board->IsPuzzleSolved());
    // Waiting for the glides runs one more frame after the last landing. That takes a little off
    // the 60 s, and the text drops the fraction.
    EXPECT_EQ(t.game.Text("//RemainingTimeDisplay"), "0 : 59");
}

TEST(PuzzleBoard, TextsShowTheAttemptsWithThreeDigitsAndTheTimeInMinutesAndSeconds) {
    // Three digits are the least, not the most: 7 is filled up to 007, while 1000 is shown whole.
    const std::pair<int, const char*> attempts[] = {{0, "000"}, {7, "007"}, {42, "042"}, {123, "123"}, {1000, "1000"}};
    for (const auto& [n, text] : attempts) EXPECT_EQ(DPPuzzleController::AttemptsText(n), text) << n;
    // Seconds are cut, not rounded, so 59.9 gives 59. They get no leading zero either: 65 s is 1
    // minute and 5 seconds, shown as "1 : 5".
    const std::pair<float, const char*> times[] = {{65, "1 : 5"}, {60, "1 : 0"}, {59.9f, "0 : 59"}, {0, "0 : 0"}};
    for (const auto& [s, text] : times) EXPECT_EQ(DPPuzzleController::TimeText(s), text) << s;
}

TEST(PuzzleBoard, PieceNamesThatCannotBeParsedGiveMinusOneMinusOne) {
    // A name counts only as a whole: the exact prefix, then two plain numbers with one underscore
    // between them. A sign, a space, a third number, a missing number or one too big for an int
    // gives (-1, -1), which is no slot.
    const std::pair<const char*, std::pair<int, int>> names[] = {
        {"DPPiece2_0", {2, 0}},  {"DPPiece10_11", {10, 11}}, {"DPPiece", {-1, -1}},    {"DPPiece_", {-1, -1}},
        {"DPPiece2_", {-1, -1}}, {"DPPiece_3", {-1, -1}},    {"DPPiecex_1", {-1, -1}}, {"DPPiece1_y", {-1, -1}},
        {"DPPiece1_2_3", {-1, -1}}, {"DPPiece-1_2", {-1, -1}}, {"DPPiece1_99999999999", {-1, -1}},
        {"Piece", {-1, -1}},     {"", {-1, -1}},             {"dppiece1_1", {-1, -1}}, {"DPPiece1 _1", {-1, -1}},
    };
    for (const auto& [name, rc] : names) EXPECT_EQ(DPPuzzleController::PieceNameToArrIndex(name), rc) << name;
}

TEST(PuzzleBoard, NoPieceIsPickedAndTheClockWaitsUntilTheLastGlideOfTheShuffleHasLanded) {
    // The board is opened by hand here, because the JigsawBoard constructors run three seconds and
    // the shuffle would be over by then.
    testing::Game game = JigsawBoard::OpenMenu();
    game.Click("//EnterGame_Panda");
    game.RunFrames(2);
    auto* board = GameObject::FindObjectOfType<DPPuzzleController>();
    // Four swaps move two pieces each, which makes eight glides; the centre piece has none.
    ASSERT_EQ(board->glidesRunning(), 8);
    // The shorter glides land first; the longer ones are still on their way.
    for (int i = 0; i < 600 && board->glidesRunning() == 8; ++i) game.RunFrames(1);
    // At least one piece has landed and at least one is still moving. The loop above is capped at
    // 600 frames, so a glide that does not end fails the test instead of hanging it.
    ASSERT_GT(board->glidesRunning(), 0);
    EXPECT_EQ(game.Field("//DPPuzzleController", "DPPuzzleController._currentTime"), "60");
    // This piece does not glide itself, so if it cannot be picked up, the reason is the other
    // pieces still on their way.
    GameObject* centre = JigsawBoard::At(1, 1);  // at home, not moving
    const engine::Vector2 p = JigsawBoard::ScreenOf(centre);
    game.Do("press " + std::to_string(p.x) + " " + std::to_string(p.y));
    game.RunFrames(1);
    EXPECT_EQ(game.Field("//DPPuzzleController", "DPPuzzleController._currentHoldingPiece"), "");
    game.Do("release " + std::to_string(p.x) + " " + std::to_string(p.y));
    for (int i = 0; i < 600 && board->glidesRunning() > 0; ++i) game.RunFrames(1);
    // One frame after the last landing is enough for the clock to have begun to run, so it must
    // now show less than 60.
    game.RunFrames(1);
    EXPECT_EQ(game.Field("//DPPuzzleController", "DPPuzzleController._piecePickingAllowed"), "true");
    EXPECT_LT(std::stof(game.Field("//DPPuzzleController", "DPPuzzleController._currentTime")), 60.f);
}
