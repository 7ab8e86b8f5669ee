/*
 * Fills the result panel from the controller's counters and works out the grade and its coin
 * figure. Show reads everything afresh on each call, and Grade feeds both the picture and Coins.
 * Those two are static and depend on their arguments alone.
 */
#include "games/dance/rhythm/DancePanelEnd.h"

#include <utility>

#include "engine/ui/UI.h"
#include "games/dance/rhythm/DanceControl.h"

using namespace engine;

namespace Rhythm {

void DancePanelEnd::Awake() { Bind("PanelBack", &DancePanelEnd::PanelBack); }

std::string DancePanelEnd::Grade(int misses, int sequences) {
    // A dance without sequences gets the lowest grade here, before the division by zero below.
    if (sequences <= 0) return "C";
    // One precision throughout: 2 / 10 is exactly as much as the bound 0.2.
    const double r = double(misses) / double(sequences);
    // Both bounds belong to the better grade: of 10 sequences, 2 misses give "A", 3 or 4 give "B"
    // and 5 give "C".
    if (r <= 0.2) return "A";
    if (r <= 0.4) return "B";
    return "C";
}

int DancePanelEnd::Coins(int difficulty, const std::string& grade) {
    static const int table[3][3] = {{50, 40, 20}, {100, 80, 20}, {250, 100, 20}};
    // A difficulty outside 0 to 2 is paid as easy, and any grade but "A" or "B" as "C". Difficulty
    // 1 with "B" reads row 1, column 1: 80 coins.
    const int row = difficulty < 0 || difficulty > 2 ? 0 : difficulty;
    const int col = grade == "A" ? 0 : grade == "B" ? 1 : 2;
    return table[row][col];
}

bool DancePanelEnd::shown() const { return Panel().activeInHierarchy(); }

void DancePanelEnd::Show() {
    Panel().SetActive(true);
    // Without a controller the panel still opens, with the texts it had before.
    if (!_dancecontrol) return;
    const DanceControl& c = *_dancecontrol;
    auto set = [](ui::Label* l, int v) {
        if (l) l->text = std::to_string(v);
    };
    set(_perfect, c.GetMaxPerfect());
    set(_good, c.GetMaxGood());
    set(_great, c.GetMaxGreat());
    set(_miss, c.GetMaxMiss());
    set(_combo, c.GetMaxCombo());
    set(_fraction, c.GetCurrentFraction());
    // The grade uses the total of misses, while the miss label above shows the longest run of
    // them, so the two need not seem to match.
    const std::string grade = Grade(c.GetCurrentAllMiss(), c.GetCurrentAllProduct());
    // The grade is also the picture's name, so a new grade needs a picture called the same.
    if (_reting) _reting->sprite = grade;
    set(_coin, Coins(int(c.GetCurrentDifficulty()), grade));
}

void DancePanelEnd::Hide() { Panel().SetActive(false); }

// What the panel shows: the longest runs, the score, the coin figure and the grade's picture.
void DancePanelEnd::Publish(Fields& f) const {
    const std::pair<const char*, ui::Label*> labels[] = {{"_perfect", _perfect}, {"_good", _good},   {"_great", _great},
                                                         {"_miss", _miss},       {"_combo", _combo}, {"_coin", _coin},
                                                         {"_fraction", _fraction}};
    for (const auto& [name, label] : labels) f.Add(name, label ? label->text : std::string());
    f.Add("_reting", _reting ? _reting->sprite : std::string());
}

void DancePanelEnd::PanelBack() {
    // The panel doesn't hide itself here; it just asks for the begin state.
    if (_dancecontrol) _dancecontrol->SetCurrentState(DanceControl::DanceState::DanceBegin);
}

}  // namespace Rhythm
