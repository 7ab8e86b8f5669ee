/*
 * Reports the light's intensity and whether it is currently active.
 */
#include "engine/render/Light.h"

namespace engine {

void Light::Publish(Fields& f) const {
    f.Add("intensity", intensity);
    f.Add("on", isActiveAndEnabled());
}

}  // namespace engine
