#pragma once
// The zigzag runner's object templates: road tiles with their crash edges,
// gems, trees and bushes, and the effects of a gem picked up and of a crash.
#include <string>

namespace ZigzagTemplates {

inline constexpr const char* RoadStraight = "Zigzag/RoadStraight";
inline constexpr const char* RoadTurn = "Zigzag/RoadTurn";
inline constexpr const char* Gem = "Zigzag/Gem";
inline constexpr const char* BigGem = "Zigzag/BigGem";
inline constexpr const char* Crown = "Zigzag/Crown";
inline constexpr const char* Tree = "Zigzag/Tree";
inline constexpr const char* Bush = "Zigzag/Bush";
inline constexpr const char* Sparkle = "Zigzag/Sparkle";
inline constexpr const char* Crash = "Zigzag/Crash";

// Registers every template (again: the same ones).
void Register();

}  // namespace ZigzagTemplates
