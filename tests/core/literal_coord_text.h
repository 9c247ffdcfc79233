#pragma once

// The normal form, the split and the reader done literally: every search starts again at the
// beginning of the text, every step normalises its own copy, numbers are read with strtol and
// strtod (the tests run in the "C" locale). Quadratic, but plainly what is meant: the oracle of
// the fast versions.

#include "core/geo_point.h"
#include "core/utm.h"

#include <climits>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <string>

namespace norvane {

inline bool LiteralReplaceAll(std::string& text, const std::string& what, const std::string& with,
                              size_t maxSteps = 1000000)
{
    for (size_t step = 0; step < maxSteps; ++step) {
        const size_t at = text.find(what);
        if (at == std::string::npos) return true;
        text.replace(at, what.size(), with);
    }
    return false;  // gave up
}

inline bool LiteralIsSpace(char c)
{
    return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r';
}

inline void LiteralNormalize(std::string& text)
{
    for (char& c : text) {
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 32);
    }
    const char* pairs[][2] = {{"LATITUDE", ""}, {"LONGITUDE", ""}, {"LAT", ""},   {"LON", ""},
                              {"NORTH", "N"},   {"SOUTH", "S"},    {"EAST", "E"}, {"WEST", "W"}};
    for (const auto& pair : pairs) LiteralReplaceAll(text, pair[0], pair[1]);
    for (char& c : text) {
        const bool kept =
            (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-' || c == '.' || c == ',';
        if (!kept) c = ' ';
    }
    while (!text.empty() && LiteralIsSpace(text.front())) text.erase(0, 1);
    while (!text.empty() && LiteralIsSpace(text.back())) text.pop_back();
    LiteralReplaceAll(text, "  ", " ");
}

// Returns whether the text has a cut (a comma or a hemisphere letter that ends the latitude).
inline bool LiteralSplit(std::string& text, std::string& lat, std::string& lon)
{
    LiteralNormalize(text);
    const int n = static_cast<int>(text.size());
    int split = -1;
    int lonBegin = -1;  // where the longitude half begins, when not just after the split
    const size_t comma = text.find(',');
    if (comma != std::string::npos) {
        split = static_cast<int>(comma);
    } else {
        bool started = false;
        for (int i = 0; i < n; ++i) {
            const char c = text[i];
            if (LiteralIsSpace(c)) continue;
            if (!started && ((c >= '0' && c <= '9') || c == '-')) {
                started = true;
                continue;
            }
            if (c == 'N' || c == 'S') {
                if (started) {
                    split = i + 1;
                    break;
                }
                continue;
            }
            if (c == 'E' || c == 'W') {
                split = i - 1;
                // A digit before the letter ends the latitude: N47E8 is N47 and E8.
                if (i > 0 && text[i - 1] >= '0' && text[i - 1] <= '9') {
                    split = i;
                    lonBegin = i;
                }
                break;
            }
        }
    }
    if (split < 0) {
        lat = text;
        lon = text;
    } else {
        if (lonBegin < 0) lonBegin = split + 1;
        lat = text.substr(0, split);
        lon = lonBegin < n ? text.substr(lonBegin) : "";
    }
    LiteralReplaceAll(lat, ",", "");
    LiteralReplaceAll(lon, ",", "");
    return split >= 0;
}

inline bool LiteralIsDigit(char c)
{
    return c >= '0' && c <= '9';
}

// `everyNumber`: no digit may stand after the seconds (a coordinate's half).
inline bool LiteralParseAngle(std::string text, double& degrees, bool everyNumber = false)
{
    LiteralNormalize(text);
    if (text.empty() || !(LiteralIsDigit(text[0]) || text[0] == '-')) {
        degrees = 0;
        return false;
    }
    size_t pos = 0;
    double sign = 1;
    if (text[0] == '-') {
        sign = -1;
        pos = 1;
    }
    auto readRun = [&](double& value) {
        size_t end = pos;
        while (end < text.size() && (LiteralIsDigit(text[end]) || text[end] == '.')) ++end;
        value = std::strtod(text.substr(pos, end - pos).c_str(), nullptr);
        pos = end;
    };
    double value = 0;
    readRun(value);
    if (value > 360) return false;
    for (int field = 0; field < 2; ++field) {  // minutes, then seconds
        while (pos < text.size() && LiteralIsSpace(text[pos])) ++pos;
        if (pos == text.size()) break;
        if (!LiteralIsDigit(text[pos])) return false;
        double part = 0;
        readRun(part);
        if (!(part >= 0 && part < 60)) return false;
        value = part / (field == 0 ? 60.0 : 3600.0) + value;
        if (field == 1 && everyNumber && text.find_first_of("0123456789", pos) != std::string::npos)
            return false;
    }
    degrees = sign * value;
    return true;
}

// One half of ParseLatLon: the latitude with "N"/"S", the longitude with "E"/"W".
inline bool LiteralParseHalf(std::string half, const char* positive, const char* negative, double& degrees)
{
    LiteralNormalize(half);
    if (std::string(positive) == "E") {  // numbers on both sides of the longitude's letter
        const size_t first = half.find_first_of("0123456789");
        const size_t last = half.find_last_of("0123456789");
        const size_t letter = half.find_first_of("EW", first == std::string::npos ? 0 : first);
        if (first != std::string::npos && letter != std::string::npos && letter < last) return false;
    }
    double sign = 1;
    if (half.find(positive) != std::string::npos) LiteralReplaceAll(half, positive, "");
    if (half.find(negative) != std::string::npos) {
        sign = -1;
        LiteralReplaceAll(half, negative, "");
    }
    while (!half.empty() && LiteralIsSpace(half[0])) half.erase(0, 1);
    double value = 0;
    if (!LiteralParseAngle(half, value, true)) return false;
    degrees = sign * value;
    return true;
}

inline bool LiteralParseLatLon(GeoPoint& point, const std::string& latText, const std::string& lonText)
{
    double lat = 0;
    double lon = 0;
    if (!LiteralParseHalf(latText, "N", "S", lat) || !LiteralParseHalf(lonText, "E", "W", lon)) return false;
    if (lat < -90 || lat > 90) return false;  // beyond a pole
    point.lat = lat;
    point.lon = lon;
    return true;
}

inline bool LiteralParseUtm(GeoPoint& point, std::string text)
{
    LiteralNormalize(text);
    if (text.empty() || !LiteralIsDigit(text[0])) return false;
    char* end = nullptr;
    long zone = std::strtol(text.c_str(), &end, 10);
    if (zone > INT_MAX) zone = INT_MAX;
    size_t pos = static_cast<size_t>(end - text.c_str());
    const char band = pos < text.size() ? text[pos] : '\0';
    if (band == '\0' || std::strchr(UtmBandLetters, band) == nullptr) return false;
    ++pos;
    auto digitRun = [&](double& value) {
        while (pos < text.size() && !LiteralIsDigit(text[pos])) ++pos;
        if (pos == text.size()) return false;
        size_t runEnd = pos;
        while (runEnd < text.size() && LiteralIsDigit(text[runEnd])) ++runEnd;
        // Decimals after a point belong to the number.
        if (runEnd + 1 < text.size() && text[runEnd] == '.' && LiteralIsDigit(text[runEnd + 1])) {
            ++runEnd;
            while (runEnd < text.size() && LiteralIsDigit(text[runEnd])) ++runEnd;
        }
        value = std::strtod(text.substr(pos, runEnd - pos).c_str(), nullptr);
        pos = runEnd;
        return true;
    };
    double easting = 0;
    double northing = 0;
    if (!digitRun(easting) || pos == text.size() || !digitRun(northing)) return false;
    GeoPoint read = point;
    if (!FromUtm(read, static_cast<int>(zone), band, easting, northing)) return false;
    if (!std::isfinite(read.lat) || !std::isfinite(read.lon) || read.lat < -90 || read.lat > 90) return false;
    point.lat = read.lat;
    point.lon = read.lon;
    return true;
}

inline bool LiteralParse(GeoPoint& point, const std::string& text)
{
    if (LiteralParseUtm(point, text)) return true;
    std::string copy = text;
    LiteralNormalize(copy);
    std::string lat;
    std::string lon;
    if (!LiteralSplit(copy, lat, lon)) return false;  // nothing tells where the latitude ends
    return LiteralParseLatLon(point, lat, lon);
}

}  // namespace norvane
