#include "games/zigzag/ZIRRemoveAfterDistance.h"

using namespace engine;

namespace Zigzag {

void ZIRRemoveAfterDistance::Update() {
    // Looked up every frame: the camera may change while the road is driven.
    const GameObject* camera = GameObject::FindWithTag("MainCamera");
    if (camera && transform().position().x < camera->transform().position().x - distance) Destroy(&gameObject());
}

}  // namespace Zigzag
