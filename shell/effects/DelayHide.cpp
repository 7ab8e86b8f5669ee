#include "shell/effects/DelayHide.h"

DelayHide::DelayHide() { Bind("Hide", &DelayHide::Hide); }

void DelayHide::OnEnable() {
    // Delayed calls go on while the object is off, so a hide set earlier may still be pending.
    if (!IsInvoking("Hide")) Invoke("Hide", DelayTime);
}

void DelayHide::Hide() { gameObject().SetActive(false); }

void DelayHide::Publish(engine::Fields& f) const { f.Add("pending", IsInvoking("Hide")); }
