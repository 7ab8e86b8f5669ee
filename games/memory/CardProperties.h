#pragma once
// What the memory game knows about one card: its picture's pair index and
// whether it is turned in this move or already found.
#include "engine/core/Object.h"

class CardProperties : public engine::Component {
    ENGINE_TYPE(CardProperties)
public:
    // state
    int pair = 0;           // picture index within the deck; both cards of a pair share it
    bool solved = false;    // the pair has been found
    bool selected = false;  // one of the turned cards of the current move

    int Pair() const { return pair; }
    void SetPair(int value) { pair = value; }
    bool Solved() const { return solved; }
    void SetSolved(bool value) { solved = value; }
    bool Selected() const { return selected; }
    void SetSelected(bool value) { selected = value; }

    void Publish(engine::Fields& f) const override;
};
