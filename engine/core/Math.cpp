/*
 * Supplies the rotation, vector, angle and noise arithmetic. Rotations are quaternions, and a
 * product applies its right factor first. Public angles are in degrees, converted to radians for
 * the trigonometry. Many routines test for degenerate input, such as zero lengths or parallel
 * directions, before a division that would fail on it. The damping functions keep their speed in
 * the caller's variable between frames, and the scalar and angle forms end in the Vector3 one.
 */
#include "engine/core/Math.h"

#include "engine/core/Time.h"

namespace engine {

namespace {
// A turn about an axis of length 1 (which normalising gives back as it is).
Quaternion TurnAbout(float degrees, Vector3 n) {
    // A quaternion holds half the turn: 90 degrees about up gives (0, 0.707, 0, 0.707).
    float h = degrees * Mathf::Deg2Rad * 0.5f;
    float s = std::sin(h);
    return {n.x * s, n.y * s, n.z * s, std::cos(h)};
}
}  // namespace

Quaternion Quaternion::AngleAxis(float degrees, Vector3 axis) { return TurnAbout(degrees, axis.normalized()); }

Quaternion Quaternion::Euler(float ex, float ey, float ez) {
    // Applied as z first, then x, then y.
    return TurnAbout(ey, Vector3::up()) * TurnAbout(ex, Vector3::right()) * TurnAbout(ez, Vector3::forward());
}

Vector3 Quaternion::eulerAngles() const {
    // Inverse of Euler(): yaw about y, pitch about x, roll about z.
    float sinp = 2.f * (w * x - y * z);
    // Rounding can push the sine just past 1 when looking straight up or down, and asin would then
    // return NaN.
    sinp = Mathf::Clamp(sinp, -1.f, 1.f);
    float pitch = std::asin(sinp);
    float yaw = std::atan2(2.f * (w * y + x * z), 1.f - 2.f * (x * x + y * y));
    float roll = std::atan2(2.f * (w * z + x * y), 1.f - 2.f * (x * x + z * z));
    // Brings negative angles into 0 to 360: -90 becomes 270.
    auto wrap = [](float deg) { return deg < 0 ? deg + 360.f : deg; };
    return {wrap(pitch * Mathf::Rad2Deg), wrap(yaw * Mathf::Rad2Deg), wrap(roll * Mathf::Rad2Deg)};
}

Quaternion Quaternion::LookRotation(Vector3 forward, Vector3 up) {
    Vector3 f = forward.normalized();
    if (f.sqrMagnitude() < 1e-8f) return identity();
    Vector3 r = Vector3::Cross(up, f).normalized();
    // When forward runs along `up` the cross product vanishes, so world right serves as the side
    // axis.
    if (r.sqrMagnitude() < 1e-8f) r = Vector3::right();
    Vector3 u = Vector3::Cross(f, r);
    // Rotation matrix columns r, u, f to quaternion.
    float m00 = r.x, m01 = u.x, m02 = f.x;
    float m10 = r.y, m11 = u.y, m12 = f.y;
    float m20 = r.z, m21 = u.z, m22 = f.z;
    float trace = m00 + m11 + m22;
    Quaternion q;
    // Each branch takes the root for a component that is large enough to divide by. A positive
    // trace means w is above 0.5; otherwise the largest diagonal entry picks x, y or z. Half a
    // turn about y has trace -1 and m11 = 1, so s = 4 and y = 1.
    if (trace > 0) {
        float s = std::sqrt(trace + 1.f) * 2.f;
        q = {(m21 - m12) / s, (m02 - m20) / s, (m10 - m01) / s, 0.25f * s};
    } else if (m00 > m11 && m00 > m22) {
        float s = std::sqrt(1.f + m00 - m11 - m22) * 2.f;
        q = {0.25f * s, (m01 + m10) / s, (m02 + m20) / s, (m21 - m12) / s};
    } else if (m11 > m22) {
        float s = std::sqrt(1.f + m11 - m00 - m22) * 2.f;
        q = {(m01 + m10) / s, 0.25f * s, (m12 + m21) / s, (m02 - m20) / s};
    } else {
        float s = std::sqrt(1.f + m22 - m00 - m11) * 2.f;
        q = {(m02 + m20) / s, (m12 + m21) / s, 0.25f * s, (m10 - m01) / s};
    }
    return q;
}

Quaternion Quaternion::Slerp(Quaternion a, Quaternion b, float t) { return SlerpUnclamped(a, b, Mathf::Clamp01(t)); }

Quaternion Quaternion::SlerpUnclamped(Quaternion a, Quaternion b, float t) {
    float dot = Dot(a, b);
    // A quaternion and its negative are the same rotation; flipping one makes the blend take the
    // shorter way round.
    if (dot < 0) { b = {-b.x, -b.y, -b.z, -b.w}; dot = -dot; }
    // For nearly equal rotations sin(theta) is close to 0, so a straight blend brought back to
    // length 1 replaces the division.
    if (dot > 0.9995f) {
        Quaternion q{a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t, a.z + (b.z - a.z) * t, a.w + (b.w - a.w) * t};
        float n = std::sqrt(Dot(q, q));
        return {q.x / n, q.y / n, q.z / n, q.w / n};
    }
    float theta = std::acos(dot);
    float sa = std::sin((1 - t) * theta) / std::sin(theta), sb = std::sin(t * theta) / std::sin(theta);
    return {a.x * sa + b.x * sb, a.y * sa + b.y * sb, a.z * sa + b.z * sb, a.w * sa + b.w * sb};
}

float Quaternion::Angle(Quaternion a, Quaternion b) {
    // The absolute value makes a quaternion and its negative count as equal, and the cap keeps
    // rounding out of acos.
    float d = std::min(std::fabs(Dot(a, b)), 1.f);
    // Turns below about 0.16 degrees read as 0, so RotateTowards finishes on its target from
    // there.
    return d > 0.999999f ? 0.f : 2.f * std::acos(d) * Mathf::Rad2Deg;
}

Quaternion Quaternion::RotateTowards(Quaternion from, Quaternion to, float maxDegrees) {
    float angle = Angle(from, to);
    // Returning `to` prevents overshoot, and the zero test also prevents a division by 0 when
    // maxDegrees is negative. With 90 degrees to go and a limit of 30, the blend below runs at
    // 1/3.
    if (angle <= maxDegrees || angle == 0) return to;
    return SlerpUnclamped(from, to, maxDegrees / angle);
}

Quaternion Quaternion::FromToRotation(Vector3 from, Vector3 to) {
    Vector3 f = from.normalized(), t = to.normalized();
    if (f.sqrMagnitude() == 0 || t.sqrMagnitude() == 0) return identity();
    float d = Vector3::Dot(f, t);
    if (d < -0.999999f) {
        // Opposite directions: half a turn about any axis square to `from`.
        Vector3 axis = Vector3::Cross(Vector3::right(), f);
        // `from` lies along the x axis here, so the cross product with right was no use.
        if (axis.sqrMagnitude() < 1e-6f) axis = Vector3::Cross(Vector3::up(), f);
        return AngleAxis(180, axis);
    }
    Vector3 c = Vector3::Cross(f, t);
    // The cross product has length sin(angle) and w is 1 + cos(angle), which is the half-angle
    // quaternion before scaling. For 90 degrees both are 1, and normalising gives 0.707 each.
    Quaternion q{c.x, c.y, c.z, 1 + d};
    float n = std::sqrt(Dot(q, q));
    return {q.x / n, q.y / n, q.z / n, q.w / n};
}

// ---------------------------------------------------------------- Vector3

float Vector3::Angle(Vector3 from, Vector3 to) {
    float m = std::sqrt(from.sqrMagnitude() * to.sqrMagnitude());
    if (m < 1e-15f) return 0;
    return std::acos(Mathf::Clamp(Dot(from, to) / m, -1.f, 1.f)) * Mathf::Rad2Deg;
}

Vector3 Vector3::Slerp(Vector3 a, Vector3 b, float t) {
    t = Mathf::Clamp01(t);
    if (t <= 0) return a;
    if (t >= 1) return b;
    // Direction and length are blended apart: halfway between lengths 2 and 4 the result has
    // length 3 at half the angle.
    const float la = a.magnitude(), lb = b.magnitude();
    if (la < 1e-6f || lb < 1e-6f) return LerpUnclamped(a, b, t);
    const Vector3 da = a / la, db = b / lb;
    const float cosAngle = Mathf::Clamp(Dot(da, db), -1.f, 1.f);
    const float angle = std::acos(cosAngle);
    const float length = la + (lb - la) * t;
    // Parallel directions need no turn and opposite ones define no single plane to turn in; both
    // would divide by a sine near 0.
    if (angle < 1e-4f || angle > Mathf::PI - 1e-4f) return LerpUnclamped(a, b, t);
    const float s = std::sin(angle);
    const Vector3 dir = da * (std::sin((1 - t) * angle) / s) + db * (std::sin(t * angle) / s);
    return dir.normalized() * length;
}

Vector3 Vector3::ClampMagnitude(Vector3 v, float maxLength) {
    float m = v.magnitude();
    // Scales all axes alike, so the direction stays: (6, 8, 0) limited to 5 becomes (3, 4, 0).
    return m > maxLength && m > 0 ? v * (maxLength / m) : v;
}

Vector3 Vector3::ProjectOnPlane(Vector3 v, Vector3 n) {
    float nn = n.sqrMagnitude();
    // Dividing by the squared length lets `n` have any length; a normal near zero leaves `v` as it
    // is.
    return nn < 1e-12f ? v : v - n * (Dot(v, n) / nn);
}

Vector3 Vector3::SmoothDamp(Vector3 current, Vector3 target, Vector3& velocity, float smoothTime, float maxSpeed,
                            float deltaTime) {
    // The spring below run on the distance to the target, so that all three axes arrive together.
    smoothTime = std::max(0.0001f, smoothTime);
    // The lower bound on smoothTime keeps this finite when the caller passes 0.
    float omega = 2.f / smoothTime;
    float x = omega * deltaTime;
    float decay = 1.f / (1.f + x + 0.48f * x * x + 0.235f * x * x * x);
    // Limiting the distance the spring sees limits the speed; `goal` is then a nearer point on the
    // way to the target.
    Vector3 change = ClampMagnitude(current - target, maxSpeed * smoothTime);
    Vector3 goal = current - change;
    Vector3 temp = (velocity + change * omega) * deltaTime;
    velocity = (velocity - temp * omega) * decay;
    Vector3 out = goal + (change + temp) * decay;
    // Going from 0 to 10 and landing on 10.5 gives 10 * 0.5 > 0. Clearing the velocity keeps the
    // next frame from carrying on past the target.
    if (Dot(target - current, out - target) > 0) {  // went past: stop on it
        out = target;
        velocity = {};
    }
    return out;
}

Vector3 Vector3::SmoothDamp(Vector3 current, Vector3 target, Vector3& velocity, float smoothTime, float maxSpeed) {
    return SmoothDamp(current, target, velocity, smoothTime, maxSpeed, Time::deltaTime());
}

// ---------------------------------------------------------------- Mathf

namespace Mathf {

float Round(float v) {
    double r = std::floor(double(v));
    double frac = double(v) - r;
    // Halves go to the even neighbour: 2.5 gives 2, 3.5 gives 4 and -2.5 gives -2.
    if (frac > 0.5 || (frac == 0.5 && std::fmod(r, 2.0) != 0)) r += 1;
    return float(r);
}

int RoundToInt(float v) { return int(Round(v)); }

bool Approximately(float a, float b) {
    // The tolerance is a millionth of the larger value, but at least about 0.00000095 so that
    // values near 0 can still match.
    return std::fabs(b - a) < std::max(1e-6f * std::max(std::fabs(a), std::fabs(b)), 1.1920929e-7f * 8);
}

float Repeat(float t, float length) {
    // Written as a negation so that a NaN length also returns 0.
    if (!(length > 0)) return 0;
    // floor makes negative values wrap upwards: -30 over 360 gives 330. The clamp catches rounding
    // at the ends.
    return Clamp(t - std::floor(t / length) * length, 0.f, length);
}

float PingPong(float t, float length) {
    if (!(length > 0)) return 0;
    // One period is up and back down: with length 3, t = 4 gives 3 - |4 - 3| = 2.
    t = Repeat(t, length * 2);
    return length - std::fabs(t - length);
}

float DeltaAngle(float current, float target) {
    float d = Repeat(target - current, 360);
    // Picks the shorter way: from 10 to 350 is 340, so -20. Exactly 180 stays positive.
    return d > 180 ? d - 360 : d;
}

// The result is not wrapped: halfway from 350 to 10 is 360.
float LerpAngle(float a, float b, float t) { return a + DeltaAngle(a, b) * Clamp01(t); }

float MoveTowardsAngle(float current, float target, float maxDelta) {
    float d = DeltaAngle(current, target);
    // Adds the difference instead of returning `target`, so the angle does not jump by a full
    // turn: 350 towards 10 ends on 370.
    if (std::fabs(d) <= maxDelta) return current + d;
    return current + (d > 0 ? maxDelta : -maxDelta);
}

float SmoothDamp(float current, float target, float& velocity, float smoothTime, float maxSpeed, float deltaTime) {
    // Runs the vector spring along x alone, copying the velocity in and back out.
    Vector3 v{velocity, 0, 0};
    float out = Vector3::SmoothDamp({current, 0, 0}, {target, 0, 0}, v, smoothTime, maxSpeed, deltaTime).x;
    velocity = v.x;
    return out;
}

float SmoothDamp(float current, float target, float& velocity, float smoothTime, float maxSpeed) {
    return SmoothDamp(current, target, velocity, smoothTime, maxSpeed, Time::deltaTime());
}

float SmoothDampAngle(float current, float target, float& velocity, float smoothTime, float maxSpeed) {
    // Aims at the equivalent of `target` nearest to `current`, so 350 towards 10 eases up to 370.
    return SmoothDamp(current, current + DeltaAngle(current, target), velocity, smoothTime, maxSpeed);
}

namespace {
// A fixed shuffle of 0..255 (the same in every run), read twice over.
const unsigned char kPermutation[256] = {
    151, 160, 137, 91,  90,  15,  131, 13,  201, 95,  96,  53,  194, 233, 7,   225, 140, 36,  103, 30,  69,  142,
    8,   99,  37,  240, 21,  10,  23,  190, 6,   148, 247, 120, 234, 75,  0,   26,  197, 62,  94,  252, 219, 203,
    117, 35,  11,  32,  57,  177, 33,  88,  237, 149, 56,  87,  174, 20,  125, 136, 171, 168, 68,  175, 74,  165,
    71,  134, 139, 48,  27,  166, 77,  146, 158, 231, 83,  111, 229, 122, 60,  211, 133, 230, 220, 105, 92,  41,
    55,  46,  245, 40,  244, 102, 143, 54,  65,  25,  63,  161, 1,   216, 80,  73,  209, 76,  132, 187, 208, 89,
    18,  169, 200, 196, 135, 130, 116, 188, 159, 86,  164, 100, 109, 198, 173, 186, 3,   64,  52,  217, 226, 250,
    124, 123, 5,   202, 38,  147, 118, 126, 255, 82,  85,  212, 207, 206, 59,  227, 47,  16,  58,  17,  182, 189,
    28,  42,  223, 183, 170, 213, 119, 248, 152, 2,   44,  154, 163, 70,  221, 153, 101, 155, 167, 43,  172, 9,
    129, 22,  39,  253, 19,  98,  108, 110, 79,  113, 224, 232, 178, 185, 112, 104, 218, 246, 97,  228, 251, 34,
    242, 193, 238, 210, 144, 12,  191, 179, 162, 241, 81,  51,  145, 235, 249, 14,  239, 107, 49,  192, 214, 31,
    181, 199, 106, 157, 184, 84,  204, 176, 115, 121, 50,  45,  127, 4,   150, 254, 138, 236, 205, 93,  222, 114,
    67,  29,  24,  72,  243, 141, 128, 195, 78,  66,  215, 61,  156, 180};

// The mask wraps sums of a table value and a coordinate back into the table.
int Perm(int i) { return kPermutation[i & 255]; }
// Runs from 0 to 1 with no slope or curvature at either end, so neighbouring cells join smoothly.
float Fade(float t) { return t * t * t * (t * (t * 6 - 15) + 10); }
// The slope at a lattice corner, one of eight directions, dotted with the offset from it.
float Grad(int hash, float x, float y) {
    switch (hash & 7) {
        case 0: return x + y;
        case 1: return -x + y;
        case 2: return x - y;
        case 3: return -x - y;
        case 4: return x;
        case 5: return -x;
        case 6: return y;
        default: return -y;
    }
}
}  // namespace

// Hashes the four corners of the cell around the point to slopes, then blends their contributions
// by the faded offsets. At whole coordinates the result is 0.5, because the offset from the corner
// is zero. The pattern repeats every 256 units.
float PerlinNoise(float x, float y) {
    if (!std::isfinite(x) || !std::isfinite(y)) return 0.5f;
    float fx = std::floor(x), fy = std::floor(y);
    // Reduced before the cast because a large float may not fit an int. Adding 256 lifts negative
    // remainders: -1 becomes 255.
    int xi = int(std::fmod(double(fx), 256.0) + 256) & 255, yi = int(std::fmod(double(fy), 256.0) + 256) & 255;
    float dx = x - fx, dy = y - fy;
    float u = Fade(dx), v = Fade(dy);
    int aa = Perm(Perm(xi) + yi), ab = Perm(Perm(xi) + yi + 1);
    int ba = Perm(Perm(xi + 1) + yi), bb = Perm(Perm(xi + 1) + yi + 1);
    float bottom = LerpUnclamped(Grad(aa, dx, dy), Grad(ba, dx - 1, dy), u);
    float top = LerpUnclamped(Grad(ab, dx, dy - 1), Grad(bb, dx - 1, dy - 1), u);
    // The sum lies within about -1..1; halved and lifted to 0..1.
    return Clamp01(LerpUnclamped(bottom, top, v) * 0.5f + 0.5f);
}

}  // namespace Mathf

// The second initialiser reads the member `normal`, already normalised, so it must be declared
// before `distance`. Points on the plane satisfy Dot(normal, p) + distance = 0.
Plane::Plane(Vector3 inNormal, Vector3 point) : normal(inNormal.normalized()), distance(-Vector3::Dot(normal, point)) {}

bool Plane::Raycast(const Ray& ray, float& enter) const {
    const float along = Vector3::Dot(ray.direction, normal);
    const float height = Vector3::Dot(ray.origin, normal) + distance;  // of the origin above the plane
    // A ray parallel to the plane has no single crossing.
    if (std::fabs(along) < 1e-6f) {
        enter = 0;
        return false;
    }
    // An origin 5 above the plane with a direction straight down of length 1 gives 5. A plane
    // behind the origin still stores its negative value but returns false, as does an origin on
    // the plane.
    enter = -height / along;
    return enter > 0;
}

}  // namespace engine
