#pragma once
// Saving and loading the puzzle's progress list in a file of the data folder,
// binary or XML. Every operation logs what it does and returns nothing (or
// false) instead of failing: a damaged file gives "Exception : " + what is wrong.
// A path is the data folder's path of a plain file name, or the plain name alone
// (the run keeps its data folder in memory); anything else is refused.
#include <optional>
#include <string>

#include "games/pipes/ProgressData.h"

namespace Pipes {

class FileManager {
public:
    // True when the file was written (atomically: a killed save leaves the old file).
    static bool SaveDataToBinaryFile(const MissionsData* data, const std::string& filePath);
    static std::optional<MissionsData> LoadDataFromBinaryFile(const std::string& filePath);
    static bool SaveDataToXMLFile(const MissionsData* data, const std::string& filePath);
    static std::optional<MissionsData> LoadDataFromXMLFile(const std::string& filePath);

    // The app's private persistent-data folder.
    static std::string GetAndroidFileFolder();
    static std::string GetIPhoneFileFolder();
    static std::string GetCurrentPlatformFileFolder();
    // The app's data folder.
    static std::string GetOthersFileFolder();
    // Left empty on purpose: the puzzle keeps its files.
    static void CleanFolderFiles(const std::string& path);
};

}  // namespace Pipes
