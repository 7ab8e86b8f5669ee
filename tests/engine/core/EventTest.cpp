// Handler lists: order, removal of the most recent matching entry, raising over
// a snapshot, and owners that were destroyed.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Runtime.h"

using namespace engine;

namespace {
// Handlers are added to an Event with an owner and a name, which together identify them for
// removal, and Raise calls them in the order they were added. The owner also sets their lifetime:
// once it is destroyed its handlers are passed over. Components need a running Runtime, so the
// fixture starts one for each test.
struct Owner : Component {
    ENGINE_TYPE(Owner)
};
struct Events : ::testing::Test {
    void SetUp() override { Runtime::Start({}); }
    void TearDown() override { Runtime::Shutdown(); }
};
}  // namespace

TEST_F(Events, HandlersRunInOrderAndRemovalTakesTheMostRecentMatch) {
    auto& a = GameObject::Create("a").AddComponent<Owner>();
    auto& b = GameObject::Create("b").AddComponent<Owner>();
    std::vector<std::string> calls;
    Event<> e;
    e.Add(&a, "Go", [&] { calls.push_back("a1"); });
    e.Add(&b, "Go", [&] { calls.push_back("b"); });
    e.Add(&a, "Go", [&] { calls.push_back("a2"); });
    // Two entries match; the later one goes, so a1 keeps its place ahead of b.
    e.Remove(&a, "Go");
    e.Remove(&b, "Other");  // not in the list: nothing happens
    e.Raise();
    EXPECT_EQ(calls, (std::vector<std::string>{"a1", "b"}));
}

TEST_F(Events, ARaiseRunsOverTheListAsItStoodWhenItBegan) {
    auto& a = GameObject::Create("a").AddComponent<Owner>();
    std::vector<std::string> calls;
    Event<> e;
    e.Add(&a, "First", [&] {
        calls.push_back("first");
        // Changes made while raising wait for the next raise: Second still runs though just
        // removed, and Third, just added, does not. The second raise then finds Third alone.
        e.Remove(&a, "First");
        e.Remove(&a, "Second");
        e.Add(&a, "Third", [&] { calls.push_back("third"); });
    });
    e.Add(&a, "Second", [&] { calls.push_back("second"); });
    e.Raise();
    EXPECT_EQ(calls, (std::vector<std::string>{"first", "second"}));
    calls.clear();
    e.Raise();
    EXPECT_EQ(calls, (std::vector<std::string>{"third"}));
}

TEST_F(Events, AHandlerWhoseOwnerWasDestroyedIsNeverCalled) {
    auto& a = GameObject::Create("a").AddComponent<Owner>();
    int calls = 0;
    Event<int> e;
    e.Add(&a, "Go", [&](int n) { calls += n; });
    // A null owner ties the handler to no object, so it is not dropped as destroyed.
    e.Add(nullptr, "Static", [&](int n) { calls += 10 * n; });
    Destroy(&a.gameObject());
    e.Raise(1);
    // The static handler adds 10; the destroyed owner's would have made it 11.
    EXPECT_EQ(calls, 10);
    EXPECT_EQ(e.Count(), 1);
}

TEST_F(Events, SharedInstancesReadAsAbsentOnceDestroyed) {
    Weak<Owner> instance(&GameObject::Create("service").AddComponent<Owner>());
    EXPECT_TRUE(instance);
    // No frame is stepped here, so the weak reference must read as absent straight after Destroy.
    Destroy(&instance->gameObject());
    EXPECT_FALSE(instance);
    EXPECT_EQ(instance.get(), nullptr);
}
