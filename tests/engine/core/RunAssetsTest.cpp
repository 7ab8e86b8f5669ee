// Content objects for the run: kept with their state across scene loads, made
// once, dropped by a fresh run, refused under a name that holds another kind.
#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/RunAssets.h"
#include "engine/core/Runtime.h"

using namespace engine;

namespace {
struct Piece {
    bool chosen = false;           // in-memory state
    Weak<GameObject> anchor;       // a scene object, weakly
};
int made = 0;
std::shared_ptr<Piece> Hat() {
    return RunAssets::Get<Piece>("Hat", [] {
        ++made;
        return std::make_shared<Piece>();
    });
}
}  // namespace

TEST(RunAssets, AnObjectIsMadeOnceKeepsItsStateAndItsSceneObjectsReadAsAbsentOnceGone) {
    Runtime::Start({});
    made = 0;
    Hat()->chosen = true;
    GameObject& anchor = GameObject::Create("Anchor");
    Hat()->anchor = &anchor;
    EXPECT_EQ(Hat()->anchor.get(), &anchor);
    Destroy(&anchor);
    Runtime::Get().Step(1.0 / 60);
    EXPECT_TRUE(Hat()->chosen);
    EXPECT_EQ(Hat()->anchor.get(), nullptr);
    EXPECT_EQ(made, 1);

    Runtime::Start({});  // a fresh run starts with a fresh one
    EXPECT_FALSE(Hat()->chosen);
    EXPECT_EQ(made, 2);
}

TEST(RunAssets, ANameHoldingAnotherKindGivesNothingAndAWarning) {
    Runtime::Start({});
    Hat();
    Log::Clear();
    auto other = RunAssets::Get<int>("Hat", [] { return std::make_shared<int>(3); });
    EXPECT_EQ(other, nullptr);
    EXPECT_TRUE(Log::Contains("\"Hat\" holds another kind of object"));
    EXPECT_NE(Hat(), nullptr);
}
