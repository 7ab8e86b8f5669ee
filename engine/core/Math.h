#pragma once
// Small value types of the engine: vectors, rotations, colours and rectangles.
// Angles are in degrees where the game sees them; screen positions are pixels
// with the origin at the lower left corner of the screen.
#include <algorithm>
#include <cmath>

namespace engine {

namespace Mathf {
inline constexpr float PI = 3.14159265358979f;
inline constexpr float Deg2Rad = PI / 180.f;
inline constexpr float Rad2Deg = 180.f / PI;
inline constexpr float Infinity = __builtin_huge_valf();
inline float Clamp(float v, float lo, float hi) { return std::max(lo, std::min(hi, v)); }
inline float Clamp01(float v) { return Clamp(v, 0.f, 1.f); }
// From a to b by t, t held to 0..1.
inline float Lerp(float a, float b, float t) { return a + (b - a) * Clamp01(t); }
// From a to b by t, going past either end when t is outside 0..1.
inline float LerpUnclamped(float a, float b, float t) { return a + (b - a) * t; }
// Where v lies from a (0) to b (1), held to 0..1; 0 when a equals b.
inline float InverseLerp(float a, float b, float v) { return a != b ? Clamp01((v - a) / (b - a)) : 0.f; }
// Moves `current` towards `target` by at most `maxDelta`, stopping exactly on it.
inline float MoveTowards(float current, float target, float maxDelta) {
    if (std::fabs(target - current) <= maxDelta) return target;
    return current + (target > current ? maxDelta : -maxDelta);
}
// The nearest whole number; a half goes to the even neighbour (2.5 -> 2, 3.5 -> 4, -0.5 -> 0).
float Round(float v);
int RoundToInt(float v);
inline int FloorToInt(float v) { return int(std::floor(v)); }
inline int CeilToInt(float v) { return int(std::ceil(v)); }
// 1 for 0 and above, -1 below.
inline float Sign(float v) { return v >= 0 ? 1.f : -1.f; }
// True when a and b differ by no more than float rounding at their size.
bool Approximately(float a, float b);
// t wrapped into 0..length (never length itself): Repeat(7, 5) = 2, Repeat(-1, 5) = 4.
float Repeat(float t, float length);
// t going back and forth between 0 and length.
float PingPong(float t, float length);
// The shortest turn in degrees from `current` to `target`, -180 to 180.
float DeltaAngle(float current, float target);
// Lerp of angles in degrees along the shortest turn.
float LerpAngle(float a, float b, float t);
// MoveTowards of angles in degrees along the shortest turn.
float MoveTowardsAngle(float current, float target, float maxDelta);
// Eases `current` towards `target` over about `smoothTime` seconds like a damped spring;
// `velocity` is kept by the caller between calls. At most `maxSpeed` units a second. Never
// overshoots the target. The form without `deltaTime` uses Time::deltaTime().
float SmoothDamp(float current, float target, float& velocity, float smoothTime, float maxSpeed, float deltaTime);
float SmoothDamp(float current, float target, float& velocity, float smoothTime, float maxSpeed = Infinity);
// SmoothDamp of angles in degrees along the shortest turn.
float SmoothDampAngle(float current, float target, float& velocity, float smoothTime, float maxSpeed = Infinity);
// Smooth noise over the plane, the same for the same point in every run, 0 to 1
// (about 0.5 on whole-number points).
float PerlinNoise(float x, float y);
}  // namespace Mathf

struct Vector2 {
    float x = 0, y = 0;
    constexpr Vector2() = default;
    constexpr Vector2(float x_, float y_) : x(x_), y(y_) {}
    Vector2 operator+(Vector2 o) const { return {x + o.x, y + o.y}; }
    Vector2 operator-(Vector2 o) const { return {x - o.x, y - o.y}; }
    Vector2 operator*(float s) const { return {x * s, y * s}; }
    Vector2 operator/(float s) const { return {x / s, y / s}; }
    Vector2 operator-() const { return {-x, -y}; }
    Vector2& operator+=(Vector2 o) { x += o.x; y += o.y; return *this; }
    bool operator==(const Vector2&) const = default;
    float sqrMagnitude() const { return x * x + y * y; }
    float magnitude() const { return std::sqrt(x * x + y * y); }
    Vector2 normalized() const {
        float m = magnitude();
        return m > 1e-5f ? *this / m : Vector2{};
    }
    static float Dot(Vector2 a, Vector2 b) { return a.x * b.x + a.y * b.y; }
    static float Distance(Vector2 a, Vector2 b) { return (a - b).magnitude(); }
    static Vector2 Lerp(Vector2 a, Vector2 b, float t) { return a + (b - a) * Mathf::Clamp01(t); }
    static Vector2 MoveTowards(Vector2 current, Vector2 target, float maxDelta) {
        Vector2 d = target - current;
        float m = d.magnitude();
        if (m <= maxDelta || m < 1e-6f) return target;
        return current + d / m * maxDelta;
    }
    static constexpr Vector2 zero() { return {0, 0}; }
    static constexpr Vector2 one() { return {1, 1}; }
};

struct Vector3 {
    float x = 0, y = 0, z = 0;
    constexpr Vector3() = default;
    constexpr Vector3(float x_, float y_, float z_) : x(x_), y(y_), z(z_) {}
    Vector3 operator+(Vector3 o) const { return {x + o.x, y + o.y, z + o.z}; }
    Vector3 operator-(Vector3 o) const { return {x - o.x, y - o.y, z - o.z}; }
    Vector3 operator-() const { return {-x, -y, -z}; }
    Vector3 operator*(float s) const { return {x * s, y * s, z * s}; }
    Vector3 operator/(float s) const { return {x / s, y / s, z / s}; }
    Vector3& operator+=(Vector3 o) { x += o.x; y += o.y; z += o.z; return *this; }
    Vector3& operator-=(Vector3 o) { x -= o.x; y -= o.y; z -= o.z; return *this; }
    bool operator==(const Vector3&) const = default;
    float sqrMagnitude() const { return x * x + y * y + z * z; }
    float magnitude() const { return std::sqrt(sqrMagnitude()); }
    Vector3 normalized() const {
        float m = magnitude();
        return m > 1e-5f ? *this / m : Vector3{};
    }
    static float Dot(Vector3 a, Vector3 b) { return a.x * b.x + a.y * b.y + a.z * b.z; }
    static Vector3 Cross(Vector3 a, Vector3 b) {
        return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
    }
    static Vector3 Scale(Vector3 a, Vector3 b) { return {a.x * b.x, a.y * b.y, a.z * b.z}; }
    static float Distance(Vector3 a, Vector3 b) { return (a - b).magnitude(); }
    static Vector3 Lerp(Vector3 a, Vector3 b, float t) { return a + (b - a) * Mathf::Clamp01(t); }
    static Vector3 LerpUnclamped(Vector3 a, Vector3 b, float t) { return a + (b - a) * t; }
    // The angle between two directions in degrees, 0 to 180 (0 when either is zero).
    static float Angle(Vector3 from, Vector3 to);
    // The spherical blend of two positions by t, held to 0..1: the direction turns along the
    // arc from a's to b's while the length goes straight from a's to b's (exact at both ends;
    // opposite or zero vectors blend straight).
    static Vector3 Slerp(Vector3 a, Vector3 b, float t);
    // `v` shortened to `maxLength` when longer.
    static Vector3 ClampMagnitude(Vector3 v, float maxLength);
    // `v` without its part along the plane's normal.
    static Vector3 ProjectOnPlane(Vector3 v, Vector3 planeNormal);
    // SmoothDamp on each axis together: the point eases towards `target` without overshooting.
    static Vector3 SmoothDamp(Vector3 current, Vector3 target, Vector3& velocity, float smoothTime, float maxSpeed,
                              float deltaTime);
    static Vector3 SmoothDamp(Vector3 current, Vector3 target, Vector3& velocity, float smoothTime,
                              float maxSpeed = Mathf::Infinity);
    // Moves `current` towards `target` by at most `maxDelta` along the straight line, stopping exactly on it.
    static Vector3 MoveTowards(Vector3 current, Vector3 target, float maxDelta) {
        Vector3 d = target - current;
        float m = d.magnitude();
        if (m <= maxDelta || m < 1e-6f) return target;
        return current + d / m * maxDelta;
    }
    static constexpr Vector3 zero() { return {0, 0, 0}; }
    static constexpr Vector3 one() { return {1, 1, 1}; }
    static constexpr Vector3 up() { return {0, 1, 0}; }
    static constexpr Vector3 forward() { return {0, 0, 1}; }
    static constexpr Vector3 right() { return {1, 0, 0}; }
};

// Four numbers handed to a material by name (a direction or a colour with a fourth part).
struct Vector4 {
    float x = 0, y = 0, z = 0, w = 0;
    constexpr Vector4() = default;
    constexpr Vector4(float x_, float y_, float z_, float w_) : x(x_), y(y_), z(z_), w(w_) {}
    constexpr Vector4(Vector3 v, float w_) : x(v.x), y(v.y), z(v.z), w(w_) {}
    bool operator==(const Vector4&) const = default;
};

// A rotation; Euler angles are applied in the order z, x, y (roll, pitch, yaw), in degrees.
struct Quaternion {
    float x = 0, y = 0, z = 0, w = 1;
    constexpr Quaternion() = default;
    constexpr Quaternion(float x_, float y_, float z_, float w_) : x(x_), y(y_), z(z_), w(w_) {}
    static constexpr Quaternion identity() { return {}; }
    static Quaternion AngleAxis(float degrees, Vector3 axis);
    static Quaternion Euler(float x, float y, float z);
    static Quaternion Euler(Vector3 e) { return Euler(e.x, e.y, e.z); }
    // The rotation that turns the forward axis to `forward` with `up` kept as near as possible.
    static Quaternion LookRotation(Vector3 forward, Vector3 up = Vector3::up());
    // The shortest rotation that turns direction `from` to direction `to`.
    static Quaternion FromToRotation(Vector3 from, Vector3 to);
    // Along the shortest arc from a to b by t, held to 0..1.
    static Quaternion Slerp(Quaternion a, Quaternion b, float t);
    // The same with t not held (beyond b or before a).
    static Quaternion SlerpUnclamped(Quaternion a, Quaternion b, float t);
    // Turns `from` towards `to` by at most `maxDegrees`, stopping exactly on it.
    static Quaternion RotateTowards(Quaternion from, Quaternion to, float maxDegrees);
    // The angle in degrees between two rotations, 0 to 180.
    static float Angle(Quaternion a, Quaternion b);
    static float Dot(Quaternion a, Quaternion b) { return a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w; }
    Vector3 eulerAngles() const;
    Quaternion inverse() const { return {-x, -y, -z, w}; }
    // Defined here so that the transforms' chains inline them (the same arithmetic in any case).
    Quaternion operator*(Quaternion q) const {
        return {w * q.x + x * q.w + y * q.z - z * q.y,
                w * q.y - x * q.z + y * q.w + z * q.x,
                w * q.z + x * q.y - y * q.x + z * q.w,
                w * q.w - x * q.x - y * q.y - z * q.z};
    }
    Vector3 operator*(Vector3 v) const {
        Vector3 u{x, y, z};
        Vector3 t = Vector3::Cross(u, v) * 2.f;
        return v + t * w + Vector3::Cross(u, t);
    }
    bool operator==(const Quaternion&) const = default;
};

struct Color {
    float r = 1, g = 1, b = 1, a = 1;
    constexpr Color() = default;
    constexpr Color(float r_, float g_, float b_, float a_ = 1) : r(r_), g(g_), b(b_), a(a_) {}
    bool operator==(const Color&) const = default;
    static constexpr Color white() { return {1, 1, 1, 1}; }
    static constexpr Color black() { return {0, 0, 0, 1}; }
    static constexpr Color clear() { return {0, 0, 0, 0}; }
    // From 0xRRGGBB.
    static constexpr Color Hex(unsigned rgb, float a = 1) {
        return {((rgb >> 16) & 255) / 255.f, ((rgb >> 8) & 255) / 255.f, (rgb & 255) / 255.f, a};
    }
};

// An axis-aligned rectangle: lower left corner and size.
struct Rect {
    float x = 0, y = 0, width = 0, height = 0;
    bool Contains(Vector2 p) const { return p.x >= x && p.x <= x + width && p.y >= y && p.y <= y + height; }
    Vector2 center() const { return {x + width / 2, y + height / 2}; }
};

struct Ray {
    Vector3 origin;
    Vector3 direction;  // of length 1
    Vector3 GetPoint(float distance) const { return origin + direction * distance; }
};

// A flat surface without edges: the points p with Dot(normal, p) + distance = 0.
struct Plane {
    Vector3 normal{0, 1, 0};  // of length 1
    float distance = 0;       // from the origin, against the normal
    Plane() = default;
    // The plane through `point` facing `inNormal` (normalised here).
    Plane(Vector3 inNormal, Vector3 point);
    // Where `ray` meets the plane: true with `enter` the distance along the ray when it meets it
    // in front of its origin; false when it runs parallel (`enter` 0) or meets it behind
    // (`enter` the negative distance).
    bool Raycast(const Ray& ray, float& enter) const;
};

}  // namespace engine
