#pragma once

// The forms the finder knows, each tried at one place of the reading (find/scan_text.h).

#include "find/listing_finder.h"
#include "find/scan_text.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace norvane::find_detail {

// The reading of a text and the text itself (for the forms that hand a piece to another reader).
struct ScanView {
    std::string_view chars;  // scan->chars
    std::string_view text;   // the text as given
    const ScanText* scan = nullptr;
};

// One candidate: characters [begin, end) of the reading and what they are.
struct Candidate {
    std::size_t begin = 0;
    std::size_t end = 0;
    std::size_t lonBegin = 0;  // lat/lon: the character the longitude half starts at
    FindingKind kind = FindingKind::Coordinate;
    double lat = 0.0;  // coordinates: degrees
    double lon = 0.0;
    const char* form = "";
    std::uint32_t variables = 0;
    std::uint32_t number = 0;
};

// Each sets `found` to the longest candidate of its kind that starts at character i and returns
// whether there is one. Each looks at a bounded stretch of the reading (a few hundred characters
// at most, blank runs aside), so trying them everywhere is linear.
bool MatchLatLon(const ScanView& s, std::size_t i, Candidate& found);
bool MatchUtm(const ScanView& s, std::size_t i, Candidate& found);
bool MatchMgrs(const ScanView& s, std::size_t i, Candidate& found);
bool MatchPlusCode(const ScanView& s, std::size_t i, Candidate& found);
bool MatchReverseWherigo(const ScanView& s, std::size_t i, Candidate& found);
bool MatchFormula(const ScanView& s, std::size_t i, Candidate& found);
bool MatchWaypoint(const ScanView& s, std::size_t i, Candidate& found);

// Shared rules of where a finding may start and end.
bool IsAlnum(char c);
// Nothing that belongs to a word or number stands directly before character i.
bool StartsFree(std::string_view s, std::size_t i);
// Nothing that belongs to a word or number stands directly at character i (the end of a
// candidate): no letter or digit, no '.' or ',' followed by a digit.
bool EndsFree(std::string_view s, std::size_t i);
// No number stands before character i on its line with only blanks between (a candidate that
// starts with a number would leave it unread), and likewise none after character i.
bool NumberBefore(std::string_view s, std::size_t i);
bool NumberAfter(std::string_view s, std::size_t i);

}  // namespace norvane::find_detail
