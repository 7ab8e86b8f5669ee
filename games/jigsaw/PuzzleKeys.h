#pragma once
// The jigsaw's own stored keys (the volumes are shared: PrefKeys).
namespace PuzzleKeys {
inline constexpr const char* PuzzleTextureName = "PuzzleTextureName";  // text, the chosen picture
inline constexpr const char* DefaultTexture = "Panda";                 // its default
inline constexpr const char* PuzzleMenuGuide = "PuzzleMenuGuide";      // int flag, 0: the guide not shown yet
inline constexpr const char* TextureFolder = "PuzzleTexture/";          // the pictures' resource folder
}  // namespace PuzzleKeys
