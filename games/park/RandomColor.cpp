/*
 * Sets the colour through the renderer's MaterialInstance, with alpha fixed at 1; without a
 * MeshRenderer nothing happens.
 */
#include "games/park/RandomColor.h"

#include "engine/core/Random.h"
#include "engine/render/MeshRenderer.h"

namespace Park {

void RandomColor::Start() {
    if (auto* m = GetComponent<engine::MeshRenderer>())
        m->MaterialInstance().color = {engine::Random::value(), engine::Random::value(), engine::Random::value(), 1};
}

}  // namespace Park
