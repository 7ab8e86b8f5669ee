#include "shell/ScreenShotControl.h"

#include <cmath>
#include <cstdio>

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

// The next-to-last part of a path split at "/", or "" when there is none.
std::string NextToLast(const std::string& path) {
    std::vector<std::string> parts;
    size_t start = 0;
    while (true) {
        size_t slash = path.find('/', start);
        parts.push_back(path.substr(start, slash - start));
        if (slash == std::string::npos) break;
        start = slash + 1;
    }
    return parts.size() >= 2 ? parts[parts.size() - 2] : "";
}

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
    Bind("CaptureRenderTexture", &ScreenShotControl::CaptureRenderTexture);
    Bind("SaveScreenShot", &ScreenShotControl::SaveScreenShot);
    Bind("ShareTexture", &ScreenShotControl::ShareTexture);
    Bind("CloseScreenShot", &ScreenShotControl::CloseScreenShot);
}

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
    std::string base = customName.empty() ? NextToLast(engine::Application::persistentDataPath()) : customName;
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
        std::string resolution = "-x-";
        if (camera && captureMethod == CaptureMethod::RenderTexture)
            resolution = std::to_string(width) + "x" + std::to_string(height);
        else if (camera)
            resolution = std::to_string(camera->pixelWidth() * captureSizeMultiplier) + "x" +
                         std::to_string(camera->pixelHeight() * captureSizeMultiplier);
        name += "_" + resolution;
    }
    name += fileType == FileType::PNG ? ".png" : ".jpg";
    return engine::DataFiles::IsPlainName(name) ? name : std::string(FixedBaseName) + ".png";
}

void ScreenShotControl::CaptureRenderTexture() {
    if (IsNGUI && MenuGuard::Blocked()) return;
    engine::Camera* camera = CurrentCamera ? CurrentCamera : engine::Camera::main();
    IsTakeShot = true;
    engine::Time::SetTimeScale(0);
    int width = camera ? int(std::floor(float(camera->pixelWidth()) * renderSizeMultiplier)) : 0;
    int height = camera ? int(std::floor(float(camera->pixelHeight()) * renderSizeMultiplier)) : 0;
    std::string folder = FindSaveFolder();
    tempPath = folder.empty() ? "" : folder + "/" + FileName(camera, width, height, engine::Clock::Now());

    auto photo = std::make_shared<engine::Image>();
    if (!camera || !engine::RenderCamera(*camera, width, height, *photo)) *photo = engine::Image::Filled(240, 400);
    for (size_t i = 3; i < photo->rgba.size(); i += 4) photo->rgba[i] = 255;  // a photo has no see-through parts
    tempTexture = photo;
    tempBytes = engine::EncodePng(*photo);

    auto shown = std::make_shared<engine::Texture>();
    shown->name = "ScreenShot";
    shown->image = std::make_shared<engine::Image>();
    engine::DecodePng(tempBytes.data(), tempBytes.size(), *shown->image, nullptr);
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
    if (!tempBytes.empty() && engine::DataFiles::Write(kShareFile, data)) image = engine::DataFiles::PathOf(kShareFile);
    engine::Application::Share(UIOutDoor::ShareText(), image);
}

void ScreenShotControl::CloseScreenShot() {
    engine::Time::SetTimeScale(1);
    if (enterScreen) enterScreen();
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
