#pragma once
// The home scene's photo: renders the camera into an off-screen picture, shows
// it on a panel with save, share and close buttons, and saves it as a PNG file
// in the first usable save folder. The game is frozen while the panel is open.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/render/Camera.h"
#include "engine/platform/Clock.h"
#include "engine/render/Image.h"
#include "engine/core/Object.h"
#include "engine/ui/TextureImage.h"

class ScreenShotControl : public engine::Component {
    ENGINE_TYPE(ScreenShotControl)
public:
    enum class FileType { PNG = 0, JPG = 1 };
    enum class CaptureMethod { CaptureScreenshot = 0, RenderTexture = 1, Cutout = 2 };
    static constexpr const char* FixedBaseName = "Photo";  // when no base can be derived

    // content
    float renderSizeMultiplier = 1;           // photo size relative to the camera's pixels
    int captureSizeMultiplier = 1;            // only in the resolution part of the file name
    std::string customName;                   // base of the file name; empty: the app's name
    std::string customDirectory;              // not used by the photo
    bool applicationPath = true;              // not used by the photo
    bool includeCamName = false;              // the camera's name after the base (a plain name has none)
    bool includeDate = true;
    bool includeResolution = true;
    FileType fileType = FileType::PNG;
    CaptureMethod captureMethod = CaptureMethod::CaptureScreenshot;  // only for the resolution part
    engine::Camera* CurrentCamera = nullptr;  // what is photographed; null: the main camera
    engine::GameObject* ScreenShotPanel = nullptr;
    engine::ui::TextureImage* TextureShot = nullptr;   // shows the photo when IsNGUI is set
    engine::ui::TextureImage* TextureShot2 = nullptr;  // shows it otherwise
    bool IsNGUI = true;                       // which widget shows the photo; presses wait out the guard
    std::function<void()> enterScreen;        // the character's EnterScreen; empty: nothing
    std::vector<std::string> saveFolders;     // the device's files folders, internal then external;
                                              // the data folder is always tried last

    // state
    std::vector<std::uint8_t> tempBytes;           // the photo as PNG
    std::string tempPath;                          // where it will be saved ("" when nowhere)
    std::shared_ptr<engine::Image> tempTexture;    // the photo
    bool IsTakeShot = false;                       // a photo is being taken

    ScreenShotControl();
    void Publish(engine::Fields& f) const override;

    void CaptureRenderTexture();
    void SaveScreenShot();
    void ShareTexture();
    void CloseScreenShot();

    // The first save folder that exists or can be made and can be written; "" when none.
    std::string FindSaveFolder() const;
    // The photo's file name for `camera` (may be null) and a photo of `width` x `height` taken at `now`:
    // the app's name, the date and time, the size ("Chatty_Pets_2026-12-24-10-00-00_1280x720.png").
    // A photo whose name is taken in its folder gets "-2", "-3", ... before the extension.
    std::string FileName(const engine::Camera* camera, int width, int height, const engine::DateTime& now) const;

private:
    void ClosePanel();
};
