#pragma once
// The rampage town's layers by name. Blasts reach layers 16 to 19, so the
// things they hurt (props, cars, people, light destructibles) are named there.
#include <string>

namespace DestroySpace::Layers {

inline constexpr const char* Props = "Props";
inline constexpr const char* Vehicles = "Vehicles";
inline constexpr const char* Buildings = "Buildings";
inline constexpr const char* Destructibles = "Destructibles";
inline constexpr const char* Human = "Human";
inline constexpr const char* Enemies = "Enemies";
inline constexpr int BlastMask = 0xF << 16;  // layers 16 to 19

// Names every layer of the town (the same indexes every time) and returns nothing.
void Define();
// The index of a town layer (defining the layers first).
int Of(const std::string& name);
// The name of an object's layer.
std::string NameOf(int layer);

}  // namespace DestroySpace::Layers
