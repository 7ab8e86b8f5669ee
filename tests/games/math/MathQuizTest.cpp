// The math quiz as a child plays it: the questions of each level, the time
// bar, answers right, wrong and too quick, the levels, and the ways out.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "ads/MobileAdsManager.h"
#include "engine/platform/Application.h"
#include "engine/audio/Audio.h"
#include "engine/core/Object.h"
#include "engine/data/PlayerPrefs.h"
#include "engine/core/Random.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "games/math/GameController.h"
#include "games/math/SoundController.h"
#include "shell/LittleGameData.h"
#include "shell/PlayerPrefsKey.h"
#include "tests/games/PlayedSounds.h"
#include "tests/support/Game.h"
#include "tests/support/ScriptedAdProvider.h"

using testing::Played;

namespace {

struct MathQuiz {
    explicit MathQuiz(uint64_t seed = 5) : game(StartScene(seed)) {
        game.RunFrames(1);
        quiz = engine::GameObject::FindObjectOfType<GameMath::GameController>();
    }
    static testing::Game StartScene(uint64_t seed) {
        testing::Game::Options o;
        o.scene = "GameMath";
        o.seed = seed;
        return testing::Game::Start(o);
    }
    void Answer(int button) { game.Click("//CheckAnswer_" + std::to_string(button)); }
    // The right button, a little while after the last answer.
    void AnswerRight() {
        game.RunSeconds(0.25);
        Answer(quiz->trueID);
    }
    float Bar() const { return std::stof(game.Field("//slider", "Slider.value")); }

    testing::Game game;
    GameMath::GameController* quiz = nullptr;
};

// A question as the screen shows it.
struct Question {
    int first = 0, second = 0;
    std::string sign;
    std::vector<int> buttons;  // the four answers, by button
};
Question Read(const MathQuiz& q) {
    Question out;
    const std::string e = q.game.Text("//expression");
    size_t i = 0;
    while (i < e.size() && std::isdigit(static_cast<unsigned char>(e[i]))) ++i;
    size_t j = i;
    while (j < e.size() && !std::isdigit(static_cast<unsigned char>(e[j]))) ++j;
    out.first = std::stoi(e.substr(0, i));
    out.sign = e.substr(i, j - i);
    out.second = std::stoi(e.substr(j));
    for (int b = 0; b < 4; ++b) out.buttons.push_back(std::stoi(q.game.Text("//answers_" + std::to_string(b))));
    return out;
}

// The right answer and the three wrong ones, in order, by the quiz's rules.
std::vector<int> Expected(const Question& q) {
    const int a = q.first, b = q.second;
    if (q.sign == "+") {
        const int r = a + b;
        const int w1 = a >= b ? a - b : (b - a == r ? 2 * r : b - a);
        return {r, w1, w1 == r + 1 ? r + 2 : r + 1, r - 1};
    }
    if (q.sign == "-") return {a - b, a - b + 1, a - b - 1, a + b};
    if (q.sign == "\xC3\x97") return {a * b, a * b + b, a * b - 1, a * b + 1};
    const int r = a / b;  // a is q x d, b is d
    return {r, a - b == r ? a + b : a - b, r + 1, a * b == r ? 2 * r : a * b};
}

std::vector<int> Sorted(std::vector<int> v) {
    std::sort(v.begin(), v.end());
    return v;
}

}  // namespace

TEST(MathQuestions, FollowTheRulesOfEachOperationAtEveryLevel) {
    MathQuiz q;
    q.game.Click("//StartPlay");
    const std::set<std::string> signs = {"+", "-", "\xC3\x97", "\xC3\xB7"};
    for (int level = 1; level <= 6; ++level) {
        SCOPED_TRACE("level " + std::to_string(level));
        q.quiz->currentLevel = level;
        std::map<std::string, int> seen;
        std::map<std::string, std::pair<int, int>> firstRange, secondRange;
        for (int n = 0; n < 800; ++n) {
            q.quiz->Generate();
            const Question question = Read(q);
            ASSERT_TRUE(signs.count(question.sign)) << question.sign;
            ++seen[question.sign];
            auto widen = [](std::pair<int, int>& r, int v, bool first) {
                r = first ? std::make_pair(v, v) : std::make_pair(std::min(r.first, v), std::max(r.second, v));
            };
            const bool firstOfSign = seen[question.sign] == 1;
            widen(firstRange[question.sign], question.first, firstOfSign);
            widen(secondRange[question.sign], question.second, firstOfSign);

            const std::vector<int> expected = Expected(question);
            std::vector<int> held;
            for (float v : q.quiz->tempAnswers) held.push_back(int(v));
            ASSERT_EQ(held, expected) << q.game.Text("//expression");
            EXPECT_EQ(question.buttons[size_t(q.quiz->trueID)], expected[0]);
            EXPECT_EQ(Sorted(question.buttons), Sorted(expected)) << q.game.Text("//expression");
            if (question.sign == "\xC3\xB7") {
                EXPECT_EQ(question.first % question.second, 0);
            }
            if (question.sign == "\xC3\x97" && question.second == 1) {
                EXPECT_EQ(std::count(question.buttons.begin(), question.buttons.end(), expected[0] + 1), 2);
            }
            for (int b = 0; b < 4; ++b) {
                const std::string text = q.game.Text("//answers_" + std::to_string(b));
                EXPECT_EQ(q.quiz->answers[size_t(b)]->fontSize, GameMath::GameController::GetFontSize(text));
            }
        }
        // The numbers of each operation stay within the level's ranges.
        const int L = level;
        for (const auto& [sign, count] : seen) {
            SCOPED_TRACE(sign);
            if (sign == "+" || sign == "-" || sign == "\xC3\x97") {
                EXPECT_GE(firstRange[sign].first, 5 * L - 5);
                EXPECT_LE(firstRange[sign].second, 5 * L + 4);
            }
            const int secondTop = sign == "+" ? 5 * L + 4 : sign == "-" ? 5 * L + 4 : 2 * L;
            EXPECT_GE(secondRange[sign].first, 1);
            EXPECT_LE(secondRange[sign].second, secondTop);
        }
        if (level == 1) {
            EXPECT_EQ(seen.size(), 1u);  // only additions of 0 to 9 and 1 to 9
            EXPECT_EQ(firstRange["+"], std::make_pair(0, 9));
            EXPECT_EQ(secondRange["+"], std::make_pair(1, 9));
        } else {
            for (const std::string& s : signs) EXPECT_NEAR(seen[s], 200, 60) << s;  // each a quarter
        }
    }
}

TEST(MathQuestions, AnswerSizesAndButtonColours) {
    struct Case {
        const char* text;
        int size;
    };
    for (Case c : {Case{"7", 210}, Case{"12", 200}, Case{"-1", 200}, Case{"144", 140}, Case{"1000", 100},
                   Case{"12345", 75}})
        EXPECT_EQ(GameMath::GameController::GetFontSize(c.text), c.size) << c.text;

    MathQuiz q;
    q.game.Click("//StartPlay");
    std::set<std::vector<int>> orders;
    for (int n = 0; n < 60; ++n) {
        q.quiz->Generate();
        std::vector<int> order;
        for (int b = 0; b < 4; ++b) {
            engine::Color c = q.quiz->answers[size_t(b)]->transform().parent()->gameObject().GetComponent<engine::ui::Button>()->color;
            auto it = std::find(q.quiz->randomColors.begin(), q.quiz->randomColors.begin() + 4, c);
            ASSERT_NE(it, q.quiz->randomColors.begin() + 4) << "button " << b << " has a colour not among the first four";
            order.push_back(int(it - q.quiz->randomColors.begin()));
        }
        EXPECT_EQ(Sorted(order), (std::vector<int>{0, 1, 2, 3}));
        orders.insert(order);
    }
    EXPECT_GT(orders.size(), 10u);  // the colours change places
}

TEST(MathLevels, RiseAt50_300_500_ThenLTimesLMinus2Hundred) {
    MathQuiz q;
    q.game.Click("//StartPlay");
    // level -> the score with which it is reached
    const std::map<int, int> reached = {{2, 50}, {3, 310}, {4, 520}, {5, 800}, {6, 1500}};
    std::map<int, int> found;
    int level = 1;
    while (level < 6) {
        q.AnswerRight();
        ASSERT_TRUE(q.quiz->isPlaying);
        ASSERT_LE(q.quiz->currentLevel, level + 1);  // at most one level per answer
        if (q.quiz->currentLevel != level) found[q.quiz->currentLevel] = q.quiz->score;
        level = q.quiz->currentLevel;
    }
    EXPECT_EQ(found, reached);
    EXPECT_EQ(q.game.Text("//scoreValue"), "1500");
    EXPECT_EQ(q.game.Text("//coinValue"), std::to_string(q.quiz->coin));
    EXPECT_GE(Played("LevelUp"), 5);
}

TEST(MathBar, TenSecondsWithoutAnAnswerEndTheRun) {
    MathQuiz q;
    q.game.Click("//StartPlay");
    q.game.RunSeconds(9.9);
    EXPECT_TRUE(q.quiz->isPlaying);
    EXPECT_TRUE(q.game.Active("//gameWindow"));
    const int ticks = Played("Tick");
    EXPECT_GT(ticks, 10);  // about one a second at first, faster as the bar empties
    EXPECT_LT(ticks, 60);
    q.game.RunSeconds(0.2);
    EXPECT_FALSE(q.quiz->isPlaying);
    EXPECT_TRUE(q.game.Active("//failWindow"));
    EXPECT_FALSE(q.game.Active("//gameWindow"));
    EXPECT_EQ(Played("GameOver"), 1);
    EXPECT_EQ(PlayerPrefsKey::GetGameCoins(), PlayerPrefsKey::DefaultCoins);
}

TEST(MathBar, AWrongAnswerTakesSomeTimeAndARightOneGivesSomeBack) {
    MathQuiz q;
    q.game.Click("//StartPlay");
    q.game.RunSeconds(2);
    const float before = q.Bar();
    const std::string asked = q.game.Text("//expression");
    q.Answer((q.quiz->trueID + 1) % 4);
    EXPECT_NEAR(q.Bar(), before - 0.075f, 0.01f);
    EXPECT_EQ(q.game.Text("//expression"), asked);  // the same question stays
    EXPECT_EQ(Played("Wrong"), 1);
    const float mid = q.Bar();
    q.AnswerRight();
    EXPECT_NEAR(q.Bar(), mid - 0.025f + 0.17f, 0.01f);
    q.AnswerRight();
    q.AnswerRight();
    EXPECT_LE(q.Bar(), 1.f);
}

TEST(MathAnswers, ASecondTapWithinAFifthOfASecondCountsAsWrong) {
    MathQuiz q;
    q.game.Click("//StartPlay");
    q.AnswerRight();
    ASSERT_EQ(q.quiz->score, 10);
    const float bar = q.Bar();
    q.Answer(q.quiz->trueID);  // right button, 2 frames later
    EXPECT_EQ(q.quiz->score, 10);
    EXPECT_NEAR(q.Bar(), bar - 0.075f, 0.01f);
    EXPECT_EQ(Played("Wrong"), 1);
    q.game.RunSeconds(0.25);
    q.Answer(q.quiz->trueID);
    EXPECT_EQ(q.quiz->score, 20);
}

TEST(MathAnswers, ReachingTheBestScoreCountsAsANewBest) {
    MathQuiz q;
    ASSERT_TRUE(q.game.Do("set pref bestScore 10"));
    q.game.Click("//StartPlay");
    EXPECT_EQ(q.game.Text("//bestScoreValue"), "10");
    q.AnswerRight();
    EXPECT_EQ(Played("Right"), 1);
    q.AnswerRight();
    EXPECT_EQ(Played("Right"), 2);
    EXPECT_TRUE(q.game.Do("expect pref bestScore 20")) << q.game.lastError();
    EXPECT_EQ(q.game.Text("//ResultHigthScoreValue"), "20");
}

TEST(MathLeaving, YesOnTheConfirmationEndsTheRunWithItsCoins) {
    MathQuiz q;
    q.game.Click("//StartPlay");
    for (int i = 0; i < 3; ++i) q.AnswerRight();
    q.game.Back();
    EXPECT_TRUE(q.game.Active("//isexitWindow"));
    const float held = q.Bar();
    q.game.RunSeconds(2);
    EXPECT_FLOAT_EQ(q.Bar(), held);  // the bar waits behind the confirmation
    q.game.Click("//ButtonNo");
    q.game.RunSeconds(1);
    EXPECT_LT(q.Bar(), held);
    q.game.Back();
    q.game.Click("//ButtonYes");
    EXPECT_TRUE(q.game.Active("//failWindow"));
    EXPECT_FALSE(q.game.Active("//isexitWindow"));
    EXPECT_EQ(q.game.Text("//ResultCoinValue"), "3");
    EXPECT_EQ(q.game.Text("//ResultScoreValue"), "30");
    EXPECT_EQ(PlayerPrefsKey::GetGameCoins(), PlayerPrefsKey::DefaultCoins + 3);
    q.game.Back();  // from the result panel the back key leaves
    q.game.RunFrames(2);
    EXPECT_EQ(q.game.SceneName(), "Games");
    EXPECT_EQ(PlayerPrefsKey::GetGameCoins(), PlayerPrefsKey::DefaultCoins + 3);
}

TEST(MathLeaving, FromTheMenuTheBackKeyLeavesAtOnceThroughTheAdService) {
    MathQuiz q;
    auto provider = std::make_shared<testing::ScriptedAdProvider>();
    engine::GameObject::Create("MobileAdsManager").AddComponent<MobileAdsManager>().SetProvider(provider);
    q.game.RunSeconds(1);
    q.game.Back();
    EXPECT_FALSE(q.game.Active("//isexitWindow"));
    EXPECT_NEAR(LittleGameData::Game_Start_Time, engine::Time::time(), 0.05);
    q.game.RunFrames(2);
    EXPECT_EQ(q.game.SceneName(), "Games");  // no interstitial was ready
}

TEST(MathLeaving, ARestartInTheMiddleOfARunAddsNoCoins) {
    MathQuiz q;
    q.game.Click("//StartPlay");
    q.AnswerRight();
    q.AnswerRight();
    q.game.Click("//Restart");  // on the top bar during play
    q.game.RunFrames(2);
    EXPECT_EQ(q.game.SceneName(), "GameMath");
    EXPECT_TRUE(q.game.Active("//menuWindow"));
    EXPECT_FALSE(q.game.Active("//gameWindow"));
    EXPECT_EQ(PlayerPrefsKey::GetGameCoins(), PlayerPrefsKey::DefaultCoins);
    q.game.RunSeconds(11);  // longer than a full bar: the old run does not end later with its coins
    EXPECT_FALSE(q.game.Active("//failWindow"));
    EXPECT_EQ(PlayerPrefsKey::GetGameCoins(), PlayerPrefsKey::DefaultCoins);
}

TEST(MathLeaving, TheMenusWebsiteButtonOpensASecureAddress) {
    MathQuiz q;
    q.game.Click("//goToUrl");
    ASSERT_FALSE(engine::Application::openedLinks().empty());
    EXPECT_EQ(engine::Application::openedLinks().back().rfind("https://", 0), 0u)
        << engine::Application::openedLinks().back();
    EXPECT_EQ(q.game.SceneName(), "GameMath");
}

TEST(MathSound, TheSwitchMutesTheQuizAndTheAppSoundsAgainAfterIt) {
    MathQuiz q;
    q.game.Click("//switchSound");
    EXPECT_TRUE(q.game.Do("expect pref sound 0")) << q.game.lastError();
    EXPECT_EQ(engine::AudioListener::volume(), 0.f);
    EXPECT_EQ(q.game.Text("//soundIcon"), "\xEF\x80\xA6");  // U+F026
    q.game.Click("//switchSound");
    EXPECT_TRUE(q.game.Do("expect pref sound 1")) << q.game.lastError();
    EXPECT_EQ(engine::AudioListener::volume(), 1.f);

    q.game.Click("//switchSound");
    q.game.Click("//ExitLittleGame");
    q.game.RunFrames(2);
    ASSERT_EQ(q.game.SceneName(), "Games");
    EXPECT_EQ(engine::AudioListener::volume(), 1.f);  // the switch belongs to the quiz
    engine::SceneManager::LoadScene("GameMath");
    q.game.RunFrames(2);
    EXPECT_EQ(engine::AudioListener::volume(), 0.f);  // and is kept for it
}
