/*
 * Turns mission records into bytes or XML text and back. The binary side writes fields through Put
 * and reads them in the same order through Reader, which shrinks its view as it goes; the XML side
 * builds an element tree and checks it field by field with ReadMission and ReadLevel. Both
 * decoders fill a local result and move it into the caller's data as the last step, so a failed
 * load leaves that data as it was. Failures go through Fail, which carries the message.
 */
#include "games/pipes/ProgressCodec.h"

#include <charconv>
#include <cstdint>

#include "engine/data/Xml.h"

namespace Pipes::ProgressCodec {

namespace {
constexpr std::string_view kMagic = "DGRD";
constexpr uint16_t kVersion = 1;
// Fixed bytes per record: 9 for a mission without its levels and 10 for a level. The decoder uses
// them as the least space a claimed count must take, so they have to follow any change to the
// fields written.
constexpr size_t kMissionBytes = 4 + 1 + 4;  // ID, isLocked, level count
constexpr size_t kLevelBytes = 4 + 1 + 1 + 4;

// Writes the low bytes of v, lowest first: v = 1 with bytes = 2 gives 01 00. Higher bits are
// dropped. Negative IDs and scores arrive as their 32-bit two's complement pattern, which I32
// turns back.
void Put(std::string& out, uint32_t v, int bytes) {
    for (int i = 0; i < bytes; ++i) out.push_back(char((v >> (8 * i)) & 0xFF));
}

// Reads little-endian fields from the front of the bytes left.
class Reader {
public:
    explicit Reader(std::string_view b) : _b(b) {}
    size_t left() const { return _b.size(); }
    // Takes 1 to 4 bytes; more would shift a 32-bit value too far. When too few are left it fails
    // before touching v or the view. The uint8_t cast keeps a byte such as 0xFF from being
    // sign-extended over the higher bits.
    bool U(int bytes, uint32_t& v) {
        if (_b.size() < size_t(bytes)) return false;
        v = 0;
        for (int i = 0; i < bytes; ++i) v |= uint32_t(uint8_t(_b[i])) << (8 * i);
        _b.remove_prefix(bytes);
        return true;
    }
    bool I32(int& v) {
        uint32_t u;
        if (!U(4, u)) return false;
        v = int(int32_t(u));
        return true;
    }
    bool Bool(bool& v) {
        uint32_t u;
        // A byte above 1 is refused, though it has already been consumed; the decoder gives up on
        // the first failure, so nothing reads on from there.
        if (!U(1, u) || u > 1) return false;
        v = u == 1;
        return true;
    }

private:
    std::string_view _b;
};

// Returns false so that callers can report and leave in one statement; a null error pointer just
// drops the text.
bool Fail(std::string* error, std::string text) {
    if (error) *error = std::move(text);
    return false;
}
}  // namespace

std::string EncodeBinary(const MissionsData& missions) {
    std::string out(kMagic);
    Put(out, kVersion, 2);
    Put(out, uint32_t(missions.size()), 4);
    for (const auto& m : missions) {
        Put(out, uint32_t(m.ID), 4);
        Put(out, m.isLocked ? 1 : 0, 1);
        Put(out, uint32_t(m.levelsData.size()), 4);
        for (const auto& l : m.levelsData) {
            Put(out, uint32_t(l.ID), 4);
            Put(out, l.isLocked ? 1 : 0, 1);
            Put(out, uint32_t(l.starsNumber), 1);
            Put(out, uint32_t(l.bestScore), 4);
        }
    }
    return out;
}

bool DecodeBinary(std::string_view bytes, MissionsData& out, std::string* error) {
    // On input shorter than the magic, substr gives a shorter view and the comparison fails, so
    // the substr on the next line never starts past the end.
    if (bytes.substr(0, kMagic.size()) != kMagic) return Fail(error, "not a progress file (bad magic)");
    Reader r(bytes.substr(kMagic.size()));
    uint32_t version = 0, missionCount = 0;
    if (!r.U(2, version)) return Fail(error, "progress file cut short");
    if (version != kVersion) return Fail(error, "unknown progress file version " + std::to_string(version));
    if (!r.U(4, missionCount)) return Fail(error, "progress file cut short");
    // Tested before the vector is sized, so a damaged count cannot cause a huge allocation. A
    // count of 3 needs at least 27 bytes, so with 20 left it is refused here. The cap comes first
    // and keeps the product small.
    if (missionCount > uint32_t(kMaxMissions) || missionCount * kMissionBytes > r.left())
        return Fail(error, "mission count " + std::to_string(missionCount) + " does not fit the file");
    MissionsData result(missionCount);
    for (auto& m : result) {
        uint32_t levelCount = 0;
        if (!r.I32(m.ID) || !r.Bool(m.isLocked) || !r.U(4, levelCount))
            return Fail(error, "bad or cut-short mission record");
        if (levelCount > uint32_t(kMaxLevelsPerMission) || levelCount * kLevelBytes > r.left())
            return Fail(error, "level count " + std::to_string(levelCount) + " does not fit the file");
        m.levelsData.resize(levelCount);
        for (auto& l : m.levelsData) {
            uint32_t stars = 0;
            if (!r.I32(l.ID) || !r.Bool(l.isLocked) || !r.U(1, stars) || !r.I32(l.bestScore))
                return Fail(error, "bad or cut-short level record");
            // Stars are lenient where the lock byte is strict: a stored 7 becomes ZERO and loading
            // goes on.
            l.starsNumber = LevelData::StarsFromInt(int(stars));
        }
    }
    if (r.left() != 0) return Fail(error, std::to_string(r.left()) + " bytes after the last record");
    out = std::move(result);
    return true;
}

namespace {
const char* BoolText(bool b) { return b ? "true" : "false"; }

bool ParseInt(const std::string& text, int& v) {
    const char* end = text.data() + text.size();
    // The whole text must be one number: "12a" stops before the end, "+5" and leading spaces do
    // not parse, and 2147483648 is out of range for int. On false v may still have been written,
    // as with "12a", so callers must not use it.
    auto [p, ec] = std::from_chars(text.data(), end, v);
    return ec == std::errc() && p == end && !text.empty();
}

bool ParseBool(const std::string& text, bool& v) {
    if (text == "true") v = true;
    else if (text == "false") v = false;
    else return false;
    return true;
}

// Names are tried first, then numbers: "TWO" and "2" both give TWO, "7" gives ZERO, and "two"
// fails because it is neither.
bool ParseStars(const std::string& text, LevelData::StarsNumber& v) {
    for (int i = 0; i <= 3; ++i)
        if (text == LevelData::StarsName(LevelData::StarsNumber(i))) {
            v = LevelData::StarsNumber(i);
            return true;
        }
    int number;  // an out-of-range enumerator value, written as a number
    if (!ParseInt(text, number)) return false;
    v = LevelData::StarsFromInt(number);
    return true;
}

// The children of `e` must be exactly `names`, in order.
bool HasFields(const engine::XmlElement& e, std::initializer_list<std::string_view> names) {
    // Equal sizes are what keep the indexing below in range.
    if (e.children.size() != names.size()) return false;
    size_t i = 0;
    for (std::string_view n : names)
        if (e.children[i++].name != n) return false;
    return true;
}

bool ReadLevel(const engine::XmlElement& e, LevelData& l) {
    // The order of the tests matters: HasFields proves there are four children before they are
    // indexed. A false return may leave l half filled, which is harmless because DecodeXml then
    // discards its result.
    return e.name == "LevelData" && HasFields(e, {"ID", "isLocked", "starsNumber", "bestScore"}) &&
           ParseInt(e.children[0].text, l.ID) && ParseBool(e.children[1].text, l.isLocked) &&
           ParseStars(e.children[2].text, l.starsNumber) && ParseInt(e.children[3].text, l.bestScore);
}

bool ReadMission(const engine::XmlElement& e, MissionData& m, std::string* error) {
    if (e.name != "MissionData" || !HasFields(e, {"ID", "isLocked", "levelsData"}) ||
        !ParseInt(e.children[0].text, m.ID) || !ParseBool(e.children[1].text, m.isLocked))
        return Fail(error, "bad mission record <" + e.name + ">");
    const auto& levels = e.children[2].children;
    // The cap is checked before the resize, as for the binary counts.
    if (levels.size() > size_t(kMaxLevelsPerMission)) return Fail(error, "too many level records");
    m.levelsData.resize(levels.size());
    for (size_t i = 0; i < levels.size(); ++i)
        if (!ReadLevel(levels[i], m.levelsData[i])) return Fail(error, "bad level record in mission " + std::to_string(m.ID));
    return true;
}
}  // namespace

// The order of the Add calls is part of the format, since HasFields compares children by position;
// a field added or moved here needs the same change in ReadMission or ReadLevel.
std::string EncodeXml(const MissionsData& missions) {
    engine::XmlElement root{"ArrayOfMissionData", {}, {}};
    for (const auto& m : missions) {
        auto& me = root.Add("MissionData");
        me.Add("ID", std::to_string(m.ID));
        me.Add("isLocked", BoolText(m.isLocked));
        auto& levels = me.Add("levelsData");
        for (const auto& l : m.levelsData) {
            auto& le = levels.Add("LevelData");
            le.Add("ID", std::to_string(l.ID));
            le.Add("isLocked", BoolText(l.isLocked));
            le.Add("starsNumber", LevelData::StarsName(l.starsNumber));
            le.Add("bestScore", std::to_string(l.bestScore));
        }
    }
    return engine::Xml::Write(root);
}

bool DecodeXml(std::string_view bytes, MissionsData& out, std::string* error) {
    engine::XmlElement root;
    // Parse gets the error pointer itself, so this path adds no message of its own.
    if (!engine::Xml::Parse(bytes, root, error)) return false;
    if (root.name != "ArrayOfMissionData") return Fail(error, "unexpected root <" + root.name + ">");
    if (root.children.size() > size_t(kMaxMissions)) return Fail(error, "too many mission records");
    MissionsData result(root.children.size());
    for (size_t i = 0; i < result.size(); ++i)
        if (!ReadMission(root.children[i], result[i], error)) return false;
    out = std::move(result);
    return true;
}

}  // namespace Pipes::ProgressCodec
