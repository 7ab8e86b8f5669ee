#pragma once
// A Catmull-Rom curve through points, measured by length: 8 samples per
// segment give its length table, and a point at a distance along it is found
// on the true curve between the two samples around that distance. Each end's
// missing neighbour is the mirror of the next point, so the curve leaves the
// first point towards the second. Used by path tweens.
#include <vector>

#include "engine/core/Math.h"

namespace engine {

class PathCurve {
public:
    static constexpr int kSamplesPerSegment = 8;

    // Builds the curve through `points` (kept; fewer than 2 points make a curve of length 0).
    void Build(const std::vector<Vector3>& points);
    float length() const { return _cumulative.empty() ? 0.f : _cumulative.back(); }
    int pointCount() const { return int(_points.size()); }
    // Distance along the curve at which point `index` lies.
    float DistanceOf(int index) const;
    // The point at `distance` along the curve (clamped to its ends).
    Vector3 At(float distance) const;
    // The point at the fraction `f` (0 to 1) of the length.
    Vector3 AtFraction(float f) const { return At(f * length()); }

private:
    // The curve on segment `segment` (from point segment to segment + 1) at `t` (0 to 1).
    Vector3 OnSegment(int segment, float t) const;

    std::vector<Vector3> _points;
    std::vector<float> _cumulative;  // length up to each sample; segments x 8 + 1 entries
};

}  // namespace engine
