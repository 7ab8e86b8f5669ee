/*
 * Keeps a short row of objects looking endless around a parrot that flies forward: whatever falls
 * far enough behind is set down again ahead. Update collects and recycles the stars, while
 * LateUpdate, which runs after the frame's updates, brings the camera and scenery in line with the
 * parrot's new place. Both stop early when the parrot is gone.
 */
#include "games/fly/FlyWorld.h"

#include "engine/audio/Audio.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/ui/UI.h"
#include "shell/SceneNames.h"

namespace Fly {

namespace {
constexpr float kStarGap = 7;                   // between stars along the way
constexpr float kStarLow = 1.2f, kStarHigh = 5;  // the heights stars float at
}  // namespace

void FlyWorld::Awake() { Bind("BackToChatty", &FlyWorld::BackToChatty); }

void FlyWorld::Update() {
    if (engine::Input::GetKeyDown(engine::KeyCode::Escape)) BackToChatty();
    engine::GameObject* p = parrot.get();
    if (!p) return;
    engine::Vector3 at = p->transform().position();
    for (auto& s : stars) {
        engine::GameObject* star = s.get();
        if (!star) continue;
        engine::Vector3 sp = star->transform().position();
        // The reach is measured from a point 1 above the parrot's root.
        if (engine::Vector3::Distance(sp, at + engine::Vector3{0, 1, 0}) < starReach) {
            ++starCount;
            if (engine::ui::Label* l = StarLabel.get()) l->text = std::to_string(starCount);
            if (engine::AudioSource* a = sounds.get(); a && starClip) a->PlayOneShot(starClip);
            // Moving by the row's whole length keeps the spacing: with five stars, the one at 6
            // goes to 41, 7 past the one at 34.
            PlaceStar(*star, sp.x + kStarGap * float(stars.size()));
        } else if (sp.x < at.x - sceneryBehind) {
            PlaceStar(*star, sp.x + kStarGap * float(stars.size()));
        }
        star->transform().Rotate({0, 90 * engine::Time::deltaTime(), 0});
    }
}

void FlyWorld::PlaceStar(engine::GameObject& star, float x) {
    star.transform().SetPosition({x, engine::Random::Range(kStarLow, kStarHigh), 0});
}

void FlyWorld::LateUpdate() {
    engine::GameObject* p = parrot.get();
    if (!p) return;
    engine::Vector3 at = p->transform().position();
    if (engine::GameObject* c = cameraObject.get())
        c->transform().SetPosition({at.x + cameraOffset.x, cameraHeight + cameraOffset.y, at.z + cameraOffset.z});
    for (auto& s : scenery)
        if (engine::GameObject* g = s.get()) {
            engine::Vector3 sp = g->transform().position();
            // A ground at -10 comes round once the parrot passes x 6 and lands at 50, joining the
            // one centred at 30.
            if (sp.x < at.x - sceneryBehind) g->transform().SetPosition({sp.x + sceneryLoop, sp.y, sp.z});
        }
}

void FlyWorld::BackToChatty() { _leave.To(SceneNames::Home); }

void FlyWorld::Publish(engine::Fields& f) const { f.Add("starCount", starCount); }

}  // namespace Fly
