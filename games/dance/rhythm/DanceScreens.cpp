/*
 * Builds the rhythm game's user interface in code: a builder creates widgets under the given root,
 * adds the component that drives them and stores pointers to the widgets in that component's
 * fields. The links are raw pointers, so the controller and the linked objects must outlive the
 * components that use them. BuildTutorial has to come after BuildBegin and BuildPlayButtons,
 * because it takes their results and finds buttons in them by name. Object and animation names
 * given here are therefore part of the wiring, not just labels.
 */
#include "games/dance/rhythm/DanceScreens.h"

#include <string>

#include "engine/anim/Animation.h"
#include "engine/audio/AudioClip.h"
#include "engine/ui/UI.h"
#include "games/dance/rhythm/ArrowCombination.h"
#include "games/dance/rhythm/DanceButtonControl.h"
#include "games/dance/rhythm/DanceControl.h"
#include "games/dance/rhythm/DanceData.h"
#include "games/dance/rhythm/DanceFontEffect.h"
#include "games/dance/rhythm/DanceHowToPlay.h"
#include "games/dance/rhythm/DanceMusic.h"
#include "games/dance/rhythm/DancePanelBegin.h"
#include "games/dance/rhythm/DancePanelBeginToReady.h"
#include "games/dance/rhythm/DancePanelEnd.h"
#include "games/dance/rhythm/DancePanelReadyToDance.h"
#include "games/dance/rhythm/DancePanelSet.h"
#include "games/dance/rhythm/DancePanelShowEffect.h"
#include "games/dance/rhythm/DanceProgressControl.h"
#include "games/dance/rhythm/DownProgress.h"
#include "games/dance/rhythm/TopProgress.h"
#include "shell/Loader.h"
#include "shell/MenuWidgets.h"

using namespace engine;
using namespace MenuWidgets;

namespace Rhythm::DanceScreens {

namespace {
const Color kStage = Color::Hex(0x6A4C93);   // the purple of the stage's panels
const Color kWhite = Color::white();

// A call button that also clicks.
ui::Button& Call(Transform& parent, Component& target, const std::string& op, const std::string& caption,
                 Vector2 anchor, Vector2 at, Vector2 size, Color color, const Clicks& clicks) {
    auto& b = AddCallButton(parent, target, op, "", caption, anchor, at, size, color);
    // The listener holds its own copy of clicks, since the caller's struct may be gone by the time
    // the button is pressed. The copied shared_ptr keeps the sound clip alive; the control pointer
    // does not keep the controller alive.
    b.AddPressListener([clicks] {
        if (clicks.control) clicks.control->PlaySound(clicks.click);
    });
    return b;
}

// The picture takes no pointer input, so one laid over a button, such as the tutorial's hand, does
// not catch the press meant for the button.
ui::Image& Picture(Transform& parent, const std::string& name, const std::string& sprite, Vector2 anchor, Vector2 at,
                   Vector2 size) {
    auto& image = ui::Create<ui::Image>(name, parent);
    image.Place(anchor, at, size);
    image.sprite = sprite;
    image.preserveAspect = true;
    image.raycastTarget = false;
    return image;
}

// The layer stretches over its whole parent, so it must not be a raycast target: otherwise its
// empty area would catch presses meant for other screens.
ui::Widget& Layer(Transform& root, const std::string& name) {
    auto& w = ui::Create<ui::Widget>(name, root);
    w.Stretch();
    w.raycastTarget = false;
    return w;
}

// Hands back the label it was given, so the call can wrap AddLabel and the result's address can
// still go straight into a component field.
ui::Label& White(ui::Label& l) {
    l.color = kWhite;
    l.bold = true;
    return l;
}

// A pulse for the tutorial's buttons.
void AddPulse(GameObject& button, const std::string& name) {
    AnimationClip pulse;
    // Both scale curves begin and end at 1 with a peak of 1.2 halfway, so the loop repeats without
    // a jump in size.
    pulse.Add("", AnimatedProperty::ScaleX, AnimationCurve({{0, 1}, {0.5f, 1.2f}, {1, 1}}));
    pulse.Add("", AnimatedProperty::ScaleY, AnimationCurve({{0, 1}, {0.5f, 1.2f}, {1, 1}}));
    auto& anim = button.AddComponent<Animation>();
    anim.AddClip(pulse, name, 0.7f, WrapMode::Loop);
    // An empty clip moves nothing. As the default clip, with automatic playing off, it leaves the
    // button at rest until the pulse is asked for by name. BuildTutorial hands the tutorial this
    // same name, so the two must stay equal.
    anim.AddClip(AnimationClip(), "Still", 1);
    anim.clip = "Still";
    anim.playAutomatically = false;
}
}  // namespace

DancePanelBegin& BuildBegin(Transform& root, DanceControl& control, const Clicks& clicks) {
    auto& layer = Layer(root, "DancePanelBegin");
    auto& begin = layer.gameObject().AddComponent<DancePanelBegin>();
    begin._dancecontrol = &control;
    Transform& t = layer.transform();
    White(AddLabel(AddPanel(t, "TitleStrip", {0.5f, 1}, {0, -65}, {560, 100}, kStage).transform(), "Title", "Dance Party!",
                   {0.5f, 0.5f}, {0, 0}, {540, 90}, 64));

    Transform& card = AddPanel(t, "SongCard", {0, 0.5f}, {240, 50}, {400, 330}, Paper).transform();
    AddLabel(card, "SongCaption", "Song", {0.5f, 1}, {0, -35}, {360, 50}, 34);
    // The song name and difficulty texts are created empty here; only their pointers are handed to
    // the component.
    begin._music_name = &AddLabel(card, "_music_name", "", {0.5f, 1}, {0, -100}, {380, 80}, 44);
    begin._music_name->bold = true;
    begin._difficult = &AddLabel(card, "_difficult", "", {0.5f, 0}, {0, 130}, {360, 60}, 40);
    // An array of pointers to the component's fields lets one loop create the stars and fill
    // _star1 to _star3. The x offsets come out as -90, 0 and 90, centred on the card.
    ui::Image** stars[] = {&begin._star1, &begin._star2, &begin._star3};
    for (int k = 0; k < 3; ++k)
        *stars[k] = &Picture(card, "_star" + std::to_string(k + 1), "star_2", {0.5f, 0}, {-90 + float(k) * 90, 55},
                             {80, 80});

    Call(t, begin, "PanelSet", "Songs", {0, 0.5f}, {240, -200}, {300, 110}, Sky, clicks);
    // BuildTutorial looks this button up as "PanelBegin", so the operation name also serves as the
    // object's name. Renaming it here means renaming it there.
    Call(t, begin, "PanelBegin", "Start!", {0.5f, 0}, {0, 95}, {360, 140}, Grass, clicks);
    Call(t, begin, "BackGameScene", "Home", {0, 1}, {100, -60}, {170, 90}, Sky, clicks);
    return begin;
}

DancePanelSet& BuildSettings(Transform& root, DanceControl& control, const Clicks& clicks) {
    Transform& box = AddModal(root, "DancePanelSet", {940, 640}).transform();
    // The component sits on the parent of the box, one level above the widgets it drives, so it
    // belongs to the modal as a whole and not to its inner panel.
    auto& set = box.parent()->gameObject().AddComponent<DancePanelSet>();
    set._dancecontrol = &control;
    AddLabel(box, "Title", "Pick a song", {0.5f, 1}, {0, -50}, {800, 80}, 56).bold = true;

    auto& songs = ui::Create<ui::Widget>("Songs", box);
    songs.Stretch();
    songs.raycastTarget = false;
    // Rows are 100 apart and 86 high: the first sits 150 below the top of the box, the third 350.
    // A fourth would sit at 450, which is the height of the difficulty stars (190 above the bottom
    // of a box 640 high), so a longer song table needs a new layout.
    for (int i = 0; i < int(DanceData::music_list.size()); ++i) {
        const auto& row = DanceData::music_list[size_t(i)];
        auto& b = AddButton(songs.transform(), std::to_string(i + 1), "", {0.5f, 1}, {0, -150 - float(i) * 100},
                            {840, 86}, kStage);
        auto& music = b.gameObject().AddComponent<DanceMusic>();
        Transform& bt = b.transform();
        music._label_name = &White(AddLabel(bt, "_label_name", row[0], {0, 0.5f}, {270, 0}, {500, 70}, 40));
        music._label_bpm = &White(AddLabel(bt, "_label_bpm", row[1] + " bpm", {1, 0.5f}, {-230, 0}, {160, 60}, 32));
        // Works on a copy, so the table keeps its own form. Only the first point is replaced, and
        // a length without one is shown as it stands.
        std::string length = row[2];  // "2.10": minutes and seconds, shown as a clock shows them
        if (auto dot = length.find('.'); dot != std::string::npos) length[dot] = ':';
        music._label_time = &White(AddLabel(bt, "_label_time", length, {1, 0.5f}, {-80, 0}, {120, 60}, 32));
        music.SetMusicIsCurrentSelect(false);
        // Added in table order, so element i of the list is the button for row i of
        // DanceData::music_list.
        set._dancemuisc_list.push_back(&music);
        // The listener captures these pointers by value, so each button goes on passing its own
        // object to SetMusic after the loop has moved on.
        GameObject* pressed = &b.gameObject();
        DancePanelSet* panel = &set;
        b.AddListener([panel, pressed] { panel->SetMusic(pressed); });
        b.AddPressListener([clicks] {
            if (clicks.control) clicks.control->PlaySound(clicks.click);
        });
    }

    // The star buttons are named "1" to "3", just as the song buttons are numbered from "1".
    // Separate parents keep the two sets of names from clashing.
    auto& levels = ui::Create<ui::Widget>("Difficulties", box);
    levels.Stretch();
    levels.raycastTarget = false;
    set._difficulty = &AddLabel(levels.transform(), "_difficulty", "", {0.5f, 0}, {-250, 190}, {240, 70}, 44);
    set._difficulty->bold = true;
    // Same technique as on the begin screen, but here the stars are buttons. Each passes its own
    // object to SetDifficulty, with x offsets of -20, 100 and 220 to the right of the difficulty
    // text.
    ui::Button** stars[] = {&set._star1, &set._star2, &set._star3};
    for (int k = 0; k < 3; ++k) {
        auto& b = AddButton(levels.transform(), std::to_string(k + 1), "", {0.5f, 0}, {-20 + float(k) * 120, 190},
                            {104, 104});
        b.sprite = "star_2";
        *stars[k] = &b;
        GameObject* pressed = &b.gameObject();
        DancePanelSet* panel = &set;
        b.AddListener([panel, pressed] { panel->SetDifficulty(pressed); });
        b.AddPressListener([clicks] {
            if (clicks.control) clicks.control->PlaySound(clicks.click);
        });
    }
    Call(box, set, "Sure", "OK", {0.5f, 0}, {-160, 70}, {260, 100}, Grass, clicks);
    Call(box, set, "Close", "Cancel", {0.5f, 0}, {160, 70}, {260, 100}, Berry, clicks);
    return set;
}

// The backdrop fills the screen without catching presses. The layer is switched off once it is
// complete, so nothing shows until it is activated.
DancePanelBeginToReady& BuildTransition(Transform& root, DanceControl& control) {
    auto& layer = Layer(root, "DancePanelBeginToReady");
    auto& panel = layer.gameObject().AddComponent<DancePanelBeginToReady>();
    panel._dancecontrol = &control;
    auto& bg = ui::Create<ui::Panel>("_panel_bg", layer);
    bg.Stretch();
    bg.color = kStage;
    bg.raycastTarget = false;
    panel._panel_bg = &bg;
    White(AddLabel(bg.transform(), "GetReady", "Get ready!", {0.5f, 0.5f}, {0, 0}, {900, 160}, 110));
    layer.gameObject().SetActive(false);
    return panel;
}

// Like the transition, this is returned inactive. The component receives the label itself, whose
// "3" is only the text it starts with.
DancePanelReadyToDance& BuildCountdown(Transform& root, DanceControl& control) {
    auto& layer = Layer(root, "DancePanelReadyToDance");
    auto& countdown = layer.gameObject().AddComponent<DancePanelReadyToDance>();
    countdown._dancecontrol = &control;
    auto& disc = AddPanel(layer.transform(), "Disc", {0.5f, 0.5f}, {0, 40}, {320, 320}, Color(0.17f, 0.18f, 0.26f, 0.7f));
    countdown._label = &AddLabel(disc.transform(), "_label", "3", {0.5f, 0.5f}, {0, 0}, {300, 260}, 200);
    countdown._label->color = Sun;
    countdown._label->bold = true;
    layer.gameObject().SetActive(false);
    return countdown;
}

// Builds the track with its two displays, the timing bar above and the arrow rows below, and links
// them to one another. The layer is still active on return, unlike those of the countdown, the
// play buttons and the popups.
DanceProgressControl& BuildTrack(Transform& root, DanceControl& control) {
    auto& layer = Layer(root, "DanceProgressControl");
    auto& track = layer.gameObject().AddComponent<DanceProgressControl>();
    track._dancecontrol = &control;

    // The top bar: title and time left, the timing bar over its zones, the score.
    Transform& bar = AddPanel(layer.transform(), "TopProgress", {0.5f, 1}, {0, -80}, {780, 150},
                          Color(0.17f, 0.18f, 0.26f, 0.75f))
                         .transform();
    auto& top = bar.gameObject().AddComponent<TopProgress>();
    top._dancecontrol = &control;
    top._danceprogresscontrol = &track;
    top._musicname = &White(AddLabel(bar, "_musicname", "", {0, 1}, {230, -28}, {420, 44}, 32));
    top._muisctime = &White(AddLabel(bar, "_muisctime", "", {1, 1}, {-220, -28}, {140, 44}, 32));
    top._fraction = &White(AddLabel(bar, "_fraction", "0", {1, 1}, {-80, -28}, {130, 44}, 34));
    top._fraction->color = Sun;
    // The lane's width and the scale of its zones share this constant; with separate values the
    // coloured bands would no longer line up with the slider that stretches over the lane.
    constexpr float kWidth = 720;
    auto& lane = AddPanel(bar, "TimingLane", {0.5f, 0.5f}, {0, -8}, {kWidth, 46}, Color(1, 1, 1, 0.25f));
    struct Zone {
        double from, to;
        Color color;
        const char* name;
    };
    // Bounds are fractions of the lane. Beat asks TopProgress for the zone, and this table is not
    // passed to it, so editing the numbers moves the painted bands but not the judgement. The two
    // sets of bounds have to be changed together.
    const Zone zones[] = {{0.6, 0.65, Sky, "GoodZone"},     {0.65, 0.7, Grass, "GreatZone"},
                          {0.7, 0.8, Sun, "PerfectZone"},   {0.8, 0.85, Grass, "GreatZone2"},
                          {0.85, 0.9, Sky, "GoodZone2"}};
    // A band is placed by its centre: the Perfect zone from 0.7 to 0.8 gets x = 0.75 * 720 = 540
    // and a width of 72, so it covers 504 to 576.
    for (const Zone& z : zones)
        AddPanel(lane.transform(), z.name, {0, 0.5f}, {float((z.from + z.to) / 2) * kWidth, 0},
             {float(z.to - z.from) * kWidth, 46}, z.color);
    // Created after the zones and in a half-transparent colour, so that the bands stay visible
    // through it. Both sliders in this bar are displays only: they are not interactable and take
    // no pointer input.
    auto& timing = ui::Create<ui::Slider>("_slider", lane);
    timing.Stretch();
    timing.color = Color(1, 0.44f, 0.57f, 0.55f);
    timing.interactable = false;
    timing.raycastTarget = false;
    top._slider = &timing;
    auto& song = ui::Create<ui::Slider>("_musicpro", bar);
    song.Place({0.5f, 0}, {0, 18}, {kWidth, 16});
    song.color = Sky;
    song.interactable = false;
    song.raycastTarget = false;
    top._musicpro = &song;

    // The arrows: one row for each length, 1 to 7, at the bottom.
    auto& down = AddPanel(layer.transform(), "DownProgress", {0.5f, 0}, {60, 75}, {620, 110}, Color(0.17f, 0.18f, 0.26f, 0.6f))
                     .gameObject()
                     .AddComponent<DownProgress>();
    // DownProgress picks a row by sequence length minus one, so the rows must be added in rising
    // length with none left out. The top length matches the most that LengthAt returns for
    // difficulty 2.
    for (int k = 1; k <= 7; ++k) {
        auto& row = ui::Create<ui::Widget>("ArrowCombination" + std::to_string(k), down);
        row.Stretch();
        row.raycastTarget = false;
        auto& combination = row.gameObject().AddComponent<ArrowCombination>();
        for (int i = 0; i < k; ++i) {
            // Centres the row on the panel: three arrows land at -84, 0 and 84, four at -126, -42,
            // 42 and 126. Seven reach 252 to either side, which with pictures 80 wide still fits
            // the panel's 620.
            const float x = (float(i) - float(k - 1) / 2) * 84;
            auto& image = Picture(row.transform(), "Arrow" + std::to_string(i + 1), "arrow_up", {0.5f, 0.5f}, {x, 0},
                                  {80, 80});
            auto& arrow = image.gameObject().AddComponent<Arrow>();
            arrow._sprite = &image;
            combination._arrowcombination.push_back(&arrow);
        }
        down._arrowcombination.push_back(&combination);
        // Rows start hidden; DownProgress activates the one it needs.
        row.gameObject().SetActive(false);
    }
    // The track copes with either link being null, but without the top bar Beat can only miss, and
    // without the arrow display the sequence runs unseen.
    track._topprogress = &top;
    track._downprogress = &down;
    return track;
}

DanceButtonControl& BuildPlayButtons(Transform& root, DanceControl& control, const Clicks& clicks) {
    auto& layer = Layer(root, "DanceButtonControl");
    auto& buttons = layer.gameObject().AddComponent<DanceButtonControl>();
    buttons._dancecontrol = &control;
    Transform& t = layer.transform();
    struct Pad {
        const char* op;
        const char* sprite;
        Vector2 at;
    };
    // The pads form a cross around the point (200, 165). Their operation names also serve as
    // object names, and the tutorial finds "ButtonUp" by that name.
    const Pad pads[] = {{"ButtonUp", "arrow_up", {200, 250}},
                        {"ButtonDown", "arrow_down", {200, 80}},
                        {"ButtonLeft", "arrow_left", {85, 165}},
                        {"ButtonRight", "arrow_right", {315, 165}}};
    for (const Pad& p : pads) {
        // The pads and the beat button are made with AddCallButton directly, so they get no click
        // sound, unlike the camera and stop buttons, which go through Call.
        auto& b = AddCallButton(t, buttons, p.op, "", "", {0, 0}, p.at, {140, 140});
        b.sprite = p.sprite;
        // Only the up pad and the beat button get a pulse, the two play buttons the tutorial
        // points at. Wrapping the name in std::string compares the text; comparing the bare
        // pointers would not.
        if (std::string(p.op) == "ButtonUp") AddPulse(b.gameObject(), "Pulse");
    }
    auto& beat = AddCallButton(t, buttons, "ButtonBeat", "", "BEAT!", {1, 0}, {-150, 150}, {230, 230}, Berry);
    AddPulse(beat.gameObject(), "Pulse");
    // The beat button's animation is switched off as a component, so it has to be enabled before
    // its pulse can run. The up pad's is left enabled.
    beat.gameObject().GetComponent<Animation>()->SetEnabled(false);
    auto& camera = Call(t, buttons, "ButtonCamera", "", {1, 1}, {-80, -80}, {120, 120}, kWhite, clicks);
    camera.sprite = "Camera_1";
    buttons._buttoncamera = &camera;
    Call(t, buttons, "EndDance", "Stop", {0, 1}, {100, -60}, {170, 90}, Berry, clicks);
    layer.gameObject().SetActive(false);
    return buttons;
}

DancePanelShowEffect& BuildPopups(Transform& root, DanceControl& control, GameObject& head, GameObject& comboHead) {
    auto& layer = Layer(root, "DancePanelShowEffect");
    auto& popups = layer.gameObject().AddComponent<DancePanelShowEffect>();
    popups._dancecontrol = &control;
    popups._head_position = &head;
    popups._head_combo_position = &comboHead;
    // Ties a popup's name, word and colour to the component field that will hold it, so a new kind
    // needs one table entry and a field. The judgement colours match the lane: Sun for Perfect,
    // Grass for Great, Sky for Good.
    struct Kind {
        const char* name;
        const char* word;
        Color color;
        DanceFontEffect** field;
    };
    const Kind kinds[] = {{"_effect_perfect", "PERFECT", Sun, &popups._effect_perfect},
                          {"_effect_great", "GREAT", Grass, &popups._effect_great},
                          {"_effect_good", "GOOD", Sky, &popups._effect_good},
                          {"_effect_miss", "MISS", Color::Hex(0xB0B0B0), &popups._effect_miss},
                          {"_effect_combo", "COMBO", Berry, &popups._effect_combo}};
    for (const Kind& k : kinds) {
        auto& word = AddLabel(layer.transform(), k.name, k.word, {0, 0}, {0, 0}, {320, 64}, 54);
        word.color = k.color;
        word.bold = true;
        auto& effect = word.gameObject().AddComponent<DanceFontEffect>();
        // The number is a child of the word, so it is moved and hidden along with it.
        auto& number = AddLabel(word.transform(), "_label", "X1", {0.5f, 0}, {0, -18}, {200, 48}, 42);
        number.color = k.color;
        number.bold = true;
        effect._label = &number;
        *k.field = &effect;
        // Both the word and the layer around it start inactive. Activating the layer alone shows
        // no popup; the word must be activated too.
        word.gameObject().SetActive(false);
    }
    layer.gameObject().SetActive(false);
    return popups;
}

DancePanelEnd& BuildResult(Transform& root, DanceControl& control, const Clicks& clicks) {
    Transform& box = AddModal(root, "DancePanelEnd", {900, 620}).transform();
    auto& end = box.parent()->gameObject().AddComponent<DancePanelEnd>();
    end._dancecontrol = &control;
    AddLabel(box, "Title", "Well danced!", {0.5f, 1}, {0, -55}, {800, 90}, 60).bold = true;
    end._reting = &Picture(box, "_reting", "C", {0, 0.5f}, {190, 40}, {240, 240});
    struct Row {
        const char* caption;
        ui::Label** field;
        const char* name;
    };
    // Pairs a caption with the result field its value label goes into. The loop below runs to a
    // fixed 6, so a row added here also needs that bound raised.
    const Row rows[] = {{"Perfect", &end._perfect, "_perfect"}, {"Great", &end._great, "_great"},
                        {"Good", &end._good, "_good"},          {"Miss", &end._miss, "_miss"},
                        {"Combo", &end._combo, "_combo"},        {"Score", &end._fraction, "_fraction"}};
    for (int i = 0; i < 6; ++i) {
        // The rows step down by 58 from 150, which puts the last one, the score, at -140, level
        // with the coin icon and its amount.
        const float y = 150 - float(i) * 58;
        AddLabel(box, std::string(rows[i].name) + "Caption", rows[i].caption, {0.5f, 0.5f}, {-20, y}, {220, 54}, 40)
            .alignment = ui::Label::Align::Left;
        auto& value = AddLabel(box, rows[i].name, "0", {0.5f, 0.5f}, {230, y}, {200, 54}, 44);
        value.bold = true;
        *rows[i].field = &value;
    }
    Picture(box, "CoinIcon", "DanceCoinIcon", {0, 0.5f}, {130, -140}, {70, 70});
    end._coin = &AddLabel(box, "_coin", "0", {0, 0.5f}, {240, -140}, {140, 70}, 52);
    end._coin->bold = true;
    end._coin->color = Color::Hex(0xE08E00);
    Call(box, end, "PanelBack", "Again", {0.5f, 0}, {0, 70}, {300, 110}, Grass, clicks);
    return end;
}

// Both screens must already hold their buttons: the results of Find are used without a null check,
// so a missing or renamed button breaks the build of the scene here.
DanceHowToPlay& BuildTutorial(Transform& root, DancePanelBegin& begin, DanceButtonControl& buttons) {
    auto& object = GameObject::Create("DanceHowToPlay", &root);
    auto& tutorial = object.AddComponent<DanceHowToPlay>();
    auto& hand = Picture(object.transform(), "_panshouzhi", "DanceHand", {0, 0}, {0, 0}, {130, 130});
    // The pivot is the point that lands on the hand's position, so placing the hand on a button
    // puts the fingertip there and not the middle of the picture.
    hand.pivot = {0.3f, 0.9f};  // the fingertip
    hand.gameObject().SetActive(false);
    tutorial._panshouzhi = &hand.gameObject();
    tutorial._positon1 = &begin.transform().Find("PanelBegin")->gameObject();
    Transform& pads = buttons.transform();
    // One button fills three roles: the second place the hand points at, the up arrow and the up
    // button. The beat button likewise fills two.
    tutorial._positon2 = tutorial._uparrow = tutorial._button_up = &pads.Find("ButtonUp")->gameObject();
    tutorial._positon3 = tutorial._throw = &pads.Find("ButtonBeat")->gameObject();
    // These must match the clip names registered by AddPulse, as the clips are known by name
    // alone.
    tutorial._animation = "Pulse";
    tutorial._lastanimation = "Still";
    // The link runs both ways: the begin screen and the play buttons each get a pointer back to
    // the tutorial.
    begin._dancehowtoplay = &tutorial;
    buttons._dancehowtoplay = &tutorial;
    return tutorial;
}

}  // namespace Rhythm::DanceScreens
