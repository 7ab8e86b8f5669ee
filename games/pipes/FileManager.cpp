/*
 * Writes and reads the mission list as one file, with the shared steps in Save and Load and the
 * format supplied as an encode or decode function. Both first reduce the path to a plain name in
 * the data folder, since DataFiles is addressed by name. Each failure is logged and ends in false
 * or nullopt.
 */
#include "games/pipes/FileManager.h"

#include "engine/core/Log.h"
#include "engine/data/DataFiles.h"
#include "engine/platform/Application.h"
#include "games/pipes/ProgressCodec.h"

using engine::DataFiles;
using engine::Log;

namespace Pipes {

namespace {
// The plain file name `path` stands for in the data folder, or "" when it names no such file.
std::string FileNameOf(const std::string& path) {
    // Takes the text after the last slash, or the whole path when it has none.
    std::string name = path.substr(path.rfind('/') == std::string::npos ? 0 : path.rfind('/') + 1);
    if (!DataFiles::IsPlainName(name)) return "";
    // Accepts a bare name or exactly the path that PathOf builds for it. A path in another folder
    // that merely ends in a plain name gives "".
    if (name == path || DataFiles::PathOf(name) == path) return name;
    return "";
}

// Returns false so that a bool caller can log and leave in one statement.
bool Exception(const std::string& message) {
    Log::Error("Exception : " + message);
    return false;
}

bool Save(const MissionsData* data, const std::string& filePath, const char* emptyPathText, const char* what,
          std::string (*encode)(const MissionsData&)) {
    if (filePath.empty()) {
        Log::Info(emptyPathText);
        return false;
    }
    // Must come before the encode call below, which dereferences the pointer.
    if (!data) {
        Log::Info("Data is Null");
        return false;
    }
    Log::Info(std::string("Saving Data to ") + what + " File " + filePath);
    std::string name = FileNameOf(filePath), error;
    if (name.empty()) return Exception(filePath + " is outside the data folder");
    if (!DataFiles::Write(name, encode(*data), &error)) return Exception(error);
    return true;
}

std::optional<MissionsData> Load(const std::string& filePath, const char* what,
                                 bool (*decode)(std::string_view, MissionsData&, std::string*)) {
    if (filePath.empty()) {
        Log::Info("Null or Empty file path");
        return std::nullopt;
    }
    std::string name = FileNameOf(filePath);
    if (name.empty()) {
        Exception(filePath + " is outside the data folder");
        return std::nullopt;
    }
    if (!DataFiles::Exists(name)) {
        // A missing file is logged as information, not as an error; InitGameData answers the
        // nullopt by storing fresh records.
        Log::Info(filePath + " is not exists");
        return std::nullopt;
    }
    Log::Info(std::string("Loading Data from ") + what + " File " + filePath);
    auto bytes = DataFiles::Read(name);
    if (!bytes) {
        Exception(filePath + " cannot be read");
        return std::nullopt;
    }
    // Decoding fills a local list, so a file that fails halfway never hands partial records to the
    // caller.
    MissionsData out;
    std::string error;
    if (!decode(*bytes, out, &error)) {
        Exception(error);
        return std::nullopt;
    }
    return out;
}
}  // namespace

bool FileManager::SaveDataToBinaryFile(const MissionsData* data, const std::string& filePath) {
    return Save(data, filePath, "Null or Empty file path", "Binary", ProgressCodec::EncodeBinary);
}

std::optional<MissionsData> FileManager::LoadDataFromBinaryFile(const std::string& filePath) {
    return Load(filePath, "Binary", ProgressCodec::DecodeBinary);
}

bool FileManager::SaveDataToXMLFile(const MissionsData* data, const std::string& filePath) {
    return Save(data, filePath, "Null or Empty path", "XML", ProgressCodec::EncodeXml);
}

std::optional<MissionsData> FileManager::LoadDataFromXMLFile(const std::string& filePath) {
    return Load(filePath, "XML", ProgressCodec::DecodeXml);
}

// This and the next three return the same folder whatever the platform.
std::string FileManager::GetAndroidFileFolder() { return engine::Application::persistentDataPath(); }
std::string FileManager::GetIPhoneFileFolder() { return engine::Application::persistentDataPath(); }
std::string FileManager::GetCurrentPlatformFileFolder() { return engine::Application::persistentDataPath(); }
std::string FileManager::GetOthersFileFolder() { return engine::Application::persistentDataPath(); }
void FileManager::CleanFolderFiles(const std::string&) {}

}  // namespace Pipes
