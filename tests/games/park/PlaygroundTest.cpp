// The park's playground driven as a child would: the spring riders boarded by a
// tap, the swing reached by a tap and swung by a flick, the trampolines, and the
// idle variety of the animals and the cat.
#include <gtest/gtest.h>

#include <cmath>

#include "character/stories/MoveKingKongHand.h"
#include "engine/anim/Animation.h"
#include "engine/anim/Animator.h"
#include "engine/audio/Audio.h"
#include "engine/camera/MixingCamera.h"
#include "engine/core/Object.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/data/PlayerPrefs.h"
#include "engine/input/TouchControls.h"
#include "engine/physics/Rigidbody.h"
#include "games/park/MixingCameraBlend.h"
#include "games/park/PlayerMove.h"
#include "games/park/RandomBehavior.h"
#include "games/park/RideControl.h"
#include "games/park/SwingControl.h"
#include "games/park/ThemeEnterControl.h"
#include "games/park/TrampolineControl.h"
#include "tests/support/Game.h"

using namespace engine;
using Park::PlayerMove;
using Park::RideControl;
using Park::SwingControl;

namespace {

// Each test builds its own park through this, so no state passes from one test or table row to the
// next. The clock and seed are fixed so that a run repeats, and two frames pass before the test
// gets hold of the game.
testing::Game StartPark(uint64_t seed = 1) {
    testing::Game::Options o;
    o.scene = "WalkScene";
    o.clock = "2026-05-04T09:30:00";
    o.seed = seed;
    auto game = testing::Game::Start(o);
    PlayerPrefs::SetInt("GameCoins", 50);
    game.RunFrames(2);
    return game;
}

// The scene must hold the named object with its component: this helper and the two like it
// dereference the results directly.
PlayerMove& Cat(testing::Game& game) { return *game.Find("//Cat")->GetComponent<PlayerMove>(); }
RideControl& Ride(testing::Game& game, const std::string& name) {
    return *game.Find("//" + name + "Ride")->GetComponent<RideControl>();
}
SwingControl& Swing(testing::Game& game) { return *game.Find("//Swing")->GetComponent<SwingControl>(); }
// A missing arrow gives false just as a hidden one does, so a check that it is gone means
// something only after an earlier check has seen it shown.
bool ArrowShown(testing::Game& game, const std::string& ride) {
    const Transform* arrow = game.Find("//" + ride + "Ride")->transform().Find("Arrow");
    return arrow && arrow->gameObject().activeInHierarchy();
}

// The cat put down at `at`, facing `yaw`, and left a few frames to settle.
void PutCat(testing::Game& game, Vector3 at, float yaw = 0) {
    Cat(game).transform().SetPosition(at);
    Cat(game).transform().SetRotation(Quaternion::Euler(0, yaw, 0));
    game.RunFrames(3);
}

}  // namespace

TEST(ParkPlayground, ATapSeatsTheCatOnTheRiderAndItsButtonPutsItBackWhereItStood) {
    auto game = StartPark();
    PutCat(game, {0.5f, 0, 3}, 20);
    // Read back after the settling frames instead of reusing the numbers above, because the return
    // is compared with this to within 0.05.
    const Vector3 stood = Cat(game).transform().position();
    ASSERT_TRUE(ArrowShown(game, "Duck"));
    game.Click("//DuckSeat");
    RideControl& duck = Ride(game, "Duck");
    ASSERT_TRUE(duck.riding());
    Transform& cat = Cat(game).transform();
    EXPECT_EQ(cat.parent(), &game.Find("//DuckSeat")->transform());
    // The local position is measured from the seat, since the seat is now the parent; it holds
    // wherever the ride stands in the park.
    EXPECT_NEAR(Vector3::Distance(cat.localPosition, RideControl::kSeatPosition), 0, 1e-4f);
    // Seated upright along the rider (the seat is turned to meet the ride's angle).
    EXPECT_GT(Vector3::Dot(cat.up(), Vector3::up()), 0.9f);
    // A kinematic body is not moved by forces or gravity, so the cat follows its seat while it
    // rides. Leaving the ride has to undo this, which is checked after the exit button.
    EXPECT_TRUE(Cat(game).rig->isKinematic);
    EXPECT_FALSE(TouchControls::enabled());
    EXPECT_FALSE(ArrowShown(game, "Duck"));
    EXPECT_TRUE(game.Active("//ExitDuck"));
    EXPECT_TRUE(duck.Ani->isPlaying());
    EXPECT_TRUE(game.Find("//DuckRide")->GetComponent<AudioSource>()->isPlaying());
    // The stick is pushed here and not let go again in this test. It must have no effect during
    // the ride, yet still be held after the exit, so that the last check sees the cat walk.
    ASSERT_TRUE(game.Do("stick 0 1"));
    game.RunSeconds(0.5);
    EXPECT_EQ(cat.parent(), &game.Find("//DuckSeat")->transform()) << "the stick does not walk it off";

    game.Click("//ExitDuck");
    EXPECT_FALSE(duck.riding());
    EXPECT_EQ(cat.parent(), nullptr);
    EXPECT_NEAR(Vector3::Distance(cat.position(), stood), 0, 0.05f);
    EXPECT_FALSE(Cat(game).rig->isKinematic);
    EXPECT_TRUE(TouchControls::enabled());
    EXPECT_EQ(game.Field("//Cat", "PlayerMove.walking"), "true");
    EXPECT_FALSE(duck.Ani->isPlaying());
    EXPECT_FALSE(game.Active("//ExitDuck"));
    EXPECT_FALSE(ArrowShown(game, "Duck")) << "the hint stays away after the ride";
    game.RunFrames(5);
    EXPECT_GT(cat.position().z, stood.z) << "walking again";
}

// A second boarding must be refused while the cat is taken. If it went through, the ride would
// save the seat as the place to return to and the cat would get off there.
TEST(ParkPlayground, ARideTapWhileTheCatIsBusyKeepsWhereItStood) {
    struct Row {
        const char* busy;
    };
    for (const Row& row : {Row{"the same rider"}, Row{"the other rider"}, Row{"a paid ride"}, Row{"the swing"}}) {
        SCOPED_TRACE(row.busy);
        auto game = StartPark();
        PutCat(game, {0.5f, 0, 3});
        const std::string busy = row.busy;
        RideControl& duck = Ride(game, "Duck");
        RideControl& frog = Ride(game, "Frog");
        // Read before any boarding, while the cat still stands on the grass; for the two rider
        // rows this is the spot it must come back to.
        Vector3 kept = Cat(game).transform().position();
        if (busy == "the same rider" || busy == "the other rider") {
            game.Click("//DuckSeat");
            ASSERT_TRUE(duck.riding());
        } else if (busy == "a paid ride") {
            PutCat(game, {4, 0, 11});
            game.Click("//ClickEnter");
            ASSERT_EQ(game.Field("//FerrisWheelZone", "ThemeEnterControl.IsPlay"), "true");
        } else {
            PutCat(game, {-5.5f, 0, 17.6f});
            Swing(game).ClickMove();
            ASSERT_TRUE(Swing(game).IsMove);
        }
        kept = busy == "a paid ride" || busy == "the swing" ? Cat(game).transform().position() : kept;
        // For the rider rows this is the duck's seat. The refused tap must leave the cat hanging
        // where it was, so the pointer itself is compared afterwards.
        const Transform* parent = Cat(game).transform().parent();
        // A tap on a rider, as the child would, or straight at the ride for the views that hide it.
        if (busy == "the same rider")
            game.Click("//DuckSeat");
        else if (busy == "the other rider")
            game.Click("//FrogSeat");
        else
            frog.Board(*game.Find("//FrogSeat"));
        EXPECT_FALSE(frog.riding());
        EXPECT_EQ(Cat(game).transform().parent(), parent);
        // True for the two rider rows. The saved position is checked first, then the exit is
        // pressed to show that the cat really returns there.
        if (duck.riding()) {
            EXPECT_NEAR(Vector3::Distance(duck.OriginalPos, kept), 0, 1e-4f);
            game.Click("//ExitDuck");
            EXPECT_NEAR(Vector3::Distance(Cat(game).transform().position(), kept), 0, 0.05f);
        }
    }
}

TEST(ParkPlayground, EachRiderBoardsOnlyFromItsOwnSeat) {
    auto game = StartPark();
    PutCat(game, {0.5f, 0, 3});
    game.Click("//FrogSeat");
    EXPECT_TRUE(Ride(game, "Frog").riding());
    EXPECT_FALSE(Ride(game, "Duck").riding());
    EXPECT_EQ(Cat(game).transform().parent(), &game.Find("//FrogSeat")->transform());
    // The duck's hint still showing and its exit button still hidden prove that boarding the frog
    // left the other ride's state alone.
    EXPECT_TRUE(ArrowShown(game, "Duck"));
    EXPECT_FALSE(game.Active("//ExitDuck"));
}

namespace {
// A flick across the screen from `x0` to `x1`, let go `frames` frames after the press.
void Flick(testing::Game& game, int x0, int x1, int frames) {
    ASSERT_TRUE(game.Do("press " + std::to_string(x0) + " 300"));
    // The halfway point gives the drag a step in between: 200 to 1200 passes through 700.
    ASSERT_TRUE(game.Do("move " + std::to_string((x0 + x1) / 2) + " 300"));
    // The press and the move account for the other two frames, so `frames` must be at least 2.
    // With 15, 13 run here and the finger is down for a quarter of a second at 60 frames a second.
    game.RunFrames(frames - 2);
    ASSERT_TRUE(game.Do("release " + std::to_string(x1) + " 300"));
}

// The cat walked to the swing by a tap on it, seated when `seat`.
void ToTheSwing(testing::Game& game, bool seat = true) {
    // A failed ASSERT in here ends this helper but not the test that called it, which then runs on
    // to its own checks.
    PutCat(game, {-5.5f, 0, 17.4f});
    ASSERT_TRUE(Swing(game).IsGuide);
    ASSERT_TRUE(game.Active("//GuideHand"));
    game.Click("//SwingTouch");
    ASSERT_TRUE(Swing(game).IsMove);
    // Without seating, the cat is left on its way, so that a caller can watch what happens during
    // the walk.
    if (!seat) return;
    // At most 600 frames, ten seconds of play; the ASSERT after the loop tells being seated from
    // running out of time.
    for (int i = 0; i < 600 && !Swing(game).IsOnSwing; ++i) game.RunFrames(1);
    ASSERT_TRUE(Swing(game).IsOnSwing);
}
}  // namespace

TEST(ParkPlayground, ATapOnTheSwingWalksTheCatToTheSeatWhereItsHandsHoldOn) {
    auto game = StartPark();
    PutCat(game, {-5.5f, 0, 17.4f}, 200);
    game.Click("//SwingTouch");
    SwingControl& swing = Swing(game);
    ASSERT_TRUE(swing.IsMove);
    EXPECT_EQ(swing.CurrentStep, 1);
    EXPECT_FALSE(game.Active("//GuideHand"));
    EXPECT_TRUE(Cat(game).rig->isKinematic);
    EXPECT_FALSE(TouchControls::enabled());
    EXPECT_TRUE(Cat(game).playerAnimator->GetBool("Move"));
    // Step by step: to the spot before the seat, a turn to face the park, the hop on.
    int seen = 1;
    // The step is looked at after every single frame, so a jump from 1 straight to 3 would be
    // caught by the `seen + 1` check.
    for (int i = 0; i < 600 && !swing.IsOnSwing; ++i) {
        game.RunFrames(1);
        if (swing.CurrentStep > seen) {
            EXPECT_EQ(swing.CurrentStep, seen + 1);
            seen = swing.CurrentStep;
            if (seen == 3) {
                // Checked on the frame step 3 begins, when the turn has just ended. DeltaAngle
                // measures across the wrap: a yaw of 359.7 counts as 0.3 away from 0 and passes.
                EXPECT_NEAR(Mathf::DeltaAngle(Cat(game).transform().eulerAngles().y, 0), 0, 0.5f);
            }
        }
    }
    EXPECT_EQ(seen, 3);
    ASSERT_TRUE(swing.IsOnSwing);
    EXPECT_FALSE(swing.IsMove);
    EXPECT_EQ(Cat(game).transform().parent(), &game.Find("//SwingSeat")->transform());
    EXPECT_TRUE(game.Find("//Cat")->GetComponent<MoveKingKongHand>()->IsSetIK);
    EXPECT_TRUE(game.Active("//JumpDown"));
    EXPECT_TRUE(game.Active("//GuideSwing"));
    EXPECT_TRUE(game.Find("//Swing")->GetComponent<AudioSource>()->isPlaying());
    // The park's own sound gives way to the swing's while the cat sits there; jumping off must
    // swap them back.
    EXPECT_FALSE(game.Find("//UIThemePark")->GetComponent<AudioSource>()->isPlaying());
}

TEST(ParkPlayground, TheTurnBeforeTheSeatEndsFromEitherSideOfNorth) {
    // Put down right on the spot before the seat, the turn alone decides; from just below
    // 360 it must end as surely as from above 0.
    for (float yaw : {-40.f, 40.f, 359.7f, 150.f}) {
        SCOPED_TRACE(yaw);
        auto game = StartPark();
        PutCat(game, {-5.5f, 0, 17.4f});
        const Vector3 spot = game.Find("//SwingMovePos")->transform().position();
        // Set directly and not through PutCat, so no frame runs in between and the cat is exactly
        // on the spot, with the yaw of this row, when the walk begins.
        Cat(game).transform().SetPosition(spot);
        Cat(game).transform().SetRotation(Quaternion::Euler(0, yaw, 0));
        Swing(game).ClickMove();
        // Four seconds have to cover the walk of no distance, the turn and the hop; a turn that
        // keeps missing its end leaves the cat unseated.
        game.RunSeconds(4);
        EXPECT_TRUE(Swing(game).IsOnSwing);
    }
}

TEST(ParkPlayground, AFlickSwingsHarderTheFasterItIsAndTheSwingSlowsByItself) {
    auto game = StartPark();
    ToTheSwing(game);
    SwingControl& swing = Swing(game);
    // 1000 pixels in a quarter of a second: a target speed of 2.
    Flick(game, 200, 1200, 15);
    EXPECT_FALSE(game.Active("//GuideSwing"));
    // The target is pixels / 2000 / seconds held: 1000 / 2000 / 0.25 = 2.
    EXPECT_NEAR(swing.ShakeTargetSpeed, 2 - 0.005f, 1e-4f);  // less the frame's slowing
    // It shrinks by 0.005 a frame while the speed comes up towards it.
    const float target = swing.ShakeTargetSpeed;
    game.RunFrames(10);
    // After ten frames 1.995 has come down by 0.05 to 1.945.
    EXPECT_NEAR(swing.ShakeTargetSpeed, target - 10 * 0.005f, 1e-4f);
    EXPECT_GT(swing.ShakeSpeed, 0.1f);
    // The animator is fed the speed reached so far, not the target, and both parameters get the
    // same value.
    EXPECT_FLOAT_EQ(swing.ItemAni->GetFloat("MoveExtent"), swing.ShakeSpeed);
    EXPECT_FLOAT_EQ(swing.ItemAni->GetFloat("MoveSpeed"), swing.ShakeSpeed);
    game.RunSeconds(1);
    // During a crossfade the new state is still the next one and not yet the current one, so
    // either counts.
    EXPECT_TRUE(swing.ItemAni->GetCurrentAnimatorStateInfo().IsName("swingHigh") ||
                swing.ItemAni->GetNextAnimatorStateInfo().IsName("swingHigh"));
    // A slower flick of the same length sets a lower target.
    Flick(game, 1200, 200, 60);
    // 1000 pixels in 60 frames, one second, give 1000 / 2000 / 1 = 0.5. The flick runs leftwards,
    // so the length counts without its sign, and the tolerance takes in the frame's slowing of
    // 0.005.
    EXPECT_NEAR(swing.ShakeTargetSpeed, 0.5f, 0.01f);

    // With no game time between press and release (the clock stopped) the speed is still a number:
    // the held time counts at least one frame.
    Time::SetTimeScale(0);
    ASSERT_TRUE(game.Do("press 600 300"));
    ASSERT_TRUE(game.Do("release 700 300"));
    Time::SetTimeScale(1);
    EXPECT_TRUE(std::isfinite(swing.ShakeTargetSpeed));
    // One frame of 1/60 second for 100 pixels: 100 / 2000 * 60 = 3.
    EXPECT_NEAR(swing.ShakeTargetSpeed, 100 / 2000.f * 60, 0.05f);

    // Off the swing it winds down fast: 0.1 a frame.
    game.Click("//JumpDown");
    // Forty frames can take off 4, more than the target of 3 set above. The exact comparison with
    // 0 also demands that the speed stops there and does not go below.
    game.RunFrames(40);
    EXPECT_EQ(swing.ShakeSpeed, 0);
}

TEST(ParkPlayground, JumpingOffTheSwingPutsTheCatBackOnItsFeet) {
    auto game = StartPark();
    ToTheSwing(game);
    SwingControl& swing = Swing(game);
    Flick(game, 200, 900, 18);
    // A second of swinging gets the seat moving, so that the upright checks after the jump have a
    // tilt to undo.
    game.RunSeconds(1);
    game.Click("//JumpDown");
    Transform& cat = Cat(game).transform();
    EXPECT_FALSE(swing.IsOnSwing);
    EXPECT_EQ(cat.parent(), nullptr);
    // Pitch and roll must be gone, as they came from the seat; the yaw is left open.
    EXPECT_NEAR(cat.eulerAngles().x, 0, 1e-3f);
    EXPECT_NEAR(cat.eulerAngles().z, 0, 1e-3f);
    EXPECT_FALSE(Cat(game).rig->isKinematic);
    EXPECT_TRUE(TouchControls::enabled());
    EXPECT_EQ(game.Field("//Cat", "PlayerMove.walking"), "true");
    EXPECT_FALSE(game.Find("//Cat")->GetComponent<MoveKingKongHand>()->IsSetIK);
    EXPECT_TRUE(swing.IsGuide);
    EXPECT_TRUE(game.Active("//GuideHand"));
    EXPECT_FALSE(game.Active("//JumpDown"));
    EXPECT_FALSE(game.Active("//GuideSwing"));
    EXPECT_FALSE(game.Find("//Swing")->GetComponent<AudioSource>()->isPlaying());
    EXPECT_TRUE(game.Find("//UIThemePark")->GetComponent<AudioSource>()->isPlaying());
    game.RunSeconds(2);
    EXPECT_NEAR(cat.position().y, 0, 0.2f) << "down on the grass";
    // And on again by another tap.
    game.Click("//SwingTouch");
    EXPECT_TRUE(swing.IsMove);
}

TEST(ParkPlayground, TheCameraMixMovesToTheSwingsViewAndBack) {
    auto game = StartPark();
    auto& blend = *game.Find("//CameraMix")->GetComponent<Park::MixingCameraBlend>();
    auto& mix = *game.Find("//CameraMix")->GetComponent<MixingCamera>();
    // The blend moves by this much a frame. It is read from the component, so the expectations
    // below follow a change of its setting.
    const float step = blend.ChangeValue;
    ASSERT_GT(step, 0);
    EXPECT_EQ(mix.SecondShare(), 0);
    ToTheSwing(game, false);
    EXPECT_EQ(blend.CurrentCamera, 1);
    // Some frames have already passed since the tap, so the movement is measured from here and not
    // from the full 20.
    const float before = blend.CameraValue;
    game.RunFrames(4);
    EXPECT_NEAR(blend.CameraValue, before - 4 * step, 1e-4f);
    EXPECT_NEAR(mix.GetWeight(0), blend.CameraValue, 1e-4f);
    // The two weights add up to 20, so what the first camera loses the second gains.
    EXPECT_NEAR(mix.GetWeight(1), 20 - blend.CameraValue, 1e-4f);
    game.RunSeconds(3);
    EXPECT_NEAR(blend.CameraValue, -step, step);   // stops once below 0
    EXPECT_EQ(mix.SecondShare(), 1);
    // The button to jump down is of use once the cat is seated, and the three seconds above do not
    // promise that.
    for (int i = 0; i < 600 && !Swing(game).IsOnSwing; ++i) game.RunFrames(1);
    game.Click("//JumpDown");
    EXPECT_EQ(blend.CurrentCamera, 0);
    game.RunSeconds(3);
    EXPECT_NEAR(blend.CameraValue, 20 + step, step);  // stops once above 20
    EXPECT_EQ(mix.SecondShare(), 0);
}

TEST(ParkPlayground, ATrampolineThrowsTheCatUpAsAJumpThreeTimesInFour) {
    auto game = StartPark();
    auto& trampoline = *game.Find("//Trampoline_1")->GetComponent<Park::TrampolineControl>();
    PlayerMove& cat = Cat(game);
    // The draw: 0 of 0..3 is a double jump, the rest a jump.
    int doubles = 0, jumps = 0;
    for (uint64_t seed = 1; seed <= 12; ++seed) {
        SCOPED_TRACE(seed);
        // The same seed is set twice: once to foretell the draw, then again so that Bounce meets
        // the same number. This holds as long as Bounce takes Range(0, 4) as its first draw.
        Random::InitState(seed);
        const bool twice = Random::Range(0, 4) == 0;
        Random::InitState(seed);
        // The count goes back to 0 so that each bounce is judged as a first jump, giving 1 or 2.
        cat.JumpCount = 0;
        trampoline.Bounce(cat);
        EXPECT_TRUE(cat.IsJump);
        EXPECT_EQ(cat.JumpCount, twice ? 2 : 1);
        // A double jump starts at one and a half times the speed of a single one, 7.5 against 5,
        // and its decrease grows alike, 4.5 against 3.
        EXPECT_FLOAT_EQ(cat.velocityCurrent, twice ? 7.5f : 5);
        EXPECT_FLOAT_EQ(cat.jumpDecrease, twice ? 4.5f : 3);
        EXPECT_TRUE(cat.playerAnimator->IsTriggerSet(twice ? "DoubleJump" : "Jump"));
        // No frame runs inside this loop, so nothing uses the triggers up. One left set would let
        // a later seed pass on an earlier seed's bounce.
        cat.playerAnimator->ResetTrigger("Jump");
        cat.playerAnimator->ResetTrigger("DoubleJump");
        (twice ? doubles : jumps) += 1;
    }
    // The seeds are fixed, so these counts come out the same on every run and the comparison
    // cannot fail by chance.
    EXPECT_GT(doubles, 0);
    EXPECT_GT(jumps, doubles);
}

TEST(ParkPlayground, WalkingOntoATrampolineBouncesTheCatHighWithABoing) {
    auto game = StartPark();
    PutCat(game, {3.5f, 0, 16.2f});
    auto& trampoline = *game.Find("//Trampoline_1")->GetComponent<Park::TrampolineControl>();
    ASSERT_TRUE(game.Do("stick 0 1"));
    float highest = 0;
    for (int i = 0; i < 120 && game.Field("//Trampoline_1", "TrampolineControl.bounces") == "0"; ++i) game.RunFrames(1);
    // The stick is let go as soon as the bounce is counted, so the cat is not steered onwards
    // during its flight.
    ASSERT_TRUE(game.Do("stick 0 0"));
    ASSERT_NE(game.Field("//Trampoline_1", "TrampolineControl.bounces"), "0");
    // The shake may be still waiting as a trigger, fading in or already playing, depending on the
    // frame the bounce fell on.
    EXPECT_TRUE(trampoline.ItemAni->IsTriggerSet("Shake") ||
                trampoline.ItemAni->GetCurrentAnimatorStateInfo().IsName("shake") ||
                trampoline.ItemAni->GetNextAnimatorStateInfo().IsName("shake"));
    // The bounce is a jump like any: the frames just after it are no landing.
    game.RunFrames(3);
    EXPECT_TRUE(Cat(game).IsJump);
    EXPECT_GE(Cat(game).JumpCount, 1);
    for (int i = 0; i < 60; ++i) {
        game.RunFrames(1);
        // The highest point is gathered over sixty frames, since a single and a double jump reach
        // their tops at different moments.
        highest = std::max(highest, Cat(game).transform().position().y);
    }
    EXPECT_GT(highest, 0.6f);
}

TEST(ParkPlayground, AJumpAgainstAWallHasNoSpeedAlongTheGround) {
    struct Row {
        const char* where;
        Vector3 at;
        float yaw;
        bool wall;
    };
    // Facing the carousel's side, and in the open on the grass.
    for (const Row& row : {Row{"wall", {-6.3f, 0, 12}, -90, true}, Row{"open", {-14, 0, 2}, 0, false}}) {
        SCOPED_TRACE(row.where);
        auto game = StartPark();
        PutCat(game, row.at, row.yaw);
        PlayerMove& cat = Cat(game);
        ASSERT_TRUE(game.Do("stick 0 1"));
        // Twenty frames of walking bring the cat up against the carousel, or to its full pace in
        // the open, before it jumps.
        game.RunFrames(20);
        ASSERT_TRUE(game.Do("button 1"));
        game.RunFrames(6);
        // The speed below is meant for the air, so the cat must have left the ground by now.
        ASSERT_FALSE(cat.currentlyGrounded);
        const Vector3 v = cat.rig->velocity();
        // Height is left out: the jump's own upward speed would otherwise hide whether the cat
        // still pushes at the wall.
        const float along = std::sqrt(v.x * v.x + v.z * v.z);
        if (row.wall) {
            EXPECT_TRUE(cat.IsForwardCollision);
            EXPECT_NEAR(along, 0, 0.05f);
        } else {
            // In the open the jump keeps a ground speed of 10, which shows that the 0 at the wall
            // comes from the wall and not from jumping.
            EXPECT_NEAR(along, 10, 0.05f);
        }
        ASSERT_TRUE(game.Do("stick 0 0"));
    }
}

TEST(ParkPlayground, IdlesPickAVariantThatNeverRepeatsTheLastOne) {
    auto game = StartPark(3);
    Animator& bunny = *game.Find("//Bunny")->GetComponent<Animator>();
    // The draw itself: in range, never the value before.
    for (int range : {3, 2}) {
        // Whatever the animator holds now counts as the last value. On the second pass it may be
        // 2, outside the new range of 2, and the draw must still land on 0 or 1.
        int previous = bunny.GetInteger("PrologueType");
        for (int i = 0; i < 40; ++i) {
            // With a range of 2 only one value is left each time, so the draws must alternate
            // between 0 and 1.
            Park::DrawVariant(bunny, "PrologueType", range);
            const int now = bunny.GetInteger("PrologueType");
            EXPECT_NE(now, previous);
            EXPECT_GE(now, 0);
            EXPECT_LT(now, range);
            previous = now;
        }
    }
    // With one variant there is no other to change to, so 0 is the answer even when it was the
    // last value too.
    Park::DrawVariant(bunny, "PrologueType", 1);
    EXPECT_EQ(bunny.GetInteger("PrologueType"), 0);
    Park::DrawVariant(bunny, "PrologueType", 0);  // nothing to pick from: left alone
    EXPECT_EQ(bunny.GetInteger("PrologueType"), 0);

    // In the scene: the cat's idle draws as it is entered after a walk, the bunny's group as it
    // comes back from a patrol.
    Animator& cat = *Cat(game).playerAnimator;
    for (int round = 0; round < 3; ++round) {
        const int before = cat.GetInteger("PrologueType");
        ASSERT_TRUE(game.Do("stick 0 1"));
        // The walk has to last long enough to leave the idle state, because the draw happens on
        // entering it again.
        game.RunSeconds(0.4);
        ASSERT_TRUE(game.Do("stick 0 0"));
        game.RunSeconds(0.5);
        EXPECT_NE(cat.GetInteger("PrologueType"), before) << round;
    }
    const int before = bunny.GetInteger("PrologueType");
    // Long enough for the bunny to have set out; the ASSERT after it makes sure the wait below
    // starts during a patrol.
    game.RunSeconds(5.3);
    ASSERT_EQ(game.Field("//Bunny", "AnimalsAI.CurrentState"), "1");
    // Up to 900 frames, fifteen seconds, for the patrol to end. The short run after it gives the
    // animator time to enter its idle group and draw.
    for (int i = 0; i < 900 && game.Field("//Bunny", "AnimalsAI.CurrentState") == "1"; ++i) game.RunFrames(1);
    game.RunSeconds(0.3);
    EXPECT_NE(bunny.GetInteger("PrologueType"), before);
    EXPECT_TRUE(bunny.GetCurrentAnimatorStateInfo().IsTag("Idle") || bunny.GetNextAnimatorStateInfo().IsTag("Idle"));
}
