/*
 * Reports the card's pair index and its two flags by name.
 */
#include "games/memory/CardProperties.h"

void CardProperties::Publish(engine::Fields& f) const {
    f.Add("pair", pair);
    f.Add("solved", solved);
    f.Add("selected", selected);
}
