/*
 * Lays a smooth curve through points and sums the straight steps between its samples into a length
 * table, which turns a distance back into a position by binary search. Build has to run before the
 * queries mean anything, and a second Build replaces the first curve.
 */
#include "engine/tween/PathCurve.h"

#include <algorithm>

namespace engine {

void PathCurve::Build(const std::vector<Vector3>& points) {
    _points.assign(points.begin(), points.end());
    _cumulative.clear();
    // The table stays empty here, which is what the queries test for a curve without length.
    if (_points.size() < 2) return;
    int segments = int(_points.size()) - 1;
    _cumulative.reserve(size_t(segments * kSamplesPerSegment + 1));
    _cumulative.push_back(0);
    Vector3 last = _points[0];
    for (int s = 0; s < segments; ++s)
        for (int k = 1; k <= kSamplesPerSegment; ++k) {
            Vector3 p = OnSegment(s, float(k) / kSamplesPerSegment);
            _cumulative.push_back(_cumulative.back() + Vector3::Distance(last, p));
            last = p;
        }
}

float PathCurve::DistanceOf(int index) const {
    if (_cumulative.empty()) return 0;
    index = std::clamp(index, 0, int(_points.size()) - 1);
    // Point i sits at entry i * 8, as segments share their end samples: point 2 is entry 16.
    return _cumulative[size_t(index * kSamplesPerSegment)];
}

Vector3 PathCurve::OnSegment(int segment, float t) const {
    int n = int(_points.size());
    Vector3 p1 = _points[size_t(segment)], p2 = _points[size_t(segment + 1)];
    Vector3 p0 = segment > 0 ? _points[size_t(segment - 1)] : p1 + (p1 - p2);
    Vector3 p3 = segment + 2 < n ? _points[size_t(segment + 2)] : p2 + (p2 - p1);
    float t2 = t * t, t3 = t2 * t;
    return (p1 * 2.f + (p2 - p0) * t + (p0 * 2.f - p1 * 5.f + p2 * 4.f - p3) * t2 + (p1 * 3.f - p0 - p2 * 3.f + p3) * t3) *
           0.5f;
}

Vector3 PathCurve::At(float distance) const {
    if (_points.empty()) return {};
    if (_cumulative.empty()) return _points[0];
    if (distance <= 0) return _points.front();
    if (distance >= length()) return _points.back();
    // The sample piece that holds the distance, then the curve between its two samples.
    size_t hi = size_t(std::upper_bound(_cumulative.begin(), _cumulative.end(), distance) - _cumulative.begin());
    size_t lo = hi - 1;
    float piece = _cumulative[hi] - _cumulative[lo];
    float within = piece > 1e-7f ? (distance - _cumulative[lo]) / piece : 0.f;
    float sample = float(lo) + within;
    // For sample 19.5, lo is 19, the segment is 2 and t is (19.5 - 16) / 8 = 0.4375.
    int segment = std::min(int(lo) / kSamplesPerSegment, int(_points.size()) - 2);
    return OnSegment(segment, (sample - float(segment * kSamplesPerSegment)) / kSamplesPerSegment);
}

}  // namespace engine
