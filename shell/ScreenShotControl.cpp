/*
 * Takes a photo through a camera, keeps it in memory and writes it out on request.
 * CaptureRenderTexture stops game time, settles the target path, renders, encodes to PNG and opens
 * the panel. SaveScreenShot, ShareTexture and CloseScreenShot then work on the tempBytes and
 * tempPath which that capture left behind, so a capture has to come first. Saving and closing both
 * end in ClosePanel, which also brings back the catalogue button hidden during the capture;
 * sharing leaves the panel open.
 */
#include "shell/ScreenShotControl.h"

#include <cmath>
#include <cstdio>
#include <filesystem>
#include <system_error>

#include "ads/MoreAppsHandler.h"
#include "engine/platform/Application.h"
#include "engine/data/DataFiles.h"
#include "engine/core/Log.h"
#include "engine/data/Png.h"
#include "engine/render/Renderer.h"
#include "engine/data/Resources.h"
#include "engine/core/Time.h"
#include "shell/MenuGuard.h"
#include "shell/UIOutDoor.h"

using engine::Log;

namespace {
constexpr const char* kShareFile = "SharePhoto.png";

bool SafeChar(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' || c == '-' ||
           c == '.';
}

// A name part as it may stand in a file name: anything but letters, digits, '_', '-' and '.' becomes '_'.
std::string Clean(std::string part) {
    for (char& c : part)
        if (!SafeChar(c)) c = '_';
    return part;
}

// `name` in `folder`, or when a file of that name is there, the name with "-2", "-3", ... before its
// extension, the first that is free: two photos taken in the same second are both kept.
bool Taken(const std::string& folder, const std::string& name) {
    // symlink_status looks at the entry itself and does not follow links, so a link whose target
    // is gone still counts as taken.
    std::error_code ec;
    return std::filesystem::symlink_status(std::filesystem::path(folder) / name, ec).type() !=
           std::filesystem::file_type::not_found;
}

std::string UnusedName(const std::string& folder, const std::string& name) {
    // The split is at the last dot: a taken "Photo.v1.png" becomes "Photo.v1-2.png". Without a dot
    // the whole name is the stem and the number goes at the end.
    const size_t dot = name.rfind('.');
    const std::string stem = name.substr(0, dot), extension = dot == std::string::npos ? "" : name.substr(dot);
    std::string candidate = name;
    for (int n = 2; Taken(folder, candidate); ++n)
        candidate = stem + "-" + std::to_string(n) + extension;
    return candidate;
}

// Does nothing when there is no catalogue instance, so photos work without one.
void ShowCatalogueButton(bool on) {
    if (MoreAppsHandler* more = MoreAppsHandler::Instance.get()) {
        if (on)
            more->ShowButton();
        else
            more->HideButton();
    }
}
}  // namespace

ScreenShotControl::ScreenShotControl() {
    // Buttons address these operations by string, so a name changed here must also change where
    // the buttons are wired.
    Bind("CaptureRenderTexture", &ScreenShotControl::CaptureRenderTexture);
    Bind("SaveScreenShot", &ScreenShotControl::SaveScreenShot);
    Bind("ShareTexture", &ScreenShotControl::ShareTexture);
    Bind("CloseScreenShot", &ScreenShotControl::CloseScreenShot);
}

// The order of saveFolders is the order of preference. A missing folder is created during the
// search, so even this const method can change the disk. A folder that cannot be made or written
// to is passed over for the next one.
std::string ScreenShotControl::FindSaveFolder() const {
    std::vector<std::string> candidates = saveFolders;
    candidates.push_back(engine::Application::persistentDataPath());
    for (const std::string& folder : candidates) {
        if (folder.empty()) continue;
        if (!engine::DataFiles::FolderExists(folder)) {
            Log::Info("creating directory: " + folder);
            if (!engine::DataFiles::CreateFolder(folder)) continue;
        }
        if (engine::DataFiles::CanWriteIn(folder)) return folder;
        Log::Warning("persistent data path not writable: " + folder);
    }
    return "";
}

std::string ScreenShotControl::FileName(const engine::Camera* camera, int width, int height,
                                        const engine::DateTime& now) const {
    // The app's name as it may stand in a file name ("Chatty Pets" gives "Chatty_Pets"); a custom
    // name is taken as it is or not at all.
    std::string base = customName.empty() ? Clean(engine::Application::productName()) : customName;
    // "My Photo" differs from its cleaned form "My_Photo", so as a custom name it is dropped for
    // FixedBaseName. The app's name is already cleaned at this point and falls back only when it
    // is empty or starts with a dot.
    if (base.empty() || base.front() == '.' || Clean(base) != base) base = FixedBaseName;
    std::string name = base;
    if (includeCamName) name += "_" + Clean(camera ? camera->gameObject().name : "CameraName");
    if (includeDate) {
        char date[32];
        std::snprintf(date, sizeof date, "%04d-%02d-%02d-%02d-%02d-%02d", now.year, now.month, now.day, now.hour,
                      now.minute, now.second);
        name += std::string("_") + date;
    }
    if (includeResolution) {
        // Without a camera the text stays "-x-". With the RenderTexture method it is the size
        // passed in; otherwise it is the camera's pixels times captureSizeMultiplier, so 1280 by
        // 720 with a multiplier of 2 reads "2560x1440".
        std::string resolution = "-x-";
        if (camera && captureMethod == CaptureMethod::RenderTexture)
            resolution = std::to_string(width) + "x" + std::to_string(height);
        else if (camera)
            resolution = std::to_string(camera->pixelWidth() * captureSizeMultiplier) + "x" +
                         std::to_string(camera->pixelHeight() * captureSizeMultiplier);
        name += "_" + resolution;
    }
    name += fileType == FileType::PNG ? ".png" : ".jpg";
    // A name that fails this last check is replaced as a whole, date and size included.
    return engine::DataFiles::IsPlainName(name) ? name : std::string(FixedBaseName) + ".png";
}

void ScreenShotControl::CaptureRenderTexture() {
    // This has to come before anything is changed: a blocked press must not stop the game's time
    // without a panel to start it again.
    if (IsNGUI && MenuGuard::Blocked()) return;
    engine::Camera* camera = CurrentCamera ? CurrentCamera : engine::Camera::main();
    IsTakeShot = true;
    // Game time stands still from here until save, share or close sets the scale back to 1.
    engine::Time::SetTimeScale(0);
    // Fractions are cut off: 1281 pixels at a multiplier of 0.5 give 640. Without a camera both
    // sizes are 0.
    int width = camera ? int(std::floor(float(camera->pixelWidth()) * renderSizeMultiplier)) : 0;
    int height = camera ? int(std::floor(float(camera->pixelHeight()) * renderSizeMultiplier)) : 0;
    std::string folder = FindSaveFolder();
    // The path is fixed now and not when saving, so the date in the name is that of the capture.
    // An empty path records that no folder was usable.
    tempPath = folder.empty() ? "" : folder + "/" + UnusedName(folder, FileName(camera, width, height, engine::Clock::Now()));

    auto photo = std::make_shared<engine::Image>();
    // With no camera, or when rendering fails, a plain filled image takes the photo's place, so
    // the panel and the encoder still have something to work on.
    if (!camera || !engine::RenderCamera(*camera, width, height, *photo)) *photo = engine::Image::Filled(240, 400);
    // Each pixel takes four bytes with the opacity last, hence indexes 3, 7, 11 and so on. This
    // must run before the encoding below, or the file would keep the rendered opacity.
    for (size_t i = 3; i < photo->rgba.size(); i += 4) photo->rgba[i] = 255;  // a photo has no see-through parts
    tempTexture = photo;
    tempBytes = engine::EncodePng(*photo);  // one pass, straight from the photo's rows

    // The panel shows the photo itself: the file holds exactly these pixels.
    auto shown = std::make_shared<engine::Texture>();
    shown->name = "ScreenShot";
    shown->image = photo;
    if (engine::ui::TextureImage* target = IsNGUI ? TextureShot : TextureShot2) target->texture = shown;
    if (ScreenShotPanel) ScreenShotPanel->SetActive(true);
    IsTakeShot = false;
    ShowCatalogueButton(false);
}

void ScreenShotControl::SaveScreenShot() {
    engine::Time::SetTimeScale(1);
    if (enterScreen) enterScreen();
    size_t slash = tempPath.rfind('/');
    std::string error = "no save folder";
    // The slash test comes first because an empty tempPath has no slash, and the substr calls rely
    // on a valid position. "/files/Photo.png" is split into the folder "/files" and the name
    // "Photo.png".
    bool saved = slash != std::string::npos && !tempBytes.empty() &&
                 engine::DataFiles::WriteIn(tempPath.substr(0, slash), tempPath.substr(slash + 1),
                                            std::string_view(reinterpret_cast<const char*>(tempBytes.data()),
                                                             tempBytes.size()),
                                            &error);
    if (saved)
        Log::Info("ScreenShot saved: " + tempPath);
    else
        Log::Warning("ScreenShot not saved: " + error);
    ClosePanel();
}

void ScreenShotControl::ShareTexture() {
    engine::Time::SetTimeScale(1);
    std::string image;
    std::string data(tempBytes.begin(), tempBytes.end());
    // The shared copy always goes under the same name, so shares do not pile up as files, and it
    // does not need an earlier save. If the write fails, image stays empty and the text is shared
    // without a picture.
    if (!tempBytes.empty() && engine::DataFiles::Write(kShareFile, data)) image = engine::DataFiles::PathOf(kShareFile);
    engine::Application::Share(UIOutDoor::ShareText(), image);
}

void ScreenShotControl::CloseScreenShot() {
    engine::Time::SetTimeScale(1);
    if (enterScreen) enterScreen();
    // Only the encoded bytes are dropped. tempTexture stays, so Publish goes on reporting the size
    // of the last photo.
    tempBytes.clear();
    ClosePanel();
}

void ScreenShotControl::ClosePanel() {
    if (ScreenShotPanel) ScreenShotPanel->SetActive(false);
    ShowCatalogueButton(true);
}

void ScreenShotControl::Publish(engine::Fields& f) const {
    f.Add("tempPath", tempPath);
    f.Add("IsTakeShot", IsTakeShot);
    f.Add("photoWidth", tempTexture ? tempTexture->width : 0);
    f.Add("photoHeight", tempTexture ? tempTexture->height : 0);
}
