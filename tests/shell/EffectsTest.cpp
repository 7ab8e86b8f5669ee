// The small effect components and effects spawned from the pool.
#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "engine/render/ParticleSystem.h"
#include "engine/core/Pool.h"
#include "engine/core/Runtime.h"
#include "engine/core/Time.h"
#include "engine/ui/UI.h"
#include "shell/Loader.h"
#include "shell/effects/DelayHide.h"
#include "shell/effects/ShowFPS.h"

using namespace engine;

namespace {
// Every test starts its own runtime with one pool, and time passes only when Seconds steps it. The
// pool holds a looping particle template and an entry whose template is null, so effects asked for
// through Loader meet both cases.
struct Effects : ::testing::Test {
    SpawnPool* pool = nullptr;
    void SetUp() override {
        Runtime::Start({});
        BuildScope scope;
        pool = &GameObject::Create("EffectPool").AddComponent<SpawnPool>();
        // The tests ask LoadEffect for plain "Stars", so the registered name must carry the
        // "_Prefab" ending; LoadPooledObject is given the full name.
        pool->AddTemplate("Stars_Prefab", [] () -> GameObject& {
            auto& g = GameObject::Create("Stars");
            auto& ps = g.AddComponent<ParticleSystem>();
            ps.loop = true;
            ps.duration = 0.5f;
            ps.startLifetime = 0.3f;
            return g;
        });
        pool->AddTemplate("Empty_Prefab", nullptr);
    }
    void TearDown() override { Runtime::Shutdown(); }
    void Seconds(double s) {
        // Adding 0.5 rounds to the nearest frame, so a product just under a whole number loses no
        // step: 0.6 s gives 36 steps.
        for (int i = 0; i < int(s * 60 + 0.5); ++i) Runtime::Get().Step(1.0 / 60);
    }
};
}  // namespace

TEST_F(Effects, ALoopingEffectSpawnedForDeletionStillEndsAndGoesBackToThePool) {
    GameObject* fx = Loader::LoadEffect("Stars", {1, 2, 3}, true);
    ASSERT_NE(fx, nullptr);
    EXPECT_EQ(fx->transform().position(), (Vector3{1, 2, 3}));
    // Well past one round of the effect: 0.5 s of duration plus 0.3 s for the last particles.
    Seconds(2);
    EXPECT_FALSE(fx->activeSelf());
    EXPECT_FALSE(pool->IsSpawned(fx));
    EXPECT_EQ(Loader::LoadEffect("Stars", {}, false), fx);  // reused from the pool
}

TEST_F(Effects, WithoutDeletionALoopingEffectStays) {
    GameObject* fx = Loader::LoadEffect("Stars", {}, false);
    Seconds(3);
    EXPECT_TRUE(fx->activeSelf());
    EXPECT_TRUE(pool->IsSpawned(fx));
}

TEST_F(Effects, AnEntryWithoutTemplateGivesNothingAndAnUnknownNameIsAnError) {
    EXPECT_EQ(Loader::LoadEffect("Empty", {}, true), nullptr);
    EXPECT_EQ(Loader::LoadPooledObject("Nothing_Prefab"), nullptr);
    EXPECT_TRUE(Log::Contains("no template named Nothing_Prefab"));
}

TEST_F(Effects, DelayHideIsNotPushedBackByShowingTheObjectAgain) {
    auto& g = GameObject::Create("Hint");
    g.AddComponent<DelayHide>().DelayTime = 3;
    Seconds(2);
    // The first hide is due at 3 s. A wait restarted here, at 2 s, would end at 5 s, so being
    // hidden at 3.1 s shows the first one still counts.
    g.SetActive(false);
    g.SetActive(true);  // shown again while the first hide is pending
    Seconds(1.1);
    EXPECT_FALSE(g.activeSelf());
    // That hide has run, so this showing starts a full new wait: still visible after 2.9 s, gone
    // after 3.1 s.
    g.SetActive(true);
    Seconds(2.9);
    EXPECT_TRUE(g.activeSelf());
    Seconds(0.2);
    EXPECT_FALSE(g.activeSelf());
}

TEST_F(Effects, ShowFPSCountsOnlyFramesThatTookTime) {
    auto& canvas = ui::CreateCanvas("UI");
    auto& label = ui::Create<ui::Label>("FPS", canvas);
    label.gameObject().AddComponent<ShowFPS>();
    Seconds(0.6);
    EXPECT_EQ(label.text, "60");
    Time::SetTimeScale(0);  // a paused game: frames without time are skipped, no division by 0
    Seconds(1);
    EXPECT_EQ(label.text, "60");
    // Without a label on its object the component logs the error and disables itself.
    auto& bare = GameObject::Create("NoLabel").AddComponent<ShowFPS>();
    Seconds(0.1);
    EXPECT_FALSE(bare.enabled());
    EXPECT_TRUE(Log::Contains("FramesPerSecond needs a GUIText component!"));
}
