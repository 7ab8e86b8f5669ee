#pragma once
// What the game itself writes into its data folder, as name patterns for
// engine::DataFiles::RemoveOwnFiles (a fresh start with --fresh-data): the catalogue
// with its icons, the photos and the photo handed to sharing. The preference store is
// the engine's and is always included there.
#include <string>
#include <vector>

namespace GameData {

// The patterns of the game's own files in `folder` (the icons are read from its stored catalogue).
std::vector<std::string> OwnFiles(const std::string& folder);

}  // namespace GameData
