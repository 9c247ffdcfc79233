#include "core/coord_text.h"

#include <algorithm>
#include <cstring>

namespace norvane {
namespace {

bool IsWhiteSpace(char c)
{
    return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r';
}

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// The characters that survive normalisation; everything else becomes a blank.
bool IsKept(char c)
{
    return (c >= 'A' && c <= 'Z') || IsDigit(c) || c == '-' || c == '.' || c == ',';
}

// Hemisphere words shrink to their letter, the latitude/longitude words vanish. Order matters:
// each pair runs to completion before the next, and the longer words go before their prefixes.
struct WordReplacement {
    const char* what;
    const char* with;
};
constexpr WordReplacement WordReplacements[] = {
    {"LATITUDE", ""},
    {"LONGITUDE", ""},
    {"LAT", ""},
    {"LON", ""},
    {"NORTH", "N"},
    {"SOUTH", "S"},
    {"EAST", "E"},
    {"WEST", "W"},
};

}  // namespace

// Restarting the search at the beginning after every replacement is quadratic. The same result
// comes from one left-to-right pass: the output never holds an occurrence (it is a prefix of the
// text in which the first occurrence has not yet ended), so the first occurrence of the whole
// text is the first one to appear as a suffix of the output while characters are appended.
// Its replacement is fed back in front of the unread input, because it may complete an
// occurrence with what precedes or follows it, exactly as the repeated search would find.
void ReplaceAll(std::string& text, const std::string& what, const std::string& with)
{
    if (what.empty()) return;  // would never terminate; the callers never pass it
    const size_t first = text.find(what);
    if (first == std::string::npos) return;

    const size_t m = what.size();
    const char last = what.back();
    std::string out;
    out.reserve(text.size());
    // Everything before the end of the first occurrence holds no occurrence of its own.
    out.append(text, 0, first + m - 1);
    std::string pending;  // replacement characters still to be fed, the next one at the back
    size_t next = first + m - 1;
    while (!pending.empty() || next < text.size()) {
        char c;
        if (!pending.empty()) {
            c = pending.back();
            pending.pop_back();
        } else {
            c = text[next++];
        }
        out.push_back(c);
        if (c == last && out.size() >= m &&
            std::memcmp(out.data() + out.size() - m, what.data(), m) == 0) {
            out.resize(out.size() - m);
            pending.append(with.rbegin(), with.rend());
        }
    }
    text.swap(out);
}

void TrimSpaces(std::string& text)
{
    size_t end = text.size();
    while (end > 0 && IsWhiteSpace(text[end - 1])) --end;
    size_t begin = 0;
    while (begin < end && IsWhiteSpace(text[begin])) ++begin;
    text.erase(end);
    text.erase(0, begin);
}

void NormalizeCoordText(std::string& text)
{
    for (char& c : text) {
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    }

    for (const WordReplacement& pair : WordReplacements) ReplaceAll(text, pair.what, pair.with);

    // Blanking, trimming and collapsing runs of blanks in one pass: a blank is written only
    // when a kept character follows it, so no blank leads, trails or doubles.
    size_t write = 0;
    bool blankPending = false;
    for (const char c : text) {
        if (!IsKept(c)) {
            blankPending = true;
            continue;
        }
        if (blankPending && write > 0) text[write++] = ' ';
        blankPending = false;
        text[write++] = c;
    }
    text.resize(write);
}

void SplitLatLon(std::string& text, std::string& latHalf, std::string& lonHalf)
{
    NormalizeCoordText(text);
    const size_t n = text.size();

    // `split` is a position, or n + 1 for none; an "E" or "W" at position 0 would name the
    // position before the text, which also means none.
    size_t split = n + 1;
    const size_t comma = text.find(',');
    if (comma != std::string::npos) {
        split = comma;
    } else {
        bool numberStarted = false;
        for (size_t i = 0; i < n; ++i) {
            const char c = text[i];
            if (IsWhiteSpace(c)) continue;
            if (!numberStarted && (IsDigit(c) || c == '-')) {
                numberStarted = true;
                continue;
            }
            if (c == 'N' || c == 'S') {
                if (numberStarted) {
                    split = i + 1;
                    break;
                }
                continue;
            }
            if (c == 'E' || c == 'W') {
                if (i > 0) split = i - 1;
                break;
            }
        }
    }

    if (split > n) {
        latHalf = text;
        lonHalf = text;
    } else {
        latHalf.assign(text, 0, split);
        if (split + 1 <= n) {
            lonHalf.assign(text, split + 1, std::string::npos);
        } else {
            lonHalf.clear();
        }
    }
    latHalf.erase(std::remove(latHalf.begin(), latHalf.end(), ','), latHalf.end());
    lonHalf.erase(std::remove(lonHalf.begin(), lonHalf.end(), ','), lonHalf.end());
}

}  // namespace norvane
