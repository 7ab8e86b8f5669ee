/*
 * Assembles the dance scene in code: stage, dancer, camera, sound, screens and the objects that
 * tie them together. Build runs the helpers in turn and passes their results on as raw pointers,
 * with DanceControl as the hub that the sound, screens and camera control are wired to. The code
 * here only creates objects and fills in their fields; the components act on them later. Order
 * matters wherever a step reads a field that an earlier one filled, such as the sound manager, the
 * arrow track and the begin panel.
 */
#include "games/dance/rhythm/GameDanceScene.h"

#include <string>

#include "character/CharacterBody.h"
#include "engine/anim/Animator.h"
#include "engine/audio/Audio.h"
#include "engine/core/Log.h"
#include "engine/data/Resources.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ScreenOverlay.h"
#include "engine/ui/UI.h"
#include "games/dance/rhythm/CameraSwitcher.h"
#include "games/dance/rhythm/DanceBackKey.h"
#include "games/dance/rhythm/DanceCameraControl.h"
#include "games/dance/rhythm/DanceButtonControl.h"
#include "games/dance/rhythm/DanceControl.h"
#include "games/dance/rhythm/DanceGirl.h"
#include "games/dance/rhythm/DanceHowToPlay.h"
#include "games/dance/rhythm/DancePanelBegin.h"
#include "games/dance/rhythm/DancePanelEnd.h"
#include "games/dance/rhythm/DancePanelSet.h"
#include "games/dance/rhythm/DancePanelShowEffect.h"
#include "games/dance/rhythm/DanceProgressControl.h"
#include "games/dance/rhythm/DanceScreens.h"
#include "games/dance/rhythm/DanceSoundManager.h"
#include "games/dance/rhythm/PropActivator.h"
#include "games/dance/rhythm/RhythmMotions.h"
#include "games/dance/rhythm/StageDirector.h"
#include "games/dance/rhythm/TopProgress.h"
#include "shell/Loader.h"

using namespace engine;
using PlayerType = PlayerAniController::PlayerType;

namespace Rhythm::GameDanceScene {

namespace {
const Color kNight = Color::Hex(0x2E1F5E);  // the hall around the stage
// Shared by the floor tiles and the props, which pick a colour with `% 4`; that divisor has to
// follow the number of entries here.
const Color kLights[] = {Color::Hex(0xFF6FB5), Color::Hex(0xFFD23F), Color::Hex(0x5CE1E6), Color::Hex(0x8BD346)};

// The floor, the back wall and the props the director lights: columns of colour and spots.
GameObject& BuildStage() {
    auto& floor = GameObject::Create("Stage");
    // x + z runs from -7 to 7, so adding 16 keeps the sum positive before the remainder is taken;
    // a negative one would become a huge size_t index. The tile at (-4, -3) gets 9 % 4 = 1, and
    // equal sums give diagonal stripes of one colour.
    for (int x = -4; x <= 4; ++x)
        for (int z = -3; z <= 3; ++z)
            CreatePrimitive("Tile", PrimitiveType::Box, &floor.transform(), {float(x) * 1.2f, -0.05f, float(z) * 1.2f},
                            {1.15f, 0.1f, 1.15f}, kLights[size_t((x + z + 16) % 4)]);
    CreatePrimitive("Wall", PrimitiveType::Box, nullptr, {0, 3.5f, 4.6f}, {12, 8, 0.2f}, Color::Hex(0x4B3A8C));
    auto& props = GameObject::Create("Props");
    // Sits on the parent, which stays active, because the props created below start switched off
    // and it is their flags that it sets.
    props.AddComponent<PropActivator>();
    for (int i = 0; i < 6; ++i) {
        const float x = -5 + float(i) * 2;
        auto& prop = GameObject::Create("Prop" + std::to_string(i + 1), &props.transform());
        CreatePrimitive("Column", PrimitiveType::Cylinder, &prop.transform(), {x, 1.5f, 4.2f}, {0.35f, 3, 0.35f},
                        kLights[size_t(i % 4)]);
        // Two colours on from the column, so the two parts of a prop never match: the first prop
        // pairs colours 0 and 2, the sixth pairs 1 and 3.
        CreatePrimitive("Spot", PrimitiveType::Sphere, &prop.transform(), {x, 5.6f, 4.2f}, {0.6f, 0.6f, 0.6f},
                        kLights[size_t((i + 2) % 4)]);
        // Stays off until StageDirector::Start broadcasts ActivateProps. Only this object is
        // switched; its column and spot follow as its children.
        prop.SetActive(false);
    }
    return props;
}

// The cat as the home builds it, with the stage's animator, and the points over its head.
DanceGirl& BuildDancer(GameObject*& head, GameObject*& comboHead) {
    GameObject& root = GameObject::Create(PlayerTypeName(PlayerType::Cat));
    BuildBody(root, LookOf(PlayerType::Cat));
    auto& animator = root.AddComponent<Animator>();
    animator.controller = RhythmMotions::Controller();
    auto& girl = root.AddComponent<DanceGirl>();
    girl._dancegirl = &animator;
    // Both points are children of the dancer's root, so they move with it. They go back to Build
    // through the reference parameters, for the popups to be placed by.
    head = &GameObject::Create("HeadPoint", &root.transform());
    head->transform().localPosition = {0, 2.45f, 0};
    comboHead = &GameObject::Create("ComboPoint", &root.transform());
    comboHead->transform().localPosition = {0, 2.95f, 0};
    // What the stage camera looks at: the dancer's middle.
    GameObject::Create("DancerLook", &root.transform()).transform().localPosition = {0, 1.3f, 0};
    return girl;
}

// The camera's sweep while the child waits for the countdown: from farther back along its
// view, in to its place (the camera's own offsets from where it stands).
std::shared_ptr<AnimatorController> CameraMotions(Vector3 back) {
    auto c = std::make_shared<AnimatorController>();
    c->Trigger("CameraReady");
    // Has no motion, so it adds no offset to the camera's place.
    c->State("Still", "", 1);
    AnimationClip sweep;
    sweep.Add("", AnimatedProperty::PositionX, AnimationCurve({{0, back.x}, {1, 0}}));
    sweep.Add("", AnimatedProperty::PositionY, AnimationCurve({{0, back.y}, {1, 0}}));
    // The middle key lies on the straight line between the ends: at 0.3 of the clip, 0.7 of the
    // offset is left. With back.z at about -2.99 that is -2.09, reached 2.1 seconds into the
    // 7-second state.
    sweep.Add("", AnimatedProperty::PositionZ, AnimationCurve({{0, back.z}, {0.3f, back.z * 0.7f}, {1, 0}}));
    c->State("CameraReady", "", 7).Motion(sweep);
    c->AnyState("CameraReady").When("CameraReady").Duration(0.3f);
    return c;
}

// The camera, its viewpoints (all well away from the dancer) and its coloured wash.
CameraSwitcher& BuildCamera(const std::string& lookAt) {
    auto& points = GameObject::Create("CameraPoints");
    // The first point is also where the camera starts. The order here is the index that
    // StageDirector::SwitchCamera takes, as Build hands the same list to the director.
    const Vector3 at[] = {{0, 1.7f, -7}, {-3.5f, 2.4f, -5.5f}, {3.5f, 2.4f, -5.5f},
                          {0, 4, -5.5f}, {-2.2f, 1.2f, -4},    {2.2f, 1.2f, -4}};
    std::vector<GameObject*> viewpoints;
    for (int i = 0; i < 6; ++i) {
        auto& p = GameObject::Create("CameraPoint" + std::to_string(i + 1), &points.transform());
        p.transform().localPosition = at[i];
        viewpoints.push_back(&p);
    }
    auto& camera = GameObject::Create("Main Camera");
    camera.tag = "MainCamera";
    camera.transform().localPosition = at[0];
    // Must come before CameraMotions is called, which is given an offset along the camera's
    // forward direction. Looking from (0, 1.7, -7) to (0, 1.2, 0), three units back is about (0,
    // 0.21, -2.99).
    camera.transform().LookAt({0, 1.2f, 0});
    auto& cam = camera.AddComponent<Camera>();
    cam.fieldOfView = 40;
    cam.backgroundColor = kNight;
    auto& wash = camera.AddComponent<ScreenOverlay>();
    // StageDirector::Update sets this overlay's intensity and enabled flag each frame, so tune the
    // strength through overlayIntensity there or the alpha here.
    wash.color = Color(1, 0.45f, 0.85f, 0.12f);
    auto& switcher = camera.AddComponent<CameraSwitcher>();
    // The target is given by name, so the string has to match an object in the scene: Build passes
    // "DancerLook", which BuildDancer creates.
    switcher.targetName = lookAt;
    switcher.points = viewpoints;
    switcher.autoChange = false;  // it jumps only while the song plays
    // Falls from 50 at an input of 3 to 36 at 8, so halfway, at 5.5, the result is 43.
    switcher.fovCurve = AnimationCurve::Linear(3, 50, 8, 36);
    auto& sweep = camera.AddComponent<Animator>();
    sweep.controller = CameraMotions(camera.transform().forward() * -3.f);
    return switcher;
}

// The music and the effects, with the songs by table row.
DanceSoundManager& BuildSound(DanceControl& control) {
    auto& object = GameObject::Create("DanceSoundManager");
    auto& sound = object.AddComponent<DanceSoundManager>();
    sound._dancecontrol = &control;
    // Music and effects get a source each, so the music can have its own volume of 0.8.
    sound._musicsources = &object.AddComponent<AudioSource>();
    sound._musicsources->volume = 0.8f;
    sound._soundsourece = &object.AddComponent<AudioSource>();
    for (const char* path : kSongs) {
        // A song that fails to load only logs a warning, and its null is still pushed so that the
        // later songs keep their rows. Without songs/DrinksOnTheBar, row 1 is null and
        // songs/BeatYourCompetition stays at row 2.
        auto clip = Resources::LoadClip(path);
        if (!clip) Log::Warning(std::string("GameDance: no song ") + path + " (scripts/make-songs makes them)");
        sound._BgMusic.push_back(clip);
    }
    sound._begingready = Loader::LoadAudio("DanceStart");
    sound._endready = Loader::LoadAudio("DanceEnd");
    return sound;
}
}  // namespace

void Build() {
    GameObject& props = BuildStage();
    // BuildDancer fills both, and they are dereferenced when the popups are built, so the dancer
    // has to come first.
    GameObject *head = nullptr, *comboHead = nullptr;
    DanceGirl& girl = BuildDancer(head, comboHead);
    CameraSwitcher& switcher = BuildCamera("DancerLook");

    auto& control = GameObject::Create("DanceControl").AddComponent<DanceControl>();
    control._dancegirl = &girl;
    control._cameraSwitcher = &switcher;
    // Links both ways: BuildSound stores the control in the manager, and the manager is stored in
    // the control. The director's musicPlayer below is read from this field.
    control._dancesoundmanager = &BuildSound(control);

    auto& director = GameObject::Create("StageDirector").AddComponent<StageDirector>();
    director.mainCameraRig = &switcher.gameObject();
    director.cameraPoints = switcher.points;
    director.objectsNeedsActivation = {&props};
    director.musicPlayer = &control._dancesoundmanager->gameObject();
    director.objectsOnTimeline = {&girl.gameObject()};

    auto& canvas = ui::CreateCanvas("UI Root", {1280, 720}, 1);
    Transform& root = canvas.transform();
    const DanceScreens::Clicks clicks{&control, Loader::LoadAudio("DanceClick")};
    control._danceprogresscontrol = &DanceScreens::BuildTrack(root, control);
    control._dancebuttoncontrol = &DanceScreens::BuildPlayButtons(root, control, clicks);
    control._dancepanelshoweffect = &DanceScreens::BuildPopups(root, control, *head, *comboHead);
    control._dancepanelshoweffect->_clipmiss = Loader::LoadAudio("DanceMiss");
    control._panelbegin = &DanceScreens::BuildBegin(root, control, clicks);
    DancePanelSet& settings = DanceScreens::BuildSettings(root, control, clicks);
    control._panelbegin->_dancepanelset = &settings;
    control._dancepanelbegin = &DanceScreens::BuildTransition(root, control);
    control._dancepanelready = &DanceScreens::BuildCountdown(root, control);
    control._panelend = &DanceScreens::BuildResult(root, control, clicks);
    // Takes the begin panel and the play buttons by reference, so both must exist by now. The
    // track was built earlier and therefore gets its tutorial pointer afterwards, further down.
    DanceHowToPlay& tutorial = DanceScreens::BuildTutorial(root, *control._panelbegin, *control._dancebuttoncontrol);

    DanceButtonControl& buttons = *control._dancebuttoncontrol;
    buttons._danceprogresscontrol = control._danceprogresscontrol;
    buttons._clipup = Loader::LoadAudio("DanceUp");
    buttons._clipdown = Loader::LoadAudio("DanceDown");
    buttons._clipleft = Loader::LoadAudio("DanceLeft");
    buttons._clipright = Loader::LoadAudio("DanceRight");
    buttons._beat = Loader::LoadAudio("DanceBeat");
    control._danceprogresscontrol->_dancehowtoplay = &tutorial;
    // The top bar asks the tutorial itself whether to freeze its sweep, so it needs its own
    // pointer besides the track's. BuildTrack has to have set _topprogress, since it is
    // dereferenced here.
    control._danceprogresscontrol->_topprogress->_dancehowtoplay = &tutorial;

    // The camera's part in each state, bound to the controller's states.
    auto& cameraControl = GameObject::Create("DanceCameraControl").AddComponent<DanceCameraControl>();
    cameraControl._maincamera = &switcher.gameObject();
    cameraControl._dancegirl = &girl.gameObject();
    // The handler outlives Build. Its capture refers to the component itself, not to a local copy,
    // so the component must live as long as the subscription.
    control.OnStateEntering.Add(&cameraControl, "SetGirlDanceCamera",
                                [&cameraControl](DanceControl::DanceState s) { cameraControl.SetGirlDanceCamera(s); });

    auto& back = GameObject::Create("DanceBackKey").AddComponent<DanceBackKey>();
    back.settings = &settings;
    back.begin = control._panelbegin;
    back.result = control._panelend;
    back.play = &buttons;
}

}  // namespace Rhythm::GameDanceScene
