#include "fuzz/FuzzTargets.h"

#include <algorithm>
#include <cerrno>
#include <cfloat>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "ads/MoreAppsHandler.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/Log.h"
#include "engine/data/DataFiles.h"
#include "engine/data/PlayerPrefs.h"
#include "engine/data/Png.h"
#include "engine/driver/Driver.h"
#include "games/pipes/ProgressCodec.h"

namespace fuzz {

namespace {

std::string_view Text(const std::uint8_t* data, std::size_t size) {
    return {reinterpret_cast<const char*>(data), size};
}

// What a catalogue must look like once the checks let it through.
std::string CheckDescriptor(const MoreAppsHandler::MoreAppsDescriptor& d) {
    if (d.Items.size() > std::size_t(std::max(d.AppsCount, 0))) return "more items than apps";
    for (const auto& item : d.Items)
        if (!MoreAppsHandler::IsSafeIconName(item.IconUrl) || !MoreAppsHandler::IsPackageId(item.Id))
            return "an unsafe name passed the checks";
    return "";
}

std::uint32_t Crc(const std::uint8_t* p, std::size_t n) {
    std::uint32_t crc = 0xFFFFFFFFu;
    for (std::size_t i = 0; i < n; ++i) {
        crc ^= p[i];
        for (int k = 0; k < 8; ++k) crc = (crc >> 1) ^ (0xEDB88320u & (0u - (crc & 1u)));
    }
    return crc ^ 0xFFFFFFFFu;
}

// The file with every whole chunk's checksum made right, so that mutated chunk contents reach
// the decoder instead of stopping at the checksum.
std::vector<std::uint8_t> WithGoodChecksums(const std::uint8_t* data, std::size_t size) {
    std::vector<std::uint8_t> out(data, data + size);
    std::size_t pos = 8;
    while (size >= pos + 12) {
        std::size_t length = (std::size_t(out[pos]) << 24) | (std::size_t(out[pos + 1]) << 16) |
                             (std::size_t(out[pos + 2]) << 8) | out[pos + 3];
        if (length > size - pos - 12) break;
        std::uint32_t crc = Crc(&out[pos + 4], length + 4);
        for (int k = 0; k < 4; ++k) out[pos + 8 + length + std::size_t(k)] = std::uint8_t(crc >> (24 - 8 * k));
        pos += 12 + length;
    }
    return out;
}

std::string DecodeChecked(const std::uint8_t* data, std::size_t size) {
    for (int cap : {engine::kIconMaxSide, engine::kImageMaxSide}) {
        engine::Image image;
        std::string error;
        if (!engine::DecodePng(data, size, image, &error, cap)) {
            if (error.empty()) return "a refusal without a reason";
            if (!image.rgba.empty()) return "a refused file left pixels behind";
            continue;
        }
        if (image.width < 1 || image.height < 1 || image.width > cap || image.height > cap)
            return "an image outside the cap: " + std::to_string(image.width) + "x" + std::to_string(image.height);
        if (image.rgba.size() != std::size_t(image.width) * std::size_t(image.height) * 4) return "wrong pixel count";
        // What decodes encodes again and reads back the same.
        if (image.rgba.size() <= 64 * 64 * 4) {
            std::vector<std::uint8_t> again = engine::EncodePng(image);
            engine::Image back;
            if (!engine::DecodePng(again.data(), again.size(), back, &error, cap) || back.rgba != image.rgba)
                return "a decoded image does not survive encoding";
        }
    }
    return "";
}

}  // namespace

std::string Catalogue(const std::uint8_t* data, std::size_t size) {
    engine::Log::Clear();
    std::string_view text = Text(data, size);
    auto downloaded = MoreAppsHandler::Parse(text);
    if (downloaded) {
        if (std::string problem = CheckDescriptor(*downloaded); !problem.empty()) return problem;
    } else if (engine::Log::Count("PromoDeck: Json parse error") != 1) {
        return "a refused catalogue without its one warning";
    }
    // The same bytes as a stored file (the data folder is in memory here) read the same way.
    if (!engine::DataFiles::Write(MoreAppsHandler::DescriptorFile, text)) return "cannot store the catalogue";
    auto stored = MoreAppsHandler::ReadStored();
    engine::DataFiles::Delete(MoreAppsHandler::DescriptorFile);
    engine::Log::Clear();
    if (stored.has_value() != downloaded.has_value()) return "stored and downloaded readings differ";
    if (stored && (stored->Version != downloaded->Version || stored->Items.size() != downloaded->Items.size()))
        return "stored and downloaded catalogues differ";
    return "";
}

std::string Png(const std::uint8_t* data, std::size_t size) {
    if (std::string problem = DecodeChecked(data, size); !problem.empty()) return problem;
    std::vector<std::uint8_t> mended = WithGoodChecksums(data, size);
    return DecodeChecked(mended.data(), mended.size());
}

namespace {
// Whether word i reads whole as a number from `low` to `high` (strtod: any form the driver takes).
bool Within(const std::vector<std::string>& w, std::size_t i, double low, double high) {
    if (i >= w.size() || w[i].empty()) return false;
    char* end = nullptr;
    double v = std::strtod(w[i].c_str(), &end);
    return *end == 0 && v >= low && v <= high;
}

// What a line that passed the driver's check may hold: every number in the range its command
// states. "" when it does, else the command whose range let something through.
std::string CheckedRanges(const std::vector<std::string>& w) {
    const std::string& c = w[0];
    constexpr double kPixels = 1e6;
    if (c == "wait" && !Within(w, 1, 0, 86400)) return "wait out of range";
    if (c == "frames" && !Within(w, 1, 0, 5184000)) return "frames out of range";
    if ((c == "tap" || c == "press" || c == "move" || c == "release") &&
        !(Within(w, 1, -kPixels, kPixels) && Within(w, 2, -kPixels, kPixels)))
        return c + " off every screen";
    if (c == "swipe") {
        for (std::size_t i = 1; i <= 4; ++i)
            if (!Within(w, i, -kPixels, kPixels)) return "swipe off every screen";
        if (!Within(w, 5, 0, 60)) return "swipe seconds out of range";
    }
    if (c == "stick" && !(Within(w, 1, -1, 1) && Within(w, 2, -1, 1))) return "stick out of range";
    if (c == "button" && !Within(w, 1, 1, 3)) return "button out of range";
    if (c == "set" && w.size() == 4) {  // a value that reads as a number is stored as one
        char* end = nullptr;
        errno = 0;
        long long whole = std::strtoll(w[3].c_str(), &end, 10);
        if (!w[3].empty() && *end == 0 && errno == 0 && (whole < INT32_MIN || whole > INT32_MAX))
            return "set pref beyond the stored integers";
        double v = std::strtod(w[3].c_str(), &end);
        if (!w[3].empty() && *end == 0 && std::isfinite(v) && std::fabs(v) > FLT_MAX) return "set pref beyond the stored numbers";
    }
    if (c == "mic" && w.size() == 5 && !(Within(w, 3, 0, 1) && Within(w, 4, 0, 1e308))) return "mic tone out of range";
    return "";
}
}  // namespace

std::string DriverLine(const std::uint8_t* data, std::size_t size) {
    std::string line(Text(data, size));
    std::vector<std::string> words = engine::Driver::Split(line);
    // The words hold every character of the line but the quotes and the unquoted blanks, in order.
    std::string kept;
    bool quoted = false;
    for (char c : line) {
        if (c == '"')
            quoted = !quoted;
        else if (quoted || (c != ' ' && c != '\t' && c != '\r'))
            kept += c;
    }
    std::string joined;
    for (const std::string& w : words) joined += w;
    if (joined != kept) return "words lost or gained characters";
    if (words.size() > line.size()) return "more words than characters";

    // The whole reading of the line as a command, which runs nothing: it passes or is a script
    // error that says why, and what passes keeps to its command's ranges.
    std::vector<std::string> checked;
    engine::DriverResult result = engine::Driver::Check(line, &checked);
    if (result.status != engine::DriverResult::Status::Ok && result.status != engine::DriverResult::Status::ScriptError)
        return "a check that expected or quit";
    if (!result.ok()) return result.message.empty() ? "a script error without a reason" : "";
    if (checked.size() > words.size()) return "a comment gained words";
    return checked.empty() ? "" : CheckedRanges(checked);
}

std::string PrefsStore(const std::uint8_t* data, std::size_t size) {
    std::string error;
    auto entries = engine::PlayerPrefs::ReadStoreBytes(Text(data, size), &error);
    if (!entries) return error.empty() ? "a refusal without a reason" : "";
    for (std::size_t i = 0; i < entries->size(); ++i) {
        const auto& e = (*entries)[i];
        if (e.type != "int" && e.type != "float" && e.type != "string") return "unknown type " + e.type;
        if (i > 0 && !((*entries)[i - 1].key < e.key)) return "keys not sorted and unique";
    }
    return "";
}

namespace {
// Records that load must hold stars 0 to 3 and survive a second trip through the codec unchanged.
std::string CheckProgress(const Pipes::MissionsData& loaded, std::string (*encode)(const Pipes::MissionsData&),
                          bool (*decode)(std::string_view, Pipes::MissionsData&, std::string*)) {
    for (const auto& m : loaded)
        for (const auto& l : m.levelsData)
            if (int(l.starsNumber) < 0 || int(l.starsNumber) > 3) return "stars outside 0 to 3 loaded";
    Pipes::MissionsData again;
    std::string error;
    if (!decode(encode(loaded), again, &error)) return "a loaded record does not load again: " + error;
    if (again != loaded) return "a loaded record changed on a second trip";
    return "";
}
}  // namespace

std::string PipesBinary(const std::uint8_t* data, std::size_t size) {
    Pipes::MissionsData out;
    std::string error;
    if (!Pipes::ProgressCodec::DecodeBinary(Text(data, size), out, &error))
        return error.empty() ? "a failed load gave no reason" : "";
    return CheckProgress(out, Pipes::ProgressCodec::EncodeBinary, Pipes::ProgressCodec::DecodeBinary);
}

std::string PipesXml(const std::uint8_t* data, std::size_t size) {
    Pipes::MissionsData out;
    std::string error;
    if (!Pipes::ProgressCodec::DecodeXml(Text(data, size), out, &error))
        return error.empty() ? "a failed load gave no reason" : "";
    return CheckProgress(out, Pipes::ProgressCodec::EncodeXml, Pipes::ProgressCodec::DecodeXml);
}

std::string Wav(const std::uint8_t* data, std::size_t size) {
    std::string error;
    auto clip = engine::AudioClip::DecodeWav(data, size, "fuzz", &error);
    if (!clip) return error.empty() ? "a refusal without a reason" : "";
    if (clip->channels() != 1 && clip->channels() != 2) return "a clip of " + std::to_string(clip->channels()) + " channels";
    if (clip->frequency() < 1 || clip->frequency() > engine::AudioClip::kMaxFrequency) return "a sample rate out of range";
    // Every sample came from the file's bytes: at least one byte each.
    const std::size_t count = std::size_t(clip->samples()) * std::size_t(clip->channels());
    if (clip->samples() < 1 || count > size) return "more samples than the file has bytes";
    for (std::size_t i = 0; i < count; ++i)
        if (!(clip->data()[i] >= -1.0f && clip->data()[i] <= 1.0f)) return "a sample outside -1 to 1";
    // What decodes writes again as float samples and reads back the same.
    std::vector<std::uint8_t> again = clip->EncodeWav(engine::WavFormat::Float32);
    auto back = engine::AudioClip::DecodeWav(again.data(), again.size(), "again", &error);
    if (!back) return "a decoded clip does not decode again: " + error;
    if (back->samples() != clip->samples() || back->channels() != clip->channels() ||
        back->frequency() != clip->frequency() || !std::equal(clip->data(), clip->data() + count, back->data()))
        return "a decoded clip changed on a second trip";
    return "";
}

}  // namespace fuzz
