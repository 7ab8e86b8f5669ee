#pragma once
// The jump game's score and best score; the best is stored as soon as it is passed.
#include "engine/core/Object.h"

namespace GameJump {

class ScoreManager : public engine::Component {
    ENGINE_TYPE(ScoreManager)
public:
    // state
    int Score = 0;
    int HighScore = 0;                 // stored "HIGHSCORE"
    bool HasNewHighScore = false;      // this run passed the stored best

    static engine::Weak<ScoreManager> Instance;
    static constexpr const char* HighScoreKey = "HIGHSCORE";

    void Awake() override;
    void Publish(engine::Fields& f) const override;
    // Score 0; the best as stored.
    void Reset();
    void AddScore(int n);
};

}  // namespace GameJump
