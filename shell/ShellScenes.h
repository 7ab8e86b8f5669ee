#pragma once
// The scenes of the app shell: the logo and the loading screens.
namespace ShellScenes {
// The start scene: the logo and the ad service.
void BuildLogo();
// "Main": the loading screen into the home scene.
void BuildMainLoading();
// The loading screen with tips on the way to the walk and rampage scenes.
void BuildTipsLoading();
}  // namespace ShellScenes
