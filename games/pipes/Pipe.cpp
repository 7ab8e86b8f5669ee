/*
 * Turns a placed piece in two parts: the openings change at once on a tap, while scale and
 * rotation catch up over later frames in Update. Init has to run first, because it records the
 * resting scale and rotation; it also clears the openings, so a kind's sides must be assigned
 * after it.
 */
#include "games/pipes/Pipe.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Time.h"
#include "engine/ui/UI.h"

using engine::Quaternion;

namespace Pipes {

namespace {
float Angle360(float a) {
    // fmod keeps the sign, so -90 stays -90 here and the next line makes it 270.
    a = std::fmod(a, 360.f);
    return a < 0 ? a + 360.f : a;
}
}  // namespace

void Pipe::Init() {
    leftPath = topPath = rightPath = bottomPath = Path{};
    initialScale = transform().localScale;
    targetRotation = transform().localRotation;
}

int Pipe::openings() const {
    return (leftPath.enabled ? 1 : 0) | (topPath.enabled ? 2 : 0) | (rightPath.enabled ? 4 : 0) |
           (bottomPath.enabled ? 8 : 0);
}

void Pipe::RotatePaths() {
    // The four flags are read before any is written, or left's new value would spread to top. Left
    // and top (3) become top and right (6).
    tempLeftEnabled = leftPath.enabled;
    tempTopEnabled = topPath.enabled;
    tempRightEnabled = rightPath.enabled;
    tempBottomEnabled = bottomPath.enabled;
    leftPath.enabled = tempBottomEnabled;
    topPath.enabled = tempLeftEnabled;
    rightPath.enabled = tempTopEnabled;
    bottomPath.enabled = tempRightEnabled;
}

Quaternion Pipe::GetClockWiseRotation() const {
    return Quaternion::Euler(0, 0, transform().localEulerAngles().z - 90);
}

void Pipe::SetClickScale() { transform().localScale = clickScale; }

void Pipe::DelayedRotation() {
    SetClickScale();
    RotatePaths();
    // Finishing the earlier turn first keeps picture and openings in step: from 0, a second tap in
    // mid-turn jumps to -90, then aims at -180.
    transform().localRotation = targetRotation;
    targetRotation = GetClockWiseRotation();
    ShowPicture();
}

void Pipe::Update() {
    auto& t = transform();
    // With a 0.02 s frame and speed 10, k is 0.2 and a scale of 1.5 goes to 1.4. The cap at 1
    // stops a long frame from overshooting.
    float k = std::min(1.f, std::max(0.f, engine::Time::deltaTime() * lerpSpeed));
    if (std::fabs(t.localScale.magnitude() - initialScale.magnitude()) > 1e-5f) {
        t.localScale.x += (1 - t.localScale.x) * k;
        t.localScale.y += (1 - t.localScale.y) * k;
        if (std::fabs(t.localScale.x - 1) < 1e-3f) t.localScale = initialScale;
    }
    float now = Angle360(t.localEulerAngles().z), target = Angle360(targetRotation.eulerAngles().z);
    // Angles on either side of zero, such as 359.9999 and 0, differ by almost 360 yet count as
    // equal.
    if (std::fabs(now - target) > 1e-3f && std::fabs(std::fabs(now - target) - 360) > 1e-3f) {
        t.localRotation = Quaternion::Slerp(t.localRotation, targetRotation, k);
        float after = Angle360(t.localEulerAngles().z);
        float gap = std::fabs(after - target);
        if (std::min(gap, 360 - gap) < 0.05f) t.localRotation = targetRotation;
    }
}

void Pipe::SetConnectSprite() {
    // A locked piece keeps its flag as well as its picture, so connected() does not change either.
    if (lockSprite) return;
    _connected = true;
    ShowPicture();
}

void Pipe::SetNormalSprite() {
    if (lockSprite) return;
    _connected = false;
    ShowPicture();
}

void Pipe::ShowPicture() {
    auto* image = GetComponent<engine::ui::Image>();
    if (!image) return;
    // The kind's own picture; the UI draws it turned with the piece.
    const std::string& sprite = _connected ? connectSprite : normalSprite;
    image->sprite = sprite;
    image->SetEnabled(!sprite.empty());
}

void Pipe::Publish(engine::Fields& f) const {
    f.Add("openings", openings());
    f.Add("connected", _connected);
    f.Add("lockSprite", lockSprite);
    f.Add("angle", Angle360(transform().localEulerAngles().z));
    f.Add("targetAngle", Angle360(targetRotation.eulerAngles().z));
    f.Add("scale", transform().localScale.x);
}

}  // namespace Pipes
