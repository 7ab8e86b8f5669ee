/*
 * Counts load attempts until the fourth stops the delayed calls, and makes two methods callable by
 * name.
 */
#include "ads/AdsVideo.h"

AdsVideo::AdsVideo() {
    Bind("OnClickBox", &AdsVideo::OnClickBox);
    Bind("LoadDelay", &AdsVideo::LoadDelay);
}

void AdsVideo::LoadDelay() {
    ++LoadNumber;
    if (LoadNumber >= 4) CancelInvoke();
}

void AdsVideo::Publish(engine::Fields& f) const {
    f.Add("LoadNumber", LoadNumber);
    f.Add("waiting", IsInvoking());
}
