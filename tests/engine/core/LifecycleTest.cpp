// The order of lifecycle calls, activation during updates, and destruction.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Runtime.h"

using namespace engine;

namespace {
// Recorder components append their id and the name of each lifecycle call to this one list, and
// the tests compare it with the exact expected order. Frame steps the Runtime once, and an
// onUpdate hook lets a test change the scene in the middle of an update. Tests clear the list
// between phases so that each comparison covers only the calls since then.
std::vector<std::string> calls;

class Recorder : public Component {
    ENGINE_TYPE(Recorder)
public:
    std::string id;
    std::function<void(Recorder&)> onUpdate;
    void Awake() override { calls.push_back(id + ".Awake"); }
    void OnEnable() override { calls.push_back(id + ".OnEnable"); }
    void Start() override { calls.push_back(id + ".Start"); }
    void Update() override {
        // Recorded before the hook runs, so whatever the hook sets off is listed after this
        // Update.
        calls.push_back(id + ".Update");
        if (onUpdate) onUpdate(*this);
    }
    void LateUpdate() override { calls.push_back(id + ".LateUpdate"); }
    void OnDisable() override { calls.push_back(id + ".OnDisable"); }
    void OnDestroy() override { calls.push_back(id + ".OnDestroy"); }
};

struct Lifecycle : ::testing::Test {
    void SetUp() override {
        Runtime::Start({});
        // The list outlives each test, so calls left from an earlier one would spoil the next
        // comparison.
        calls.clear();
    }
    void TearDown() override { Runtime::Shutdown(); }
    // Builds an object with a recorder; it wakes when the build closes, after its id is set.
    Recorder& Make(const std::string& id, Transform* parent = nullptr) {
        // Without the scope the recorder would wake inside AddComponent, and its Awake would be
        // recorded with an empty id. When scopes are nested, waking waits for the outermost to
        // close.
        BuildScope scope;
        auto& g = GameObject::Create(id, parent);
        auto& r = g.AddComponent<Recorder>();
        r.id = id;
        return r;
    }
    void Frame() { Runtime::Get().Step(1.0 / 60); }
};
}  // namespace

TEST_F(Lifecycle, BuiltObjectsWakeAfterTheirContentIsSetThenStartBeforeTheFirstUpdate) {
    {
        BuildScope scope;
        // Make opens and closes a scope of its own, and still nothing wakes while the outer one is
        // open.
        Make("a");
        EXPECT_TRUE(calls.empty());  // nothing wakes inside the build
    }
    EXPECT_EQ(calls, (std::vector<std::string>{"a.Awake", "a.OnEnable"}));
    calls.clear();
    Frame();
    EXPECT_EQ(calls, (std::vector<std::string>{"a.Start", "a.Update", "a.LateUpdate"}));
}

TEST_F(Lifecycle, ObjectsCreatedDuringAnUpdateStartInTheNextFrame) {
    auto& a = Make("a");
    // An object made during an update wakes at once, but its Start, Update and LateUpdate all wait
    // for the next frame. There b.Start comes even before a.Update.
    a.onUpdate = [&](Recorder& self) {
        self.onUpdate = nullptr;
        Make("b");
    };
    Frame();
    EXPECT_EQ(calls, (std::vector<std::string>{"a.Awake", "a.OnEnable", "a.Start", "a.Update", "b.Awake",
                                               "b.OnEnable", "a.LateUpdate"}));
    calls.clear();
    Frame();
    EXPECT_EQ(calls, (std::vector<std::string>{"b.Start", "a.Update", "b.Update", "a.LateUpdate", "b.LateUpdate"}));
}

TEST_F(Lifecycle, SwitchingAnAncestorOffDuringAnUpdateStopsTheSubtreeAtOnce) {
    auto& parent = Make("p");
    auto& child = Make("c", &parent.transform());
    Frame();
    calls.clear();
    // The parent switches itself off in its own Update, so neither its LateUpdate nor the child's
    // Update follows in that frame.
    parent.onUpdate = [&](Recorder&) { parent.gameObject().SetActive(false); };
    Frame();
    EXPECT_EQ(calls, (std::vector<std::string>{"p.Update", "p.OnDisable", "c.OnDisable"}));
    EXPECT_FALSE(child.gameObject().activeInHierarchy());
    // The child's own switch stays on; only the parent holds it inactive, so it comes back when
    // the parent does.
    EXPECT_TRUE(child.gameObject().activeSelf());
    calls.clear();
    parent.onUpdate = nullptr;
    parent.gameObject().SetActive(true);
    EXPECT_EQ(calls, (std::vector<std::string>{"p.OnEnable", "c.OnEnable"}));  // woken once only
}

TEST_F(Lifecycle, AnObjectCreatedOffWakesWhenSwitchedOnAndStartsBeforeItsFirstUpdate) {
    auto& s = Make("switcher");
    auto& g = GameObject::Create("x");
    // Switched off before the recorder is added, so there is time to set the id before Awake, with
    // no build scope.
    g.SetActive(false);
    auto& r = g.AddComponent<Recorder>();
    r.id = "x";
    Frame();
    calls.clear();
    s.onUpdate = [&](Recorder& self) {
        self.onUpdate = nullptr;
        g.SetActive(true);
    };
    Frame();
    // x lies after the switcher in the update order, so it starts in this same frame.
    EXPECT_EQ(calls, (std::vector<std::string>{"switcher.Update", "x.Awake", "x.OnEnable",
                                               "x.Start", "x.Update", "switcher.LateUpdate", "x.LateUpdate"}));
}

TEST_F(Lifecycle, ADestroyedObjectLeavesEveryLookupAtOnce) {
    auto& r = Make("target");
    r.gameObject().tag = "Player";
    auto& child = GameObject::Create("kid", &r.transform());
    Weak<Recorder> weak(&r);
    Frame();
    calls.clear();
    // OnDisable and OnDestroy run inside this call, not at the end of the frame.
    Destroy(&r.gameObject());
    EXPECT_EQ(calls, (std::vector<std::string>{"target.OnDisable", "target.OnDestroy"}));
    EXPECT_EQ(GameObject::Find("target"), nullptr);
    EXPECT_EQ(GameObject::FindWithTag("Player"), nullptr);
    EXPECT_EQ(GameObject::FindAny("kid"), nullptr);
    EXPECT_EQ(GameObject::FindObjectOfType<Recorder>(true), nullptr);
    // The reference can still be read here because the memory lasts until the frame ends; after
    // the next Frame it must not be used.
    EXPECT_FALSE(child.alive());
    EXPECT_FALSE(weak);
    Frame();  // memory is freed at the end of the frame
    EXPECT_TRUE(AllObjects().empty());
}

TEST_F(Lifecycle, LookupsByPathTagAndType) {
    auto& root = GameObject::Create("UIReplace");
    auto& ui = GameObject::Create("UI Root", &root.transform());
    auto& panel = GameObject::Create("Panel_Main", &ui.transform());
    auto& first = GameObject::Create("t1");
    auto& second = GameObject::Create("t2");
    first.tag = second.tag = "Coin";
    EXPECT_EQ(GameObject::Find("UIReplace/UI Root/Panel_Main"), &panel);
    // A bare name is found at any depth, while a name with slashes is followed as a path from the
    // root.
    EXPECT_EQ(GameObject::Find("Panel_Main"), &panel);
    EXPECT_EQ(GameObject::FindGameObjectsWithTag("Coin"), (std::vector<GameObject*>{&first, &second}));
    // Switching off the middle of the path makes the panel inactive too, though its own switch is
    // untouched.
    ui.SetActive(false);
    EXPECT_EQ(GameObject::Find("UIReplace/UI Root/Panel_Main"), nullptr);  // active objects only
    EXPECT_EQ(root.transform().Find("UI Root/Panel_Main"), &panel.transform());  // inactive too
    auto& rec = panel.AddComponent<Recorder>();
    // Inactive children are skipped unless the argument asks for them.
    EXPECT_EQ(root.GetComponentInChildren<Recorder>(), nullptr);
    EXPECT_EQ(root.GetComponentInChildren<Recorder>(true), &rec);
}
