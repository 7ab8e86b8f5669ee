// An animator on a UI widget slides it in its canvas (a menu that drops down and goes back up),
// and one switched off holds the widget where it is until it is switched on again.
#include <gtest/gtest.h>

#include "engine/anim/AnimationCurve.h"
#include "engine/anim/Animator.h"
#include "engine/core/Runtime.h"
#include "engine/ui/UI.h"

using namespace engine;

namespace {

class AnimatorWidget : public ::testing::Test {
protected:
    void SetUp() override {
        Runtime::Start({});
        auto c = std::make_shared<AnimatorController>();
        // Down over half a second, back up over half a second; each holds its end.
        c->State("Up", "", 0.5f).Motion(AnimationClip().Add("", AnimatedProperty::PositionY, AnimationCurve::Constant(0)));
        c->State("Down", "", 0.5f).Motion(AnimationClip().Add("", AnimatedProperty::PositionY, AnimationCurve::Linear(0, 0, 1, -300)));
        c->State("Rise", "", 0.5f).Motion(AnimationClip().Add("", AnimatedProperty::PositionY, AnimationCurve::Linear(0, -300, 1, 0)));
        c->Trigger("Move").Trigger("Back");
        c->Transition("Up", "Down").When("Move");
        c->Transition("Down", "Rise").When("Back");
        c->Transition("Rise", "Down").When("Move");
        BuildScope scope;
        auto& canvas = ui::CreateCanvas("UI");
        panel = &ui::Create<ui::Panel>("Menu", canvas);
        panel->Place({0.5f, 1}, {40, 200}, {400, 100});
        animator = &panel->gameObject().AddComponent<Animator>();
        animator->controller = c;
    }
    void TearDown() override { Runtime::Shutdown(); }
    void Run(float seconds) {
        for (int i = 0; i < int(seconds * 60 + 0.5f); ++i) Runtime::Get().Step(1.0 / 60);
    }

    ui::Panel* panel = nullptr;
    Animator* animator = nullptr;
};

TEST_F(AnimatorWidget, MoveAndBackSlideTheWidgetsAnchoredPositionNotItsTransform) {
    Run(0.1f);
    EXPECT_FLOAT_EQ(panel->anchoredPosition.y, 200);
    animator->SetTrigger("Move");
    Run(1);
    EXPECT_NEAR(panel->anchoredPosition.y, -100, 0.5f);
    EXPECT_FLOAT_EQ(panel->anchoredPosition.x, 40);         // x untouched
    EXPECT_FLOAT_EQ(panel->transform().localPosition.y, 0);  // the transform stays put
    animator->SetTrigger("Back");
    Run(1);
    EXPECT_NEAR(panel->anchoredPosition.y, 200, 0.5f);
}

TEST_F(AnimatorWidget, SwitchedOffItHoldsTheWidgetAndGoesOnWhenSwitchedOn) {
    Run(0.1f);
    animator->SetTrigger("Move");
    Run(0.25f);
    animator->SetEnabled(false);
    float held = panel->anchoredPosition.y;
    EXPECT_LT(held, 200);
    EXPECT_GT(held, -100);
    Run(1);
    EXPECT_FLOAT_EQ(panel->anchoredPosition.y, held);
    animator->SetEnabled(true);
    Run(1);
    EXPECT_NEAR(panel->anchoredPosition.y, -100, 0.5f);
}

}  // namespace
