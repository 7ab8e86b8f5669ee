// Every scene a child can reach, at a wide, a square-ish and a tall window: no two
// controls a finger can reach overlap, and every one lies wholly on the screen.
// The scenes come from the registered apps and the game catalogue, so a scene added
// to either is checked without touching this file.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <string>
#include <vector>

#include "app/Apps.h"
#include "engine/core/Object.h"
#include "engine/core/Scene.h"
#include "engine/ui/UI.h"
#include "games/Catalogue.h"
#include "tests/support/Game.h"

using namespace engine;

namespace {

struct Size {
    int width, height;
};
constexpr Size kSizes[] = {{1280, 720}, {800, 600}, {720, 1280}};
constexpr double kSettleSeconds = 1.0;  // the scene's opening moves (buttons sliding in) are over
constexpr float kTolerance = 1;         // pixels two controls may share at an edge (rounding)

// The exceptions, each by name and for one reason only.
// A drawer that rests beyond the screen's edge until its own toggle slides it in: its buttons
// out of sight are put away, not lost. The test opens it and checks it open as well.
struct Drawer {
    const char* panel;
    const char* toggle;
};
constexpr Drawer kDrawers[] = {
    {"SelectBGPanel", "ChangeState"},  // the home's backgrounds, above the top edge
};
// A control that covers the screen under its own buttons on purpose: a tap anywhere else on it
// counts (the zigzag runner's pause screen goes on with the run). It may overlap its own buttons only.
constexpr const char* kTapAnywhere[] = {"Unpause"};

// An app's scenes to look at, each once: a game's scene in the first of its apps that builds it
// the shared way, and in each app that fills it its own way; the shell's scenes (home, selector) in every app,
// since each app builds its own.
std::vector<std::string> ScenesToCheck(const std::string& app) {
    const AppDefinition* definition = SceneManager::FindApp(app);
    if (!definition) return {};
    std::vector<std::string> out;
    for (const std::string& scene : definition->scenes) {
        bool inGame = false, checkHere = true;
        for (const Catalogue::MiniGame& game : Catalogue::All())
            for (const Catalogue::GameScene& s : game.scenes) {
                if (s.name != scene || !game.In(app)) continue;
                inGame = true;
                // The first app that builds the scene the shared way.
                const auto first = std::find_if(game.apps.begin(), game.apps.end(), [&](const std::string& a) {
                    const AppDefinition* d = SceneManager::FindApp(a);
                    return d && !s.perApp.count(a) &&
                           std::find(d->scenes.begin(), d->scenes.end(), scene) != d->scenes.end();
                });
                checkHere = s.perApp.count(app) || (first != game.apps.end() && *first == app);
            }
        if (!inGame || checkHere) out.push_back(scene);
    }
    return out;
}

// True when `w` is `ancestor` or inside it.
bool Within(const GameObject* w, const GameObject* ancestor) {
    for (const Transform* t = &w->transform(); t; t = t->parent())
        if (&t->gameObject() == ancestor) return true;
    return false;
}

Rect Intersect(Rect a, Rect b) {
    const float x0 = std::max(a.x, b.x), y0 = std::max(a.y, b.y);
    const float x1 = std::min(a.x + a.width, b.x + b.width), y1 = std::min(a.y + a.height, b.y + b.height);
    return {x0, y0, std::max(0.f, x1 - x0), std::max(0.f, y1 - y0)};
}

// A control as a finger meets it: its rectangle cut to the panels that clip it.
struct Control {
    const ui::Selectable* widget;
    Rect rect;
    std::string name;
    const Drawer* drawer;  // the drawer it is in, if any
};

bool Named(const GameObject& g, const char* const* names, size_t count) {
    return std::any_of(names, names + count, [&](const char* n) { return g.name == n; });
}

const Drawer* DrawerOf(const GameObject& g) {
    for (const Transform* t = &g.transform(); t; t = t->parent())
        for (const Drawer& d : kDrawers)
            if (t->gameObject().name == d.panel) return &d;
    return nullptr;
}

// The tap-anywhere control that `b` lies in, when `a` is one (or the other way round).
bool TapAnywhereOver(const Control& a, const Control& b) {
    auto over = [](const Control& outer, const Control& inner) {
        return Named(outer.widget->gameObject(), kTapAnywhere, std::size(kTapAnywhere)) &&
               Within(&inner.widget->gameObject(), &outer.widget->gameObject());
    };
    return over(a, b) || over(b, a);
}

std::string PathOf(const GameObject& g) {
    std::string path = g.name;
    for (const Transform* t = g.transform().parent(); t; t = t->parent()) path = t->gameObject().name + "/" + path;
    return path;
}

std::string Describe(const Rect& r) {
    char text[96];
    std::snprintf(text, sizeof text, "(%.0f,%.0f %.0fx%.0f)", r.x, r.y, r.width, r.height);
    return text;
}

// True when a panel that takes the touches lies over `control` and no touch on it reaches it
// (a dialog or a drawer, with its own buttons, drawn over it). A control buried under other
// controls alone is not: that is the overlap this test is for.
bool UnderAPanel(const ui::Selectable& control, const Rect& rect) {
    constexpr int kSteps = 5;  // a grid of kSteps x kSteps touches over the rectangle
    int reached = 0, blocked = 0;
    for (int i = 0; i < kSteps; ++i)
        for (int j = 0; j < kSteps; ++j) {
            const Vector2 p{rect.x + rect.width * (float(i) + 0.5f) / kSteps,
                            rect.y + rect.height * (float(j) + 0.5f) / kSteps};
            const ui::Widget* top = ui::WidgetAt(p);
            if (!top) continue;
            if (Within(&top->gameObject(), &control.gameObject())) {
                ++reached;
                continue;
            }
            // Blocked when the touch lands in a panel of another branch (perhaps on a button in it).
            for (const Transform* t = &top->transform(); t; t = t->parent()) {
                if (Within(&control.gameObject(), &t->gameObject())) break;
                const auto* w = t->gameObject().GetComponent<ui::Widget>();
                if (w && w->raycastTarget && !dynamic_cast<const ui::Selectable*>(w) && w->ScreenRect().Contains(p)) {
                    ++blocked;
                    break;
                }
            }
        }
    return reached == 0 && blocked > 0;
}

// The controls a child can reach now: active, interactable, hit-testable, not clipped away,
// and not under a panel that takes the touches (an open dialog hides the buttons behind it).
std::vector<Control> ReachableControls() {
    std::vector<Control> out;
    for (ui::Widget* w : ui::DrawOrder()) {
        auto* control = dynamic_cast<ui::Selectable*>(w);
        if (!control || !control->interactable || !control->raycastTarget || !control->isActiveAndEnabled()) continue;
        Rect rect = control->ScreenRect();
        for (const Transform* t = control->transform().parent(); t; t = t->parent())
            if (auto* clip = t->gameObject().GetComponent<ui::Widget>(); clip && clip->ClipsChildren())
                rect = Intersect(rect, clip->ScreenRect());
        if (rect.width <= kTolerance || rect.height <= kTolerance) continue;
        if (UnderAPanel(*control, rect)) continue;  // out of reach, not in the way
        out.push_back({control, rect, PathOf(control->gameObject()), DrawerOf(control->gameObject())});
    }
    return out;
}

// What is wrong with the layout on screen now, one line per fault.
std::vector<std::string> LayoutFaults(const Size& size) {
    std::vector<std::string> faults;
    const std::vector<Control> controls = ReachableControls();
    for (const Control& c : controls) {
        const Rect& r = c.rect;
        const bool outOfSight = r.x + r.width <= 0 || r.y + r.height <= 0 || r.x >= size.width || r.y >= size.height;
        if (c.drawer && outOfSight) continue;  // put away in its drawer
        if (r.x < -kTolerance || r.y < -kTolerance || r.x + r.width > size.width + kTolerance ||
            r.y + r.height > size.height + kTolerance)
            faults.push_back(c.name + " " + Describe(r) + " leaves the screen");
    }
    for (size_t i = 0; i < controls.size(); ++i)
        for (size_t j = i + 1; j < controls.size(); ++j) {
            const Rect both = Intersect(controls[i].rect, controls[j].rect);
            if (both.width > kTolerance && both.height > kTolerance && !TapAnywhereOver(controls[i], controls[j]))
                faults.push_back(controls[i].name + " " + Describe(controls[i].rect) + " overlaps " +
                                 controls[j].name + " " + Describe(controls[j].rect));
        }
    return faults;
}

}  // namespace

// One test over everything, each scene loaded once per size: the scenes are many and CI is small.
TEST(Layout, NoTwoControlsOverlapAndEachLiesOnScreenInEveryScene) {
    const auto began = std::chrono::steady_clock::now();
    Apps::RegisterAll();
    std::vector<std::string> apps = SceneManager::AppNames();
    int checked = 0;
    for (const Size& size : kSizes)
        for (const std::string& app : apps) {
            const std::vector<std::string> scenes = ScenesToCheck(app);
            if (scenes.empty()) continue;
            testing::Game::Options o;
            o.app = app;
            o.scene = scenes.front();
            o.width = size.width;
            o.height = size.height;
            o.clock = "2026-06-15T10:00:00";
            auto game = testing::Game::Start(o);
            for (const std::string& scene : scenes) {
                SCOPED_TRACE(app + " " + scene + " at " + std::to_string(size.width) + "x" + std::to_string(size.height));
                ASSERT_TRUE(SceneManager::LoadSceneNow(scene));
                game.RunSeconds(kSettleSeconds);
                if (SceneManager::ActiveSceneName() != scene) continue;  // a loading screen that moved on
                ++checked;
                for (const std::string& fault : LayoutFaults(size)) ADD_FAILURE() << fault;
                for (const Drawer& drawer : kDrawers) {
                    if (!game.Active(std::string("//") + drawer.toggle)) continue;
                    game.Click(std::string("//") + drawer.toggle);
                    game.RunSeconds(kSettleSeconds);
                    for (const std::string& fault : LayoutFaults(size))
                        ADD_FAILURE() << fault << " (" << drawer.panel << " open)";
                    game.Click(std::string("//") + drawer.toggle);
                    game.RunSeconds(kSettleSeconds);
                }
            }
        }
    EXPECT_GT(checked, 0);
    std::printf("layout: %d scene views in %.1f s\n", checked,
                std::chrono::duration<double>(std::chrono::steady_clock::now() - began).count());
}
