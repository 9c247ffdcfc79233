#pragma once

// The normal form and the split done literally, every search starting again at the beginning
// of the text: quadratic, but plainly what is meant. The oracle of the fast versions.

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
    const char* pairs[][2] = {{"LATITUDE", ""}, {"LONGITUDE", ""}, {"LAT", ""}, {"LON", ""},
                              {"NORTH", "N"},   {"SOUTH", "S"},    {"EAST", "E"}, {"WEST", "W"}};
    for (const auto& pair : pairs) LiteralReplaceAll(text, pair[0], pair[1]);
    for (char& c : text) {
        const bool kept = (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-' || c == '.' ||
                          c == ',';
        if (!kept) c = ' ';
    }
    while (!text.empty() && LiteralIsSpace(text.front())) text.erase(0, 1);
    while (!text.empty() && LiteralIsSpace(text.back())) text.pop_back();
    LiteralReplaceAll(text, "  ", " ");
}

inline void LiteralSplit(std::string& text, std::string& lat, std::string& lon)
{
    LiteralNormalize(text);
    const int n = static_cast<int>(text.size());
    int split = -1;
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
                break;
            }
        }
    }
    if (split < 0) {
        lat = text;
        lon = text;
    } else {
        lat = text.substr(0, split);
        lon = split + 1 < n ? text.substr(split + 1) : "";
    }
    LiteralReplaceAll(lat, ",", "");
    LiteralReplaceAll(lon, ",", "");
}

}  // namespace norvane
