#pragma once
// The rhythm game's song table: title, beats a minute and length ("minutes.seconds")
// of each song, in the order of the song clips.
#include <string>
#include <vector>

namespace Rhythm {

struct DanceData {
    // Rows of {title, bpm, length}; only the title is read by the game.
    static const std::vector<std::vector<std::string>> music_list;
    // The title of song `row`; "" (and a warning) for a row the table lacks.
    static std::string Title(int row);
};

}  // namespace Rhythm
