// Clip animation: default clip, wrap modes, backwards play with its events in
// reverse, events once per pass, layers and weights, stop and rewind.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/anim/Animation.h"
#include "engine/core/Runtime.h"

using namespace engine;

namespace {
std::vector<std::string> heard;

// Records the operations the clips' events call.
class Ear : public Component {
    ENGINE_TYPE(Ear)
public:
    Ear() {
        Bind("Mark", [](const std::string& arg) { heard.push_back(arg); });
    }
};

class AnimationTest : public ::testing::Test {
protected:
    void SetUp() override {
        Runtime::Start({});
        heard.clear();
    }
    void TearDown() override { Runtime::Shutdown(); }
    void Run(double seconds) {
        for (int i = 0, n = int(seconds * 60 + 0.5); i < n; ++i) Runtime::Get().Step(1.0 / 60);
    }
    // An object with a part "Lid" at rest at y = 1 and an Animation whose clips raise it.
    Animation& Make(bool autoPlay = false) {
        BuildScope scope;
        auto& g = GameObject::Create("Box");
        lid = &GameObject::Create("Lid", &g.transform()).transform();
        lid->localPosition = {0, 1, 0};
        auto& a = g.AddComponent<Animation>();
        a.playAutomatically = autoPlay;
        g.AddComponent<Ear>();
        AnimationClip raise;
        raise.Add("Lid", AnimatedProperty::PositionY, AnimationCurve::Linear(0, 0, 1, 2));
        a.AddClip(raise, "Raise", 1.f)
            .Event(0, "Mark", "start")
            .Event(0.5f, "Mark", "half")
            .Event(1, "Mark", "end");
        AnimationClip tilt;
        tilt.Add("Lid", AnimatedProperty::PositionY, AnimationCurve::Constant(-1));
        a.AddClip(tilt, "Down", 1.f, WrapMode::ClampForever).layer = 1;
        return a;
    }
    Transform* lid = nullptr;
};
}  // namespace

TEST_F(AnimationTest, TheDefaultClipPlaysWhenSwitchedOnAndOnceEndsAtItsEnd) {
    Animation& a = Make(true);
    a.clip = "Raise";
    a.gameObject().SetActive(false);
    a.gameObject().SetActive(true);
    EXPECT_TRUE(a.isPlaying());
    EXPECT_TRUE(a.IsPlaying("Raise"));
    EXPECT_TRUE(a.HasClip("Down"));
    EXPECT_FALSE(a.HasClip("Jump"));
    EXPECT_FLOAT_EQ(a.ClipLength("Raise"), 1.f);
    Run(0.5);
    EXPECT_NEAR(lid->localPosition.y, 2, 0.05f);  // rest 1 + half of 2
    Run(0.6);
    EXPECT_FALSE(a.isPlaying());
    EXPECT_NEAR(lid->localPosition.y, 3, 1e-4f);  // its last pose stays
    EXPECT_EQ(heard, (std::vector<std::string>{"start", "half", "end"}));
    EXPECT_FALSE(a.Play("Jump"));
}

TEST_F(AnimationTest, PlayedBackwardsItEndsAtItsStartWithItsEventsInReverse) {
    Animation& a = Make();
    a["Raise"]->speed = -1;
    a.Play("Raise");
    Run(0.25);
    EXPECT_NEAR(lid->localPosition.y, 2.5f, 0.05f);  // from the end down
    Run(1);
    EXPECT_FALSE(a.isPlaying());
    EXPECT_NEAR(lid->localPosition.y, 1, 1e-4f);
    EXPECT_EQ(heard, (std::vector<std::string>{"end", "half", "start"}));
}

TEST_F(AnimationTest, LoopingEventsFireOncePerPass) {
    Animation& a = Make();
    a["Raise"]->wrapMode = WrapMode::Loop;
    a["Raise"]->speed = 2;  // half a second a pass
    a.Play("Raise");
    Run(1.4);  // two passes and a bit
    int halves = int(std::count(heard.begin(), heard.end(), "half"));
    int ends = int(std::count(heard.begin(), heard.end(), "end"));
    EXPECT_EQ(halves, 3);
    EXPECT_EQ(ends, 2);
    EXPECT_TRUE(a.isPlaying());
    a.Stop();
    float y = lid->localPosition.y;
    Run(0.3);
    EXPECT_EQ(lid->localPosition.y, y);  // a stopped clip leaves its parts alone
}

TEST_F(AnimationTest, AHigherLayerTakesItsWeightFirst) {
    Animation& a = Make();
    a["Raise"]->wrapMode = WrapMode::ClampForever;
    a.Play("Raise");
    Run(1.1);
    EXPECT_NEAR(lid->localPosition.y, 3, 1e-4f);
    EXPECT_TRUE(a.isPlaying());  // clamped: still playing
    a["Down"]->weight = 0.5f;
    a.Play("Down");  // layer 1: Raise on layer 0 keeps playing
    Run(0.1);
    EXPECT_TRUE(a.IsPlaying("Raise"));
    EXPECT_NEAR(lid->localPosition.y, 1 + 0.5f * -1 + 0.5f * 2, 1e-4f);
    a["Down"]->weight = 1;
    Run(0.1);
    EXPECT_NEAR(lid->localPosition.y, 0, 1e-4f);
}

TEST_F(AnimationTest, RewindGoesBackToTheStartAndFiresTheStartAgain) {
    Animation& a = Make();
    a.Play("Raise");
    Run(0.7);
    heard.clear();
    a.Rewind("Raise");
    Run(0.3);
    EXPECT_EQ(heard, (std::vector<std::string>{"start"}));
    EXPECT_NEAR(a["Raise"]->normalizedTime(), 0.3f, 0.02f);
}
