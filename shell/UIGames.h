#pragma once
// The mini-game selector ("Games"): a button per mini-game loads that game's
// scene in the background behind a loading panel; the back button and the back
// key lead home, usually through an ad whose kind is drawn at random.
#include <memory>
#include <string>

#include "engine/core/Object.h"
#include "engine/core/Scene.h"

class UIGames : public engine::Component {
    ENGINE_TYPE(UIGames)
public:
    // content
    engine::GameObject* LoadingPanel = nullptr;  // covers the screen while a game loads

    UIGames();
    void Start() override;
    void Update() override;
    void OnDestroy() override;
    void Publish(engine::Fields& f) const override;

    // `number` is the name of the mini-game's scene.
    void SelectGames(const std::string& number);
    void ExitGames();

private:
    std::shared_ptr<engine::AsyncLoad> _load;  // state: the game being loaded
};
