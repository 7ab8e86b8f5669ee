#pragma once
// The kinds of ad, their outcomes and the callbacks that carry them.
#include <functional>

enum class AdType { Banner = 0, Interstitial = 1, Rewarded = 2, Video = 3 };
// The outcome in a provider's terms.
enum class AdResult { Success = 0, Failed = 1, Skipped = 2, Cancelled = 3 };
// What callers receive.
enum class ShowResult { Finished = 0, Skipped = 1, Failed = 2 };

// Banner positions in reading order.
enum class BannerAnchor {
    UpperLeft = 0, UpperCenter, UpperRight, MiddleLeft, MiddleCenter, MiddleRight, LowerLeft, LowerCenter, LowerRight
};
// "UpperLeft" ... "LowerRight"; "Unknown" outside 0 to 8.
const char* BannerAnchorName(int anchor);

using AdShowCallback = std::function<void(ShowResult)>;
using AdShowCallbackSimple = std::function<void()>;

namespace AdResultExtensions {
// Success: Finished, Failed: Failed, Skipped: Skipped, Cancelled: Failed; any other value: Failed.
ShowResult ToShowResult(AdResult result);
ShowResult ToShowResult(int result);
}  // namespace AdResultExtensions
