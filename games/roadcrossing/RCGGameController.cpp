/*
 * Runs one game from a paused start to a single end screen. Start builds the weighted lists, picks
 * the character, lays the first lanes and pauses; Update then reads input, adds lanes and moves
 * the camera and death line. Other objects act on it by message, through the names bound in the
 * constructor. Deaths, victory and powerups run as routines that span frames and share the fields
 * here, so state may change while they wait. The character and the respawn object take turns as
 * the one that moves and is followed.
 */
#include "games/roadcrossing/RCGGameController.h"

#include "ads/MobileAdsManager.h"
#include "engine/audio/Audio.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Scene.h"
#include "engine/core/Templates.h"
#include "engine/core/Time.h"
#include "engine/data/PlayerPrefs.h"
#include "engine/input/Input.h"
#include "games/roadcrossing/RCGPlayer.h"
#include "shell/PlayerPrefsKey.h"

using namespace engine;

namespace RoadCrossing {

namespace {
// Looks at the object's own flag, not its parents'; null counts as hidden.
bool Shown(const GameObject* g) { return g && g->activeSelf(); }

// The label named `child` anywhere below the panel.
void SetText(GameObject* panel, const char* child, const std::string& text) {
    // The true also reaches inactive labels, since EndRun fills a panel before SetScreen shows it.
    // Each label with the name gets the text.
    if (!panel) return;
    for (ui::Label* l : panel->GetComponentsInChildren<ui::Label>(true))
        if (l->gameObject().name == child) l->text = text;
}
}  // namespace

// These strings are what SendMessage looks for. Powerups send their start and end functions to
// this very object, so renaming one here breaks content that uses it.
RCGGameController::RCGGameController() {
    Bind("Pause", &RCGGameController::Pause);
    Bind("Unpause", &RCGGameController::Unpause);
    Bind("MovePlayer", &RCGGameController::MovePlayer);
    Bind("ChangeScore", &RCGGameController::ChangeScore);
    Bind("SetScoreMultiplier", &RCGGameController::SetScoreMultiplier);
    Bind("LevelUp", &RCGGameController::LevelUp);
    Bind("ChangeLives", &RCGGameController::ChangeLives);
    Bind("SpawnPlayer", &RCGGameController::SpawnPlayer);
    Bind("GameOver", &RCGGameController::GameOver);
    Bind("GameOverSet", &RCGGameController::GameOverSet);
    Bind("Victory", &RCGGameController::Victory);
    Bind("Restart", &RCGGameController::Restart);
    Bind("MainMenu", &RCGGameController::MainMenu);
    Bind("SetPlayer", &RCGGameController::SetPlayer);
    Bind("SetGameSpeed", &RCGGameController::SetGameSpeed);
    Bind("SetPlayerSpeed", &RCGGameController::SetPlayerSpeed);
    Bind("ResetDeathLine", &RCGGameController::ResetDeathLine);
    Bind("ActivatePowerup", &RCGGameController::ActivatePowerup);
}

// Each scene keeps its own best score, and renaming a scene starts a new one.
std::string RCGGameController::HighScoreKey() { return SceneManager::ActiveSceneName() + "_HighScore"; }

// ---------------------------------------------------------------- the start

void RCGGameController::Start() {
    _panels.Add(Screen::Paused, pauseCanvas);
    _panels.Add(Screen::Playing, gameCanvas);
    _panels.Add(Screen::GameOver, gameOverCanvas);
    _panels.Add(Screen::Victory, victoryCanvas);

    // A change of 0 only writes the starting values to the labels, as long as lives and
    // levelUpEveryCoins are above 0.
    ChangeScore(0);
    ChangeLives(0);
    if (gameOverCanvas) gameOverCanvas->SetActive(false);
    if (victoryCanvas) victoryCanvas->SetActive(false);
    highScore = PlayerPrefs::GetInt(HighScoreKey(), 0);

    // Weights become repeats: chances 3 and 1 give four entries, so an even draw picks the first
    // lane three times in four. A chance of 0 leaves the lane out.
    for (const Types::Lane& lane : lanes)
        for (int i = 0; i < lane.laneChance; ++i) lanesList.push_back(lane);
    for (const Types::ObjectDrop& drop : objectDrops)
        for (int i = 0; i < drop.dropChance; ++i) objectDropList.push_back(drop.droppedObject);

    // Other games write "CurrentPlayer" in their own ranges: one that names no character here
    // shows the scene's own choice, and the stored value is left as it is.
    const int count = int(playerObjects.size());
    // With nothing stored, the default is the scene's own currentPlayer, which may itself be out
    // of range, hence the second check in the fallback.
    const int stored = PlayerPrefs::GetInt(PrefKeys::CurrentPlayer, currentPlayer);
    if (stored >= 0 && stored < count) {
        currentPlayer = stored;
    } else {
        const int fallback = currentPlayer >= 0 && currentPlayer < count ? currentPlayer : 0;
        Log::Warning("RCGGameController: no character " + std::to_string(stored) + ", showing " +
                     std::to_string(fallback));
        currentPlayer = fallback;
    }
    SetPlayer(currentPlayer);
    if (!cameraObject) cameraObject = GameObject::FindWithTag("MainCamera");

    if (!lanesList.empty())
        for (int i = 0; i < precreateLanes; ++i)
            if (MayCreateLane()) CreateLane();

    // From here on duration is the time left and 0 means not running, so the configured length
    // moves to durationMax first. Running this twice would lose it.
    for (Types::Powerup& p : powerups) {
        p.durationMax = p.duration;
        p.duration = 0;
        if (p.icon) p.icon->SetActive(false);
    }
    if (swipeControls && moveButtonsObject) moveButtonsObject->SetActive(false);
    // The target starts at the line's own place, so the line does not jump or drift before the
    // game runs.
    if (deathLineObject) deathLineTargetPosX = deathLineObject->transform().position().x;

    // The run begins with the time scale at 0, and Unpause starts it.
    Pause();

    const bool hasVictory = !victoryLane.empty();
    // In this setup MayCreateLane refuses every lane, so the road stays empty.
    if (hasVictory && lanesToVictory <= 0)
        Log::Warning("If you want the victory lane to appear you must set the number of lanes to victory higher than 0");
    if (!hasVictory && lanesToVictory >= 1)
        Log::Warning("You must assign a victory lane which will appear after you passed the number of lanes to victory");
    if (hasVictory && lanesToVictory >= 1 && !victoryCanvas)
        Log::Warning("You must set a victory canvas from the scene that will appear when you win the game ( similar to "
                     "how the game over canvas is set )");
}

// ---------------------------------------------------------------- every frame

void RCGGameController::Update() {
    // After the end the same two buttons change meaning: confirm restarts and pause leaves for the
    // menu. Swipes are no longer read.
    if (isGameOver) {
        if (Input::GetButtonDown(confirmButton)) Restart();
        else if (Input::GetButtonDown(pauseButton)) MainMenu();
    } else {
        if (Input::GetButtonDown(pauseButton)) {
            if (isPaused) Unpause();
            else Pause();
        }
        if (swipeControls) ReadSwipes();
    }

    // At most one lane is added per frame. With precreateLanes 20 and the next lane at x 25,
    // nothing happens until the camera passes x 5.
    if (!lanesList.empty() && cameraObject &&
        nextLanePosition - cameraObject->transform().position().x < float(precreateLanes) && MayCreateLane())
        CreateLane();

    // The camera goes first because the death line's target is raised to the camera's new x.
    FollowWithCamera();
    MoveDeathLine();
}

void RCGGameController::ReadSwipes() {
    // Counts game time, so the swipe's allowance stands still during a pause.
    if (swipeTimeoutCount > 0) swipeTimeoutCount -= Time::deltaTime();
    for (int i = 0; i < Input::touchCount(); ++i) {
        const Touch touch = Input::GetTouch(i);
        const Vector3 at{touch.position.x, touch.position.y, 0};
        switch (touch.phase) {
            case TouchPhase::Began:
                swipeStart = swipeEnd = at;
                swipeTimeoutCount = swipeTimeout;
                break;
            case TouchPhase::Moved: swipeEnd = at; break;
            case TouchPhase::Ended: {
                // Too slow a swipe is dropped without a move.
                if (swipeTimeoutCount <= 0) break;
                swipeEnd = at;
                // Start minus end: positive dx means the finger went left, positive dy that it
                // went down. Both axes must pass the distance, so the four moves are diagonals:
                // from (100, 100) to (60, 140) gives dx 40 and dy -40, which is "left". A straight
                // swipe does nothing.
                const float dx = swipeStart.x - swipeEnd.x, dy = swipeStart.y - swipeEnd.y, d = swipeDistance;
                if (dx > d && dy < -d) MovePlayer("left");
                else if (dx < -d && dy > d) MovePlayer("right");
                else if (dx < -d && dy < -d) MovePlayer("forward");
                else if (dx > d && dy > d) MovePlayer("backward");
                break;
            }
            default: break;
        }
    }
}

void RCGGameController::FollowWithCamera() {
    // While the character is hidden the camera follows the respawn object, and with neither shown
    // it holds still.
    GameObject* followed = ShownPlayer();
    if (!followed && Shown(respawnObject)) followed = respawnObject;
    if (!cameraObject || !followed) return;
    Transform& cam = cameraObject->transform();
    const Vector3 to = followed->transform().position();
    // Closes a share of the gap each frame, 6% at 0.02 s, so the camera trails smoothly. The clamp
    // stops it passing its goal in a long frame.
    const float k = Mathf::Clamp(3 * Time::deltaTime(), 0, 1);
    Vector3 p = cam.position();
    p.x += (to.x - p.x) * k;
    p.z += (to.z - p.z) * k;
    // Height is pinned to 0, so jumps and falls do not move the rig.
    p.y = 0;
    cam.SetPosition(p);
}

void RCGGameController::MoveDeathLine() {
    if (!deathLineObject) return;
    // The camera can only push the target forward, never back. The target also advances by itself
    // below, so standing still lets the line catch up.
    if (cameraObject && cameraObject->transform().position().x > deathLineTargetPosX)
        deathLineTargetPosX = cameraObject->transform().position().x;
    if (!isGameOver) deathLineTargetPosX += deathLineSpeed * Time::deltaTime();
    Transform& line = deathLineObject->transform();
    Vector3 p = line.position();
    // The line trails its target, closing about half the gap per second. A jump of the target
    // therefore shows as a quicker approach, not a leap.
    p.x += (deathLineTargetPosX - p.x) * Mathf::Clamp(0.5f * Time::deltaTime(), 0, 1);
    line.SetPosition(p);
}

// ---------------------------------------------------------------- lanes

bool RCGGameController::MayCreateLane() const {
    // Without a victory lane the road is endless. With one and lanesToVictory 10, counts 0 to 10
    // pass: ten ordinary lanes, then the victory lane as the eleventh.
    return victoryLane.empty() || (lanesToVictory >= 1 && lanesCreated <= lanesToVictory);
}

void RCGGameController::CreateLane() {
    // The position is not advanced here, as MayCreateLane refuses further lanes once this one is
    // counted.
    if (!victoryLane.empty() && lanesToVictory >= 1 && lanesCreated >= lanesToVictory) {
        Templates::Instantiate(victoryLane, {nextLanePosition, 0, 0}, Quaternion::identity());
    } else if (!lanesList.empty()) {
        const Types::Lane& lane = lanesList[size_t(Random::Range(0, int(lanesList.size())))];
        GameObject* placed = Templates::Instantiate(lane.laneObject, {nextLanePosition, 0, 0}, Quaternion::identity());
        if (Random::value() < lane.itemChance && !objectDropList.empty()) {
            int index;
            if (dropInSequence) {
                // currentDrop starts at -1, so the first item is index 0. After the last item the
                // order starts over.
                currentDrop = currentDrop + 1 < int(objectDropList.size()) ? currentDrop + 1 : 0;
                index = currentDrop;
            } else {
                index = Random::Range(0, int(objectDropList.size()));
            }
            // Items sit on the placed lane; if no lane object was made, the planned position
            // serves instead.
            Vector3 at = placed ? placed->transform().position() : Vector3(nextLanePosition, 0, 0);
            at.z += float(Random::Range(-objectDropOffset, objectDropOffset));
            Templates::Instantiate(objectDropList[size_t(index)], at, Quaternion::identity());
        }
        // Advances only after the item is placed, because the item may need this lane's x.
        nextLanePosition += lane.laneWidth;
    }
    lanesCreated += 1;
}

// ---------------------------------------------------------------- panels and pace

void RCGGameController::SetScreen(Screen screen) {
    // Single point where panel, flags and time scale change together. The end screens leave the
    // time scale alone, so the world keeps moving behind them.
    _panels.Show(screen);
    switch (screen) {
        case Screen::Paused:
            isPaused = true;
            Time::SetTimeScale(0);
            break;
        case Screen::Playing:
            isPaused = false;
            Time::SetTimeScale(gameSpeed);
            break;
        case Screen::GameOver:
        case Screen::Victory:
            isGameOver = true;
            break;
    }
}

void RCGGameController::Pause() { SetScreen(Screen::Paused); }
void RCGGameController::Unpause() { SetScreen(Screen::Playing); }

// Applies at once and is also kept, so a later Unpause returns to this speed. The pitch flips
// between 1 and 0.5 on each call whatever the value, so calls are meant to come in pairs, one to
// change and one to restore.
void RCGGameController::SetGameSpeed(float setValue) {
    gameSpeed = setValue;
    Time::SetTimeScale(setValue);
    if (AudioSource* own = GetComponent<AudioSource>()) own->pitch = own->pitch == 1 ? 0.5f : 1.f;
}

void RCGGameController::Restart() { SceneManager::LoadScene(SceneManager::ActiveSceneName()); }
void RCGGameController::MainMenu() { SceneManager::LoadScene(mainMenuLevelName); }

void RCGGameController::Play(const Clip& clip) const { PlayOnTagged(soundSourceTag, clip); }

// ---------------------------------------------------------------- the character

GameObject* RCGGameController::ShownPlayer() const {
    if (currentPlayer < 0 || currentPlayer >= int(playerObjects.size())) return nullptr;
    GameObject* p = playerObjects[size_t(currentPlayer)];
    return Shown(p) ? p : nullptr;
}

GameObject* RCGGameController::MovingObject() const {
    if (GameObject* p = ShownPlayer()) return p;
    return Shown(respawnObject) ? respawnObject : nullptr;
}

void RCGGameController::MovePlayer(const std::string& moveDirection) {
    // With neither the character nor the respawn object shown, the move is dropped.
    if (GameObject* g = MovingObject()) g->SendMessage("Move", moveDirection);
}

void RCGGameController::SetPlayerSpeed(float setValue) {
    if (GameObject* g = MovingObject()) g->SendMessage("SetPlayerSpeed", setValue);
}

void RCGGameController::SetPlayer(int playerNumber) {
    if (playerNumber < 0 || playerNumber >= int(playerObjects.size())) {
        Log::Warning("RCGGameController: no character " + std::to_string(playerNumber));
        return;
    }
    // Hides the respawn object and all other characters, so one object at most can be moved. The
    // choice is not written to the stored preference.
    currentPlayer = playerNumber;
    if (respawnObject) respawnObject->SetActive(false);
    for (int i = 0; i < int(playerObjects.size()); ++i)
        if (GameObject* p = playerObjects[size_t(i)]) p->SetActive(i == playerNumber);
}

void RCGGameController::ChangeScore(float changeValue) {
    // Fractions are cut off: 2.9 counts as 2.
    const int change = int(changeValue);
    score += change * scoreMultiplier;
    if (scoreText) scoreText->text = std::to_string(score);
    // Level-ups count the raw change, not the multiplied one: 5 at multiplier 2 adds 10 to the
    // score but 5 here.
    increaseCount += change;
    if (increaseCount >= levelUpEveryCoins) {
        // The rest carries over: 4 plus 3 with a threshold of 5 levels up once and keeps 2. One
        // call gives at most one level-up.
        increaseCount -= levelUpEveryCoins;
        LevelUp();
    }
}

void RCGGameController::SetScoreMultiplier(float setValue) { scoreMultiplier = int(setValue); }

void RCGGameController::LevelUp() {
    const float s = deathLineSpeed + deathLineSpeedIncrease;
    // A step that would reach or pass the maximum is refused, not cut to fit: with step 0.2 and
    // maximum 1.5, 1.2 goes to 1.4 and stays there. The sound plays either way.
    if (s < deathLineSpeedMax) deathLineSpeed = s;
    Play(soundLevelUp);
}

void RCGGameController::ChangeLives(float changeValue) {
    const int change = int(changeValue);
    lives += change;
    if (livesText) livesText->text = std::to_string(lives);
    // Checked before the ad, so the last life ends the run without offering one.
    if (lives <= 0) {
        GameOver(0.5f);
        return;
    }
    // With lives left, a loss still needs a finished rewarded ad to play on; if none is ready, the
    // run ends.
    if (!playerObjects.empty() && change < 0) {
        MobileAdsManager* ads = MobileAdsManager::Instance.get();
        if (ads && ads->IsRewardedAdReady()) {
            // The ad may report back after the scene and this controller are gone, so the callback
            // holds a weak reference and then does nothing.
            Weak<RCGGameController> self(this);
            ads->ShowRewardedAd(AdShowCallback([self](ShowResult result) {
                if (RCGGameController* c = self.get()) c->HandleShowResult(result);
            }));
        } else {
            GameOver(0.5f);
        }
    }
}

void RCGGameController::HandleShowResult(ShowResult result) {
    // A finished ad brings the character back: without that it would stay hidden for good.
    if (result == ShowResult::Finished) SpawnPlayer();
    else GameOver(0.5f);
}

void RCGGameController::SpawnPlayer() { StartCoroutine(SpawnRoutine()); }

// The respawn object takes the hidden character's place and can be moved during the wait. The
// character then returns where that object has got to, not where it died.
Routine RCGGameController::SpawnRoutine() {
    if (stopPowerupsOnDeath) StopPowerups();
    GameObject* player = currentPlayer >= 0 && currentPlayer < int(playerObjects.size())
                             ? playerObjects[size_t(currentPlayer)] : nullptr;
    if (respawnObject && player) {
        respawnObject->SetActive(true);
        respawnObject->transform().SetPosition(player->transform().position());
        respawnObject->transform().SetRotation(player->transform().rotation());
        respawnObject->SendMessage("Spawn");
    }
    co_await WaitForSeconds(respawnTime);
    // Skipped if something else, such as Victory, has shown the character during the wait.
    if (player && !player->activeSelf()) {
        player->SetActive(true);
        player->SendMessage("Spawn");
        if (respawnObject) {
            player->transform().SetPosition(respawnObject->transform().position());
            player->transform().SetRotation(respawnObject->transform().rotation());
            respawnObject->SetActive(false);
        }
    }
}

// ---------------------------------------------------------------- the end of a run

void RCGGameController::StopPowerups() {
    // Only zeroes the clocks. Each running PowerupRoutine notices on its next frame, leaves its
    // loop and sends its end functions, so effects are still undone.
    for (Types::Powerup& p : powerups) p.duration = 0;
}

void RCGGameController::GameOver(float delay) { StartCoroutine(GameOverRoutine(delay)); }

// Powerups stop at once, but the run counts as going on until the delay has passed; isGameOver is
// set in EndRun.
Routine RCGGameController::GameOverRoutine(float delay) {
    StopPowerups();
    co_await WaitForSeconds(delay);
    EndRun(gameOverCanvas, score, true);
    SetScreen(Screen::GameOver);
    Play(soundGameOver);
}

void RCGGameController::GameOverSet() {
    StopPowerups();
    // Ends without a delay and offers a third more, rounded down: a score of 20 pays 26.
    EndRun(gameOverCanvas, score + score / 3, true);
    SetScreen(Screen::GameOver);
    Play(soundGameOver);
}

void RCGGameController::Victory(float delay) { StartCoroutine(VictoryRoutine(delay)); }

Routine RCGGameController::VictoryRoutine(float delay) {
    StopPowerups();
    GameObject* player = currentPlayer >= 0 && currentPlayer < int(playerObjects.size())
                             ? playerObjects[size_t(currentPlayer)] : nullptr;
    // The character is shown even if it was hidden by a death, and takes over the respawn object's
    // place before it gets the message.
    if (player) {
        player->SetActive(true);
        if (Shown(respawnObject)) {
            player->transform().SetPosition(respawnObject->transform().position());
            player->transform().SetRotation(respawnObject->transform().rotation());
            respawnObject->SetActive(false);
        }
        player->SendMessage("Victory");
    }
    co_await WaitForSeconds(delay);
    EndRun(victoryCanvas, score, false);
    SetScreen(Screen::Victory);
    Play(soundVictory);
}

// The run's coins go to the balance (once, however many ends there are) and the end panel shows.
void RCGGameController::EndRun(GameObject* panel, int paid, bool showCoin) {
    // Set before the panel check, so the run ends even in a scene without that panel.
    isGameOver = true;
    _credit.Credit(paid);
    if (!panel) return;
    SetText(panel, "TextScore", "SCORE " + std::to_string(score));
    // Updated before the label is written, so a new record shows at once. An equal score writes
    // nothing.
    if (score > highScore) {
        highScore = score;
        PlayerPrefs::SetInt(HighScoreKey(), highScore);
    }
    SetText(panel, "TextHighScore", "HIGH SCORE " + std::to_string(highScore));
    if (showCoin) SetText(panel, "TextCoin", "Coin " + std::to_string(score / 3));
}

// ---------------------------------------------------------------- powerups and the death line

void RCGGameController::ActivatePowerup(int powerupIndex) {
    // A bad index is ignored here, and PowerupRoutine relies on that check.
    if (powerupIndex < 0 || powerupIndex >= int(powerups.size())) return;
    Types::Powerup& p = powerups[size_t(powerupIndex)];
    if (p.duration > 0) {
        p.duration = p.durationMax;  // running: only its time is refilled
        return;
    }
    StartCoroutine(PowerupRoutine(powerupIndex));
}

Routine RCGGameController::PowerupRoutine(int powerupIndex) {
    // Looks the entry up anew on each use, so no reference into the vector is held across a wait.
    auto at = [this, powerupIndex]() -> Types::Powerup& { return powerups[size_t(powerupIndex)]; };
    if (at().icon) at().icon->SetActive(true);
    if (!at().startFunctionA.empty()) gameObject().SendMessage(at().startFunctionA, at().startParamaterA);
    if (!at().startFunctionB.empty()) gameObject().SendMessage(at().startFunctionB, at().startParamaterB);
    // Set after the start messages; from here a second activation refills the clock instead of
    // starting another routine.
    at().duration = at().durationMax;
    while (at().duration > 0) {
        co_await WaitFrames(1);
        // Game time: a pause holds the powerup, and a time scale of 0.5 makes it last twice as
        // long on the clock.
        at().duration -= Time::deltaTime();
        // The icon's fill is the share left: 3 of 10 seconds gives 0.3. A zero maximum gives 0
        // instead of a division by zero.
        if (at().icon)
            if (Transform* fill = at().icon->transform().Find("FillAmount"))
                if (auto* image = fill->gameObject().GetComponent<ui::FilledImage>())
                    image->fillAmount = at().durationMax > 0 ? at().duration / at().durationMax : 0;
    }
    // Reached both when time runs out and after StopPowerups, so what the start functions changed
    // can be put back here.
    if (!at().endFunctionA.empty()) gameObject().SendMessage(at().endFunctionA, at().endParamaterA);
    if (!at().endFunctionB.empty()) gameObject().SendMessage(at().endFunctionB, at().endParamaterB);
    if (at().icon) at().icon->SetActive(false);
}

void RCGGameController::ResetDeathLine() {
    // The one way to move the target back, since MoveDeathLine only raises it. The line itself
    // then eases towards the camera.
    if (deathLineObject && cameraObject) deathLineTargetPosX = cameraObject->transform().position().x;
}

void RCGGameController::Publish(Fields& f) const {
    f.Add("score", score);
    f.Add("highScore", highScore);
    f.Add("lives", lives);
    f.Add("currentPlayer", currentPlayer);
    f.Add("scoreMultiplier", scoreMultiplier);
    f.Add("isGameOver", isGameOver);
    f.Add("isPaused", isPaused);
    f.Add("lanesCreated", lanesCreated);
    f.Add("nextLanePosition", nextLanePosition);
    f.Add("increaseCount", increaseCount);
    f.Add("deathLineSpeed", deathLineSpeed);
    f.Add("deathLineTargetPosX", deathLineTargetPosX);
    f.Add("swipeControls", swipeControls);
}

}  // namespace RoadCrossing
