#pragma once

// The "Find" page's calculation and norvane-cli find: every finding of a pasted text as a list.

#include "calc/calc_status.h"
#include "core/coord_format.h"
#include "core/message.h"
#include "find/listing_finder.h"

#include <cstddef>
#include <string>
#include <vector>

namespace norvane {

// The page keeps at most this much of its text in the settings store (the box takes more).
inline constexpr std::size_t FindStoredTextLimit = 64 * 1024;

// Everything the page shows after Go, and what `find` writes.
struct FindCalcResult {
    CalcStatus status = CalcStatus::Skipped;  // Skipped for a text of white space only
    std::vector<Finding> findings;            // in text order
    std::vector<std::string> lines;           // one list line per finding (FindingLine)
    std::string statusLine;                   // "7 coordinates, 1 formula, 2 waypoints"
};

// Finds everything in `text` (FindAll). Succeeded even when nothing is found.
FindCalcResult CalculateFind(const std::string& text);

// The list line of a finding: line number, kind, the text found (line breaks and TABs as
// blanks), and what it gives: "12  coordinate  N 52° 25,111 E 009° 39,111  →  N 52 25.111, E 9 39.111";
// a formula its variables ("→  A B C"), a waypoint its number ("→  1234567").
// `writePoint` writes a coordinate's point (the page: FormatDegMin).
std::string FindingLine(const Finding& finding,
                        std::string (*writePoint)(const GeoPoint& point) = FormatDegMin);
Message FindingLineMessage(const Finding& finding,
                           std::string (*writePoint)(const GeoPoint& point) = FormatDegMin);

// The --tsv line of a finding without its line break: line, column, kind, text found (TABs and
// line breaks as blanks), then the point written by `writePoint` (a coordinate), the variables
// joined by blanks (a formula) or the code's number (a waypoint), TAB-separated.
std::string FindingTsv(const Finding& finding, std::string (*writePoint)(const GeoPoint& point));

// "7 coordinates, 1 formula, 2 waypoints", in English and as a message.
std::string FindStatusLine(const std::vector<Finding>& findings);
Message FindStatusMessage(const std::vector<Finding>& findings);

// The point of a coordinate finding as the Coord Conversion page writes it ("Both" column).
struct FindingDetails {
    std::string deg;        // DDD.DDDD
    std::string degMin;     // DD MM.MMM
    std::string degMinSec;  // DD MM SS.SS
    std::string utm;        // UTM
};
FindingDetails DetailsOf(const Finding& finding);  // all empty for a formula or a waypoint

// The stored form of the page's text: the text itself when it fits FindStoredTextLimit, else its
// first characters up to the limit, cut at a whole UTF-8 character.
std::string StoredFindText(const std::string& text);

}  // namespace norvane
