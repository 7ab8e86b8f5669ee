// What the town is built of: buildings of every level from the plaza out to the
// edge.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <set>
#include <string>

#include "engine/core/Log.h"
#include "engine/physics/Rigidbody.h"
#include "games/rampage/AreaDamageManager.h"
#include "games/rampage/DestroyContent.h"
#include "games/rampage/Destructible.h"
#include "tests/games/PlayedSounds.h"
#include "tests/games/rampage/RampageFixture.h"

using testing::Played;

// Each level from 1 at the plaza to 10 at the town's corners, sturdier, richer
// and taller the higher it is.
TEST_F(Rampage, TheTownsBuildingsRunFromLevel1To10GrowingInHealthScoreAndHeight) {
    std::set<int> levels;
    for (DestructibleBuilding* b : GameObject::FindObjectsOfType<DestructibleBuilding>()) {
        const DestructibleData& d = b->destructibleData;
        SCOPED_TRACE(b->gameObject().name);
        levels.insert(d.level);
        EXPECT_FLOAT_EQ(d.health, 25.f * float(d.level));
        EXPECT_EQ(d.score, 10 * d.level);
        EXPECT_GE(b->height, 3 + 3.2f * float(d.level) - 1e-3f);
        EXPECT_LE(b->height, 5 + 3.2f * float(d.level) + 1e-3f);
        Vector3 at = b->transform().position();
        float out = std::max(std::fabs(at.x), std::fabs(at.z)) / Content::kPitch;  // blocks from the plaza
        if (d.level == 10) {
            EXPECT_GT(out, 3.5f);  // the outer ring
        }
        if (d.level == 1) {
            EXPECT_LT(out, 1.5f);  // the ring around the plaza
        }
    }
    EXPECT_EQ(levels, (std::set<int>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10}));
}
