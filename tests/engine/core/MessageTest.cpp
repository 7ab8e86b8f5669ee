// Messages by operation name: each kind of argument, inactive objects, the way up
// and down the tree, and texts that are not numbers.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/Runtime.h"

using namespace engine;

namespace {
// Listener operations write what they received into this list, so a test sees which object ran
// which operation, in what order and with what converted value. The constructor binds each
// operation to a name; SendMessage looks the name up on one object, SendMessageUpwards also on its
// ancestors, and BroadcastMessage on its descendants. The fixture empties the list before each
// test.
std::vector<std::string> heard;

class Listener : public Component {
    ENGINE_TYPE(Listener)
public:
    Listener() {
        Bind("Ping", &Listener::Ping);
        Bind("SetSpeed", &Listener::SetSpeed);
        Bind("SetLevel", &Listener::SetLevel);
        Bind("Say", &Listener::Say);
        Bind("Take", &Listener::Take);
        Bind("Follow", &Listener::Follow);
    }
    void Ping() { heard.push_back(gameObject().name + ".Ping"); }
    // std::to_string writes six decimals, which is why the expected texts read 2.500000.
    void SetSpeed(float v) { heard.push_back(gameObject().name + ".SetSpeed " + std::to_string(v)); }
    void SetLevel(int v) { heard.push_back(gameObject().name + ".SetLevel " + std::to_string(v)); }
    void Say(const std::string& t) { heard.push_back(gameObject().name + ".Say " + t); }
    // The pointer may be null, so it is tested before the name is read.
    void Take(GameObject* g) { heard.push_back(gameObject().name + ".Take " + (g ? g->name : "null")); }
    void Follow(Transform* t) { heard.push_back(gameObject().name + ".Follow " + (t ? t->gameObject().name : "null")); }
};

struct Messages : ::testing::Test {
    void SetUp() override {
        Runtime::Start({});
        heard.clear();
    }
    void TearDown() override { Runtime::Shutdown(); }
    GameObject& Make(const std::string& name, Transform* parent = nullptr) {
        auto& g = GameObject::Create(name, parent);
        g.AddComponent<Listener>();
        return g;
    }
};
}  // namespace

TEST_F(Messages, EachKindOfArgumentReachesTheOperationThatTakesIt) {
    auto& a = Make("a");
    auto& ball = GameObject::Create("ball");
    struct Case {
        const char* operation;
        MessageArg arg;
        std::string expected;
    };
    // Conversion follows what the operation takes: whole numbers widen to float, numeric texts are
    // parsed, an empty argument becomes an empty text, and a GameObject passed for a Transform
    // gives its own transform.
    const Case cases[] = {
        {"Ping", {}, "a.Ping"},
        {"Ping", 3, "a.Ping"},                   // an argument the operation does not take is ignored
        {"SetSpeed", 2.5f, "a.SetSpeed 2.500000"},
        {"SetSpeed", 4, "a.SetSpeed 4.000000"},
        {"SetSpeed", " 1.25 ", "a.SetSpeed 1.250000"},  // a text that is a number
        {"SetLevel", 7, "a.SetLevel 7"},
        {"SetLevel", "12", "a.SetLevel 12"},
        {"Say", "hello", "a.Say hello"},
        {"Say", 2.5, "a.Say 2.5"},               // a number to a text operation is written out
        {"Say", {}, "a.Say "},
        {"Take", &ball, "a.Take ball"},
        {"Follow", &ball.transform(), "a.Follow ball"},
        {"Follow", &ball, "a.Follow ball"},
    };
    for (const Case& c : cases) {
        heard.clear();
        EXPECT_TRUE(a.SendMessage(c.operation, c.arg)) << c.operation;
        EXPECT_EQ(heard, std::vector<std::string>{c.expected}) << c.operation;
    }
    // None of the conversions above may leave a warning.
    EXPECT_FALSE(Log::Contains("nothing done"));
}

TEST_F(Messages, ATextThatIsNotANumberIsWarnedAboutAndNothingIsDone) {
    auto& a = Make("a");
    // The usual parsers accept nan and inf as numbers and read 1.5x as 1.5, so these need to be
    // refused explicitly.
    for (const char* bad : {"fast", "", "1.5x", "nan", "inf"}) {
        Log::Clear();
        heard.clear();
        a.SendMessage("SetSpeed", bad);
        EXPECT_TRUE(heard.empty()) << bad;
        EXPECT_TRUE(Log::Contains("Listener.SetSpeed")) << bad;
    }
    // 2.5 is not cut down to 2, 99999999999 does not fit a 32-bit int, and a lone sign has no
    // digits.
    for (const char* bad : {"2.5", "99999999999", "-"}) {
        Log::Clear();
        heard.clear();
        a.SendMessage("SetLevel", bad);
        EXPECT_TRUE(heard.empty()) << bad;
        EXPECT_TRUE(Log::Contains("is not a whole number")) << bad;
    }
    Log::Clear();
    a.SendMessage("Take", 3);  // a number where an object is wanted
    a.SendMessage("SetSpeed"); // no number at all
    EXPECT_TRUE(heard.empty());
    // One warning for each of the two calls: the wrong kind of argument and the absent one.
    EXPECT_EQ(Log::Count("nothing done"), 2);
}

TEST_F(Messages, AnInactiveObjectReceivesNothing) {
    auto& parent = Make("parent");
    auto& child = Make("child", &parent.transform());
    // The child's own switch stays on, yet being under an inactive parent is enough to shut it out
    // of messages.
    parent.SetActive(false);
    EXPECT_FALSE(child.SendMessage("Ping"));
    EXPECT_FALSE(child.SendMessageUpwards("Ping"));
    EXPECT_FALSE(parent.BroadcastMessage("Ping"));
    EXPECT_TRUE(heard.empty());
    parent.SetActive(true);
    EXPECT_TRUE(child.SendMessage("Ping"));
    EXPECT_EQ(heard, std::vector<std::string>{"child.Ping"});
}

TEST_F(Messages, UpwardsReachesTheAncestorsAndBroadcastTheActiveDescendants) {
    auto& root = Make("root");
    auto& mid = Make("mid", &root.transform());
    auto& leaf = Make("leaf", &mid.transform());
    auto& sibling = Make("sibling", &root.transform());
    Make("hidden", &mid.transform()).SetActive(false);
    GameObject::Create("plain", &leaf.transform());  // no receiver of its own

    // The sender hears it first, then each ancestor up to the root; the sibling is not on that
    // path.
    leaf.SendMessageUpwards("SetLevel", 2);
    EXPECT_EQ(heard, (std::vector<std::string>{"leaf.SetLevel 2", "mid.SetLevel 2", "root.SetLevel 2"}));

    heard.clear();
    mid.BroadcastMessage("Say", "hi");
    EXPECT_EQ(heard, (std::vector<std::string>{"mid.Say hi", "leaf.Say hi"}));

    heard.clear();
    root.GetComponent<Listener>()->BroadcastMessage("Ping");
    // The order is depth first, each parent before its children, so leaf comes before sibling. The
    // inactive object is left out and the one without a listener is passed over.
    EXPECT_EQ(heard, (std::vector<std::string>{"root.Ping", "mid.Ping", "leaf.Ping", "sibling.Ping"}));
    (void)sibling;
}

TEST_F(Messages, NoReceiverIsAnErrorOnlyWhenOneIsRequired) {
    auto& a = Make("a");
    auto& plain = GameObject::Create("plain", &a.transform());
    // By default a message nobody takes returns false and logs nothing.
    EXPECT_FALSE(plain.SendMessage("Nobody"));
    EXPECT_FALSE(a.BroadcastMessage("Nobody"));
    EXPECT_TRUE(Log::Lines().empty());
    EXPECT_FALSE(plain.SendMessage("Nobody", 1, SendMessageOptions::RequireReceiver));
    EXPECT_TRUE(Log::Contains("SendMessage Nobody has no receiver!"));
    Log::Clear();
    // The requirement is met if any object on the way up takes the message, even when the first
    // has no receiver.
    EXPECT_TRUE(plain.SendMessageUpwards("Ping", {}, SendMessageOptions::RequireReceiver));  // the parent takes it
    EXPECT_TRUE(Log::Lines().empty());
}

TEST_F(Messages, AnOperationThatDestroysOrRebindsItselfFinishesSafely) {
    class SelfDestroyer : public Component {
        ENGINE_TYPE(SelfDestroyer)
    public:
        int runs = 0;
        SelfDestroyer() { Bind("Boom", &SelfDestroyer::Boom); }
        void Boom(float) {
            ++runs;
            // The entry being run is replaced here, so the call in progress must not rely on it
            // staying in the table.
            Bind("Boom", &SelfDestroyer::Other);  // replaces the operation while it runs
            Destroy(&gameObject());
        }
        void Other() {}
    };
    auto& g = GameObject::Create("g");
    auto& s = g.AddComponent<SelfDestroyer>();
    EXPECT_TRUE(g.SendMessage("Boom", 1));
    // The component is read after its object was destroyed, which works only because no frame has
    // ended since.
    EXPECT_EQ(s.runs, 1);
    EXPECT_FALSE(g.SendMessage("Boom", 1));  // gone from the scene
    // Ending the frame frees the destroyed object, so g and s must not be used after it.
    Runtime::Get().Step(1.0 / 60);
}
