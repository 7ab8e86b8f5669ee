#pragma once
// A mini-game's coins go to the app's balance once: each Credit() adds only what
// the game earned since the last one, so a game over, a continue and a second
// game over credit every coin exactly once.
class CoinCredit {
public:
    // Adds `earned` minus what is already credited to the balance; returns the amount added.
    int Credit(int earned);
    // A new game: nothing of it is credited yet.
    void Reset() { _credited = 0; }
    int credited() const { return _credited; }

private:
    int _credited = 0;  // coins of this game already in the balance
};
