/*
 * Maps integers from outside to anchor names and show results by table lookup, checking the range
 * before each index.
 */
#include "ads/AdTypes.h"

const char* BannerAnchorName(int anchor) {
    static const char* names[] = {"UpperLeft",    "UpperCenter", "UpperRight", "MiddleLeft", "MiddleCenter",
                                  "MiddleRight",  "LowerLeft",   "LowerCenter", "LowerRight"};
    return anchor >= 0 && anchor < 9 ? names[anchor] : "Unknown";
}

namespace AdResultExtensions {
ShowResult ToShowResult(int result) {
    // Indexed by AdResult, whose numbering differs from ShowResult: 1 is Failed there but Skipped
    // here, so a cast would be wrong.
    static const ShowResult table[] = {ShowResult::Finished, ShowResult::Failed, ShowResult::Skipped,
                                       ShowResult::Failed};
    return result >= 0 && result < 4 ? table[result] : ShowResult::Failed;
}
ShowResult ToShowResult(AdResult result) { return ToShowResult(int(result)); }
}  // namespace AdResultExtensions
