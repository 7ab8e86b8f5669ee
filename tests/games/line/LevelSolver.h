#pragma once
// Finds lines that join every pair of a level without crossing, by search:
// pairs one after the other, each line tried from its first dot towards its
// partner, and a placement kept only while every pair left can still be joined.
#include <algorithm>
#include <cstdlib>
#include <deque>
#include <vector>

#include "games/line/Level.h"

namespace testing {

class LevelSolver {
public:
    using Path = std::vector<int>;  // cell indexes from the first dot to the second

    LevelSolver(int rows, int columns, const Level& level) : _rows(rows), _columns(columns), _owner(size_t(rows * columns), -1) {
        for (const auto& pair : level.dotsPairs) _pairs.push_back({pair.firstDot.index, pair.secondDot.index});
        for (int p = 0; p < int(_pairs.size()); ++p) _owner[size_t(_pairs[size_t(p)].a)] = _owner[size_t(_pairs[size_t(p)].b)] = p;
    }

    // One line per pair (in pair order), or nothing when the level cannot be solved.
    std::vector<Path> Solve() {
        _paths.assign(_pairs.size(), {});
        std::vector<int> order(_pairs.size());
        for (size_t i = 0; i < order.size(); ++i) order[i] = int(i);
        std::sort(order.begin(), order.end(), [&](int x, int y) { return Distance(x) < Distance(y); });
        _order = order;
        _nodes = 0;
        if (!Place(0)) return {};
        return _paths;
    }

private:
    struct Pair {
        int a, b;
    };
    int Distance(int p) const {
        const Pair& q = _pairs[size_t(p)];
        return std::abs(q.a / _columns - q.b / _columns) + std::abs(q.a % _columns - q.b % _columns);
    }
    std::vector<int> Neighbours(int cell) const {
        const int i = cell / _columns, j = cell % _columns;
        std::vector<int> out;
        if (j + 1 < _columns) out.push_back(cell + 1);
        if (j > 0) out.push_back(cell - 1);
        if (i > 0) out.push_back(cell - _columns);
        if (i + 1 < _rows) out.push_back(cell + _columns);
        return out;
    }
    // Whether pair p can still be joined through free cells, from `from` (its first dot unless given).
    bool Reachable(int p, int from = -1) const {
        const Pair& q = _pairs[size_t(p)];
        if (from < 0) from = q.a;
        std::vector<bool> seen(_owner.size(), false);
        std::deque<int> queue{from};
        seen[size_t(from)] = true;
        while (!queue.empty()) {
            const int c = queue.front();
            queue.pop_front();
            if (c == q.b) return true;
            for (int n : Neighbours(c))
                if (!seen[size_t(n)] && (_owner[size_t(n)] == -1 || (n == q.b))) {
                    seen[size_t(n)] = true;
                    queue.push_back(n);
                }
        }
        return false;
    }
    bool Place(size_t k) {
        if (k == _order.size()) return true;
        if (++_nodes > kNodeLimit) return false;
        for (size_t r = k; r < _order.size(); ++r)
            if (!Reachable(_order[r])) return false;
        const int p = _order[k];
        Path path{_pairs[size_t(p)].a};
        return Extend(k, p, path);
    }
    bool Extend(size_t k, int p, Path& path) {
        const int target = _pairs[size_t(p)].b;
        std::vector<int> next = Neighbours(path.back());
        std::sort(next.begin(), next.end(), [&](int x, int y) { return Manhattan(x, target) < Manhattan(y, target); });
        for (int n : next) {
            if (n == target) {
                path.push_back(n);
                _paths[size_t(p)] = path;
                if (Place(k + 1)) return true;
                path.pop_back();
                continue;
            }
            if (_owner[size_t(n)] != -1) continue;
            _owner[size_t(n)] = p;
            path.push_back(n);
            if (Reachable(p, n) && Extend(k, p, path)) return true;
            path.pop_back();
            _owner[size_t(n)] = -1;
        }
        return false;
    }
    int Manhattan(int x, int y) const {
        return std::abs(x / _columns - y / _columns) + std::abs(x % _columns - y % _columns);
    }
    int _rows, _columns;
    std::vector<Pair> _pairs;
    std::vector<int> _owner;  // the pair whose dot or line holds each cell; -1: free
    std::vector<Path> _paths;
    std::vector<int> _order;
    long _nodes = 0;
    static constexpr long kNodeLimit = 2000000;  // a level that needs more is not one a child solves quickly
};

}  // namespace testing
