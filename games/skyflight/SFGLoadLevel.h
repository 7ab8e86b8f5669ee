#pragma once
// A button of the sky flight that loads a scene (or opens a page) after a
// short sound and, when set, a transition that covers the screen first.
#include <memory>
#include <string>

#include "engine/audio/Audio.h"
#include "engine/core/Object.h"

namespace SkyFlightGame {

class SFGLoadLevel : public engine::Component {
    ENGINE_TYPE(SFGLoadLevel)
public:
    // content
    bool loadOnClick = true;                        // its button's click runs LoadLevel()
    std::string levelName;                          // the scene LoadLevel() loads
    std::string urlName;                            // the page LoadURL() opens
    float loadDelay = 1;                            // seconds before the load
    std::string transition;                         // template made loadDelay - 1 s before the load; empty: none
    std::shared_ptr<engine::AudioClip> soundLoad;   // played once at the press
    engine::AudioSource* soundSource = nullptr;     // its player; found by soundSourceTag when unset
    std::string soundSourceTag = "Sound";
    bool backKey = false;                           // the back key runs LoadLevel() too (the menu's way back)

    SFGLoadLevel();
    void Awake() override;
    void Update() override;
    void Publish(engine::Fields& f) const override;

    void LoadLevel();
    void RestartLevel();
    void LoadURL();

private:
    // A load of any of the scene's buttons is on its way.
    static bool AnyLoading();
    void Begin();
    void MakeTransition();
    void LoadNow();
    void OpenNow();

    // state
    std::string _scene;                             // what the pending load loads
    bool _loading = false;                          // a load or a page is on its way
};

}  // namespace SkyFlightGame
