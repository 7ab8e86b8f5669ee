#pragma once
// The two file forms of the pipe puzzle's progress, as functions over bytes so
// that the loaders can be fed anything (a fuzzer, a damaged file).
//
// Binary form, little endian: the magic "DGRD", a 16-bit version (1), a 32-bit
// mission count, then per mission its ID (int32), isLocked (one byte, 0 or 1)
// and a 32-bit level count, then per level its ID (int32), isLocked (one byte),
// stars (one byte; anything but 1 to 3 reads as ZERO) and bestScore (int32).
// Counts are checked against a cap and against the bytes left; trailing bytes
// are an error.
//
// XML form: <ArrayOfMissionData> holding <MissionData> elements with the
// children ID, isLocked, levelsData in that order; levelsData holds <LevelData>
// elements with ID, isLocked, starsNumber ("ZERO" to "THREE") and bestScore.
// Booleans are "true"/"false", numbers decimal. Nothing else is accepted,
// except that a stars value written as a number outside 1 to 3 reads as ZERO.
#include <string>
#include <string_view>

#include "games/pipes/ProgressData.h"

namespace Pipes::ProgressCodec {

inline constexpr int kMaxMissions = 1000;       // more records than any build ships
inline constexpr int kMaxLevelsPerMission = 10000;

std::string EncodeBinary(const MissionsData& missions);
// False and `error` set when `bytes` is not one whole binary progress record.
bool DecodeBinary(std::string_view bytes, MissionsData& out, std::string* error);

std::string EncodeXml(const MissionsData& missions);
// False and `error` set when `bytes` is not one XML progress document of the fixed schema.
bool DecodeXml(std::string_view bytes, MissionsData& out, std::string* error);

}  // namespace Pipes::ProgressCodec
