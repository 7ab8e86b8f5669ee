/*
 * Holds the picture names, promotion rows and icon names as fixed tables, each list built on its
 * first call and returned by reference.
 */
#include "games/jigsaw/PuzzleContent.h"

namespace PuzzleContent {

const char* const DefaultLink = "market://details?id=com.chatty.pets";

const std::vector<std::string>& Pictures() {
    static const std::vector<std::string> names = {"Panda", "Kitten", "Puppy", "Bunny", "Duck"};
    return names;
}

const std::vector<UIPuzzleGame::Promotion>& Promotions() {
    // The number in a row is a position in Icons(): "Pet Pals" has 1, which is "PuzzleAppIcon1".
    // Reordering the icons means renumbering the rows.
    static const std::vector<UIPuzzleGame::Promotion> rows = {
        {{"Panda"}, "market://details?id=com.chatty.pandaparty", 0, "Panda Party"},
        {{"Kitten", "Puppy", "Bunny"}, "market://details?id=com.chatty.petpals", 1, "Pet Pals"},
        {{"Duck"}, "market://details?id=com.chatty.duckpond", 2, "Duck Pond"},
    };
    return rows;
}

const std::vector<std::string>& Icons() {
    static const std::vector<std::string> names = {"PuzzleAppIcon0", "PuzzleAppIcon1", "PuzzleAppIcon2"};
    return names;
}

}  // namespace PuzzleContent
