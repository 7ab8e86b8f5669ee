/*
 * Converts between world points and screen pixels for the part of the screen the camera covers.
 * ScreenPointToRay and WorldToScreenPoint both go through a range of -1 to 1 across the viewport,
 * and ScreenToWorldPoint walks along the ray from the former. The conversions keep no state and
 * read the transform, screen size and viewport on each call.
 */
#include "engine/render/Camera.h"

#include <cmath>

#include "engine/input/Input.h"

namespace engine {

Camera* Camera::main() {
    Camera* any = nullptr;
    for (GameObject* g : AllObjects()) {
        if (!g->activeInHierarchy()) continue;
        for (const auto& c : g->components()) {
            auto* cam = dynamic_cast<Camera*>(c.get());
            if (!cam || !cam->alive() || !cam->enabled()) continue;
            // A tagged camera wins at once; the first untagged one is only a fallback, and null
            // comes back when neither exists.
            if (g->tag == "MainCamera") return cam;
            if (!any) any = cam;
        }
    }
    return any;
}

int Camera::pixelWidth() const { return std::max(1, int(std::lround(Screen::width() * viewport.width))); }
int Camera::pixelHeight() const { return std::max(1, int(std::lround(Screen::height() * viewport.height))); }

float Camera::aspect() const {
    return aspectOverride > 0 ? aspectOverride : float(pixelWidth()) / float(pixelHeight());
}

Ray Camera::ScreenPointToRay(Vector2 screen) const {
    float vx = Screen::width() * viewport.x, vy = Screen::height() * viewport.y;
    float nx = ((screen.x - vx) / pixelWidth()) * 2 - 1;   // -1 to 1
    float ny = ((screen.y - vy) / pixelHeight()) * 2 - 1;
    const Transform& t = transform();
    Quaternion rot = t.rotation();
    if (orthographic) {
        float h = orthographicSize, w = h * aspect();
        Vector3 origin = t.position() + rot * Vector3{nx * w, ny * h, 0};
        return {origin + rot * Vector3{0, 0, nearClipPlane}, rot * Vector3::forward()};
    }
    float tanHalf = std::tan(fieldOfView * 0.5f * Mathf::Deg2Rad);
    Vector3 dir{nx * tanHalf * aspect(), ny * tanHalf, 1};
    return {t.position(), (rot * dir).normalized()};
}

Vector3 Camera::WorldToScreenPoint(Vector3 world) const {
    const Transform& t = transform();
    Vector3 local = t.rotation().inverse() * (world - t.position());
    float nx, ny;
    if (orthographic) {
        nx = local.x / (orthographicSize * aspect());
        ny = local.y / orthographicSize;
    } else {
        float tanHalf = std::tan(fieldOfView * 0.5f * Mathf::Deg2Rad);
        // A point level with the camera would divide by zero; one behind it keeps its negative z,
        // which mirrors x and y.
        float z = std::fabs(local.z) < 1e-6f ? 1e-6f : local.z;
        nx = local.x / (z * tanHalf * aspect());
        ny = local.y / (z * tanHalf);
    }
    float vx = Screen::width() * viewport.x, vy = Screen::height() * viewport.y;
    return {vx + (nx + 1) * 0.5f * pixelWidth(), vy + (ny + 1) * 0.5f * pixelHeight(), local.z};
}

Vector3 Camera::ScreenToWorldPoint(Vector3 screen) const {
    Ray r = ScreenPointToRay({screen.x, screen.y});
    // The orthographic ray starts on the near plane, so that much of the depth is already covered.
    if (orthographic) return r.origin + r.direction * (screen.z - nearClipPlane);
    // Along the ray until the point lies `screen.z` in front of the camera.
    Vector3 fwd = transform().forward();
    float along = Vector3::Dot(r.direction, fwd);
    // The ray has length 1, so a slanted one must run further: with `along` at 0.5, a depth of 10
    // lies 20 units along it.
    return r.origin + r.direction * (screen.z / (along < 1e-6f ? 1e-6f : along));
}

}  // namespace engine
