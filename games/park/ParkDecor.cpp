/*
 * Builds a bunch of five balloons around one post, with a string below each, and gives every
 * balloon its own RandomColor component to colour it.
 */
#include "engine/render/MeshRenderer.h"
#include "games/park/ParkContent.h"
#include "games/park/RandomColor.h"

using namespace engine;

namespace Park::Content {

void BuildBalloons() {
    GameObject& bunch = GameObject::Create("Balloons");
    bunch.transform().localPosition = {2.7f, 0, 1.8f};
    Box(bunch, {0.2f, 1.6f, 0.2f}, {0, 0.8f, 0});
    Part("Post", PrimitiveType::Cylinder, &bunch.transform(), {0, 0.8f, 0}, {0.12f, 0.8f, 0.12f},
         Color::Hex(0xFFFFFF));
    // Each balloon gets a colour of its own at every visit.
    const Vector3 spots[] = {{0, 2.9f, 0}, {-0.45f, 2.6f, 0.1f}, {0.45f, 2.65f, -0.1f}, {-0.2f, 2.3f, -0.35f},
                             {0.25f, 2.35f, 0.35f}};
    for (const Vector3& at : spots) {
        // A cylinder is 2 high at scale 1, so its y scale is half the length: for the balloon at
        // 2.9 the centre is 2.25 and the half-length 0.65, reaching from the post's top at 1.6 to
        // 2.9.
        Part("String", PrimitiveType::Cylinder, &bunch.transform(), {at.x / 2, (at.y + 1.6f) / 2, at.z / 2},
             {0.02f, (at.y - 1.6f) / 2, 0.02f}, Color::Hex(0xFFFFFF));
        MeshRenderer& balloon =
            Part("Balloon", PrimitiveType::Sphere, &bunch.transform(), at, {0.5f, 0.6f, 0.5f}, Color::Hex(0xFF595E));
        balloon.gameObject().AddComponent<RandomColor>();
    }
}

}  // namespace Park::Content
