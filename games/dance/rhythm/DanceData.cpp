/*
 * Holds the song table and looks titles up by row, turning a row outside it into a logged empty
 * string instead of an out-of-range read.
 */
#include "games/dance/rhythm/DanceData.h"

#include "engine/core/Log.h"

namespace Rhythm {

const std::vector<std::vector<std::string>> DanceData::music_list = {
    {"Hey Now", "160", "2.10"},
    {"Drinks On The Bar", "180", "2.55"},
    {"Beat Your Competition", "190", "2.53"},
};

std::string DanceData::Title(int row) {
    if (row < 0 || row >= int(music_list.size())) {
        engine::Log::Warning("DanceData: no song " + std::to_string(row));
        return "";
    }
    return music_list[size_t(row)][0];
}

}  // namespace Rhythm
