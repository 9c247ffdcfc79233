#pragma once

// The listing finder: every coordinate, puzzle formula and geocache code in a pasted text.

#include "core/geo_point.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace norvane {

enum class FindingKind {
    Coordinate,  // a position: latitude/longitude, UTM, MGRS, full Plus code, Reverse Wherigo
    Formula,     // a coordinate whose digits are partly letters or bracketed expressions
    Waypoint,    // a geocache code such as GC12345
};

// Where a character stands: 1-based line and column, columns counted in characters (UTF-8 code
// points; an undecodable byte counts as one). "\n", "\r\n" and a lone "\r" end a line.
struct TextPosition {
    std::size_t line = 0;
    std::size_t column = 0;
};

// One finding.
struct Finding {
    FindingKind kind = FindingKind::Coordinate;
    std::size_t begin = 0;        // byte offsets in the scanned text: first byte ...
    std::size_t end = 0;          // ... and one past the last
    TextPosition first;           // the first character
    TextPosition last;            // the last character
    std::string text;             // as found, HTML tags left out and the entities read ("&deg;" as "°")
    GeoPoint point;               // Coordinate: WGS 84 degrees, latitude within ±90, longitude within ±180
    std::string form;             // Coordinate: "lat/lon", "UTM", "MGRS", "Plus code", "Reverse Wherigo"
    std::size_t lonBegin = 0;     // "lat/lon": byte offset of the longitude half's first byte; else 0
    std::uint32_t variables = 0;  // Formula: bit i set when the letter 'A' + i is used
    std::uint32_t number = 0;     // Waypoint: the code's number (GC1 is 1, GC10000 is 65536 + ...)
};

// Every finding in `text` (any length; UTF-8, any line breaks), in text order, none overlapping.
// HTML tags are skipped and "&deg;", "&#176;", "&nbsp;", "&amp;", "&quot;", "&#39;" read as what
// they stand for. Where candidates overlap the longest wins; text that fits no form is prose and
// skipped. A coordinate uses every number in it, minutes and seconds below 60, latitude within
// ±90 and longitude within ±180. Linear in the text's length; never fails.
std::vector<Finding> FindAll(std::string_view text);

// Whether the finder finds exactly one finding in `text`, a coordinate covering the whole text
// but for white space at either end; sets point.lat and point.lon (WGS 84 degrees) only then.
// The reading the pages fall back to when their ordinary reading refuses a text.
bool FindSingleCoordinate(const std::string& text, GeoPoint& point);

// The same, giving the whole finding (its form, and where a lat/lon's longitude half starts).
bool FindSingleCoordinate(const std::string& text, Finding& finding);

// "coordinate", "formula", "waypoint".
const char* FindingKindName(FindingKind kind);

// "A B C" for the variables of a formula finding.
std::string FindingVariableNames(std::uint32_t variables);

}  // namespace norvane
