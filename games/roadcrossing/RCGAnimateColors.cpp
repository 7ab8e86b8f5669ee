/*
 * Eases the colours of components on this object towards one list entry, while a timer picks the
 * entry. Start jumps straight to the entry, Update then closes part of the remaining gap, and
 * pausing snaps to it.
 */
#include "games/roadcrossing/RCGAnimateColors.h"

#include "engine/core/Time.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextMesh.h"

using namespace engine;

namespace RoadCrossing {

namespace {
Color Towards(Color from, Color to, float t) {
    return {Mathf::Lerp(from.r, to.r, t), Mathf::Lerp(from.g, to.g, t), Mathf::Lerp(from.b, to.b, t),
            Mathf::Lerp(from.a, to.a, t)};
}
}  // namespace

void RCGAnimateColors::Start() { SetColor(); }

void RCGAnimateColors::SetColor() {
    if (colorIndex < 0 || colorIndex >= int(colorList.size())) return;
    const Color c = colorList[size_t(colorIndex)];
    if (auto* text = GetComponent<TextMesh>()) text->color = c;
    if (auto* sprite = GetComponent<SpriteRenderer>()) sprite->color = c;
}

void RCGAnimateColors::Update() {
    if (isPaused) {
        SetColor();
        return;
    }
    if (changeTime > 0) {
        // Tested before it grows, so the switch comes one update after changeTime is reached.
        if (changeTimeCount < changeTime) {
            changeTimeCount += Time::deltaTime();
        } else {
            changeTimeCount = 0;
            if (colorIndex < int(colorList.size()) - 1) ++colorIndex;
            else if (isLooping) colorIndex = 0;
        }
    }
    if (colorIndex < 0 || colorIndex >= int(colorList.size())) return;
    const Color to = colorList[size_t(colorIndex)];
    // The share is of what remains: at speed 1, a 0.02 s frame closes 2% of the gap. The clamp
    // keeps a long frame from overshooting.
    const float t = Mathf::Clamp(Time::deltaTime() * changeSpeed, 0, 1);
    if (auto* text = GetComponent<TextMesh>()) text->color = Towards(text->color, to, t);
    if (auto* sprite = GetComponent<SpriteRenderer>()) sprite->color = Towards(sprite->color, to, t);
    if (auto* r = GetComponent<MeshRenderer>(); r && r->material) r->material->color = Towards(r->material->color, to, t);
}

}  // namespace RoadCrossing
