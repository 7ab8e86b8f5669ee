/*
 * Moves the camera in jumps between viewpoints and turns it each frame toward followPoint, which
 * trails the target. The AutoChange routine times the jumps and NextPoint draws the viewpoint,
 * while ChangePosition moves the camera and may push the look point off the target, which Update
 * then closes again. Start has to run before StopAutoChange1, because it stores the home position.
 */
#include "games/dance/rhythm/CameraSwitcher.h"

#include <cmath>

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/render/Camera.h"

using namespace engine;

namespace Rhythm {

void CameraSwitcher::Start() {
    target = GameObject::Find(targetName);
    if (target) followPoint = target->transform().position();
    startPos = transform().position();
    if (autoChange) StartAutoChange();
}

void CameraSwitcher::Update() {
    if (!target) return;
    const Vector3 at = target->transform().position();
    // The share of the gap left after this frame, which makes the speed independent of the frame
    // rate: at speed 2, half a second leaves exp(-1), about 0.37. The cap at 1 keeps a negative
    // speed from widening the gap.
    const float t = std::min(std::exp(-rotationSpeed * Time::deltaTime()), 1.f);
    followPoint = at + (followPoint - at) * t;
    transform().LookAt(followPoint);
}

void CameraSwitcher::StartAutoChange() {
    // Ending the old routine first keeps two from jumping at once; a repeated call begins again at
    // the first viewpoint.
    StopAutoChange();
    if (points.empty()) {
        Log::Warning("CameraSwitcher: no viewpoints");
        return;
    }
    _routine = StartCoroutine(AutoChange());
}

void CameraSwitcher::StopAutoChange() {
    if (_routine >= 0) StopCoroutine(_routine);
    _routine = -1;
}

void CameraSwitcher::StopAutoChange1() {
    StopAutoChange();
    transform().SetPosition(startPos);
    current = -1;
    if (target) followPoint = target->transform().position();
    SetFieldOfView();
}

Routine CameraSwitcher::AutoChange() {
    int next = 0;
    while (true) {
        // Does nothing while the component is disabled, yet current and the timer still advance.
        ChangePosition(points[size_t(next)], false);
        current = next;
        co_await WaitForSeconds(interval);
        next = NextPoint(next);
    }
}

bool CameraSwitcher::Eligible(int index, int from) const {
    GameObject* p = points[size_t(index)];
    if (index == from || !p) return false;
    if (!target) return true;
    return Vector3::Distance(p->transform().position(), target->transform().position()) > minDistance;
}

int CameraSwitcher::NextPoint(int from) const {
    bool any = false;
    // The random draw below ends only if some viewpoint qualifies, so that is settled first.
    for (int i = 0; i < int(points.size()) && !any; ++i) any = Eligible(i, from);
    if (!any) return from;  // no other viewpoint to go to: stay
    while (true) {
        const int i = Random::Range(0, int(points.size()));
        if (Eligible(i, from)) return i;
    }
}

void CameraSwitcher::ChangePosition(GameObject* destination, bool forceStable) {
    if (!enabled() || !destination) return;
    transform().SetPosition(destination->transform().position());
    const float r = Random::value();
    // With stability 0.5, a draw of 0.3 looks straight at the target, while 0.7 shifts the look
    // point by a random offset of at most one unit.
    if (r < stability || forceStable) {
        if (target) followPoint = target->transform().position();
    } else {
        followPoint = followPoint + Random::insideUnitSphere();
    }
    SetFieldOfView();
}

void CameraSwitcher::SetFieldOfView() {
    auto* camera = GetComponentInChildren<Camera>(true);
    if (!camera || !target) return;
    camera->fieldOfView = fovCurve.Evaluate(Vector3::Distance(target->transform().position(), transform().position()));
}

void CameraSwitcher::Publish(Fields& f) const {
    auto point = [](Vector3 v) { return Fields::Format(v.x) + " " + Fields::Format(v.y) + " " + Fields::Format(v.z); };
    f.Add("targetName", targetName);
    f.Add("interval", interval);
    f.Add("stability", stability);
    f.Add("rotationSpeed", rotationSpeed);
    f.Add("minDistance", minDistance);
    f.Add("autoChange", autoChange);
    f.Add("startPos", point(startPos));
    f.Add("target", target ? target->name : std::string());
    f.Add("followPoint", point(followPoint));
    f.Add("current", current);
    f.Add("autoChanging", autoChanging());  // the jumping routine runs
}

}  // namespace Rhythm
