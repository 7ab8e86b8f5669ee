/*
 * Holds the run's score beside the stored best. Awake publishes the shared instance and loads the
 * best, and a runtime reset clears that instance again.
 */
#include "games/jump/ScoreManager.h"

#include "engine/core/Runtime.h"
#include "engine/data/PlayerPrefs.h"

using namespace engine;

namespace GameJump {

namespace {
const bool registered = (Runtime::OnReset([] { ScoreManager::Instance.reset(); }), true);
}

Weak<ScoreManager> ScoreManager::Instance;

void ScoreManager::Awake() {
    (void)registered;
    Instance = this;
    Reset();
}

void ScoreManager::Reset() {
    Score = 0;
    HasNewHighScore = false;
    HighScore = PlayerPrefs::GetInt(HighScoreKey, 0);
}

void ScoreManager::AddScore(int n) {
    Score += n;
    // Equalling the best is not a new one: with 10 stored, reaching 10 changes nothing and 11 is
    // saved.
    if (Score > HighScore) {
        HighScore = Score;
        HasNewHighScore = true;
        PlayerPrefs::SetInt(HighScoreKey, HighScore);
    }
}

void ScoreManager::Publish(Fields& f) const {
    f.Add("Score", Score);
    f.Add("HighScore", HighScore);
    f.Add("HasNewHighScore", HasNewHighScore);
}

}  // namespace GameJump
