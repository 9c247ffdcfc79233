// Coordinate text helpers: a typed coordinate's normal form and its cut into latitude and longitude.

#include "core/coord_text.h"
#include "core/ascii.h"
#include "core/coord_text_internal.h"
#include "core/text_trim.h"

#include <string.h>  // memmem
#include <algorithm>
#include <array>
#include <cstdint>
#include <cstring>
#include <vector>

namespace norvane {

using namespace ascii;

namespace {

// The characters that survive normalisation; everything else becomes a blank.
bool IsKept(char c)
{
    return IsUpper(c) || IsDigit(c) || c == '-' || c == '.' || c == ',';
}

// Hemisphere words shrink to their letter, the latitude/longitude words vanish. Order matters:
// each pair runs to completion before the next, and the longer words go before their prefixes.
struct WordReplacement {
    const char* what;
    const char* with;
};
// clang-format off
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
// clang-format on

// The first occurrence of what[0, m) in s[0, n), or null. glibc's memmem is fast on long texts
// whatever their letters; a plain loop is cheaper on the short runs of letters of typed texts.
const char* FindWord(const char* s, size_t n, const char* what, size_t m)
{
    if (n < m) return nullptr;
    if (n > 64) return static_cast<const char*>(memmem(s, n, what, m));
    for (size_t i = 0; i + m <= n; ++i) {
        if (s[i] == what[0] && std::memcmp(s + i, what, m) == 0) return s + i;
    }
    return nullptr;
}

// Whether s[0, n) ends with what[0, m); n >= m.
bool EndsWith(const char* s, size_t n, const char* what, size_t m)
{
    for (size_t j = 1; j <= m; ++j) {
        if (s[n - j] != what[m - j]) return false;
    }
    return true;
}

// Restarting the search at the beginning after every replacement is quadratic. The same result
// comes from one left-to-right pass: the output never holds an occurrence (it is a prefix of the
// text in which the first occurrence has not yet ended), so the first occurrence of the whole
// text is the first one to appear as a suffix of the output while characters are appended.
// Its replacement is fed back in front of the unread input, because it may complete an
// occurrence with what precedes or follows it, exactly as the repeated search would find.
//
// When `with` is not longer than `what`, the output plus the replacement characters still to be
// fed never outgrow the input read so far, so the output overwrites the text in place.
// Returns the new length of s[0, n).
size_t ReplaceShrinking(char* s, size_t n, const char* what, size_t m, const char* with, size_t k,
                        std::vector<char>& pending)
{
    const char* hit = FindWord(s, n, what, m);
    if (hit == nullptr) return n;
    // Nothing before the last character of the first occurrence completes one.
    size_t read = static_cast<size_t>(hit - s) + m - 1;
    size_t write = read;
    const char last = what[m - 1];
    pending.clear();  // replacement characters still to be fed, the next one at the back
    for (;;) {
        bool completed = false;
        if (pending.empty()) {
            // Copy input until an occurrence completes or the input ends.
            while (read < n) {
                const char c = s[read++];
                s[write++] = c;
                if (c == last && write >= m && EndsWith(s, write, what, m)) {
                    completed = true;
                    break;
                }
            }
            if (!completed) return write;
        } else {
            const char c = pending.back();
            pending.pop_back();
            s[write++] = c;
            completed = c == last && write >= m && EndsWith(s, write, what, m);
        }
        if (completed) {
            write -= m;
            for (size_t i = k; i > 0; --i) pending.push_back(with[i - 1]);
        }
    }
}

// Upper-cases the run of letters that starts at s[begin] and returns its end.
size_t UpperCaseRun(char* s, size_t begin, size_t n)
{
    size_t end = begin;
    for (; end < n; ++end) {
        const char c = ToUpper(s[end]);
        if (!IsUpper(c)) break;
        if (c != s[end]) s[end] = c;
    }
    return end;
}

// The set of capital letters in s[0, n), one bit per letter.
unsigned LetterSet(const char* s, size_t n)
{
    unsigned set = 0;
    for (size_t i = 0; i < n; ++i) set |= 1u << (s[i] - 'A');
    return set;
}

// The word pairs of the normal form, applied to one run of capital letters. A replacement only
// removes letters or keeps one it found, so a letter missing from the run stays missing, and a
// word one of whose letters is missing cannot occur: its pass is skipped.
size_t ReplaceWords(char* s, size_t n, std::vector<char>& pending)
{
    struct Word {
        size_t length;
        size_t withLength;
        unsigned letters;
    };
    static const auto words = [] {
        std::array<Word, std::size(WordReplacements)> table{};
        for (size_t i = 0; i < table.size(); ++i) {
            const size_t m = std::strlen(WordReplacements[i].what);
            table[i] = {m, std::strlen(WordReplacements[i].with), LetterSet(WordReplacements[i].what, m)};
        }
        return table;
    }();

    if (n < 3) return n;  // shorter than every word
    const unsigned present = LetterSet(s, n);
    for (size_t i = 0; i < words.size(); ++i) {
        if ((words[i].letters & ~present) != 0) continue;
        n = ReplaceShrinking(s, n, WordReplacements[i].what, words[i].length, WordReplacements[i].with,
                             words[i].withLength, pending);
    }
    return n;
}

}  // namespace

void ReplaceAll(std::string& text, const std::string& what, const std::string& with)
{
    if (what.empty()) return;  // would never terminate; the callers never pass it
    std::vector<char> pending;
    if (with.size() <= what.size()) {
        text.resize(ReplaceShrinking(&text[0], text.size(), what.data(), what.size(), with.data(),
                                     with.size(), pending));
        return;
    }
    // A growing replacement needs an output of its own; the same pass otherwise.
    const char* hit = FindWord(text.data(), text.size(), what.data(), what.size());
    if (hit == nullptr) return;
    const size_t m = what.size();
    size_t read = static_cast<size_t>(hit - text.data()) + m - 1;
    std::string out(text, 0, read);
    for (;;) {
        char c;
        if (!pending.empty()) {
            c = pending.back();
            pending.pop_back();
        } else if (read < text.size()) {
            c = text[read++];
        } else {
            break;
        }
        out.push_back(c);
        if (out.size() >= m && EndsWith(out.data(), out.size(), what.data(), m)) {
            out.resize(out.size() - m);
            pending.insert(pending.end(), with.rbegin(), with.rend());
        }
    }
    text.swap(out);
}

void TrimSpaces(std::string& text)
{
    const std::string_view kept = Trimmed(text);
    const auto begin = static_cast<size_t>(kept.data() - text.data());
    text.erase(begin + kept.size());
    text.erase(0, begin);
}

bool IsPlainNormalText(const char* s, size_t n)
{
    // 0 refused, 1 kept non-letter, 2 capital letter, 3 blank.
    static const auto kinds = [] {
        std::array<unsigned char, 256> table{};
        for (int i = 0; i < 256; ++i) {
            const char c = static_cast<char>(i);
            table[static_cast<size_t>(i)] = IsUpper(c) ? 2 : IsKept(c) ? 1 : c == ' ' ? 3 : 0;
        }
        return table;
    }();
    if (n == 0) return true;
    if (s[0] == ' ' || s[n - 1] == ' ') return false;
    size_t letters = 0;  // length of the current run of letters
    size_t i = 0;
    bool blankBefore = false;  // the byte before i is a blank
    constexpr std::uint64_t Ones = 0x0101010101010101u;
    constexpr std::uint64_t Low7 = 0x7F7F7F7F7F7F7F7Fu;
    constexpr std::uint64_t High = 0x8080808080808080u;
    // The high bit of each byte of w that is zero, exactly (no carry crosses a byte).
    const auto zeroBytes = [](std::uint64_t w) { return ~(((w & Low7) + Low7) | w) & High; };
    while (i < n) {
        // Eight bytes at a time while they are all ',', '-', '.', digits (0x2C-0x39 without
        // '/') or single blanks, the bulk of a typed number: no run of letters in them.
        while (i + 8 <= n) {
            std::uint64_t w = 0;
            std::memcpy(&w, s + i, 8);
            // For bytes below 0x80 (checked by ~w) the additions carry into no neighbour.
            const std::uint64_t inRange =
                (w + (0x80 - 0x2C) * Ones) & ~(w + (0x80 - 0x3A) * Ones) & ~w & High;
            const std::uint64_t slashes = zeroBytes(w ^ (0x2F * Ones));
            const std::uint64_t blanks = zeroBytes(w ^ (0x20 * Ones));
            if (((inRange & ~slashes) | blanks) != High) break;
            // Bytes are in memory order from the low end: a blank after a blank, inside the
            // step or across its start, is refused.
            if ((blanks & (blanks << 8)) != 0 || (blankBefore && (blanks & 0x80) != 0)) return false;
            blankBefore = (blanks >> 63) != 0;
            letters = 0;
            i += 8;
        }
        // Then byte by byte, up to eight bytes, before trying a step again.
        const size_t stop = n - i < 8 ? n : i + 8;
        for (; i < stop; ++i) {
            const unsigned char kind = kinds[static_cast<unsigned char>(s[i])];
            if (kind == 1) {  // digits and points, nearly every byte
                letters = 0;
                blankBefore = false;
            } else if (kind == 2) {
                // Every replaced word has three letters or more; shorter runs cannot hold one.
                if (++letters >= 3) return false;
                blankBefore = false;
            } else if (kind == 3) {
                if (blankBefore) return false;
                blankBefore = true;
                letters = 0;
            } else {
                return false;
            }
        }
    }
    return true;
}

void NormalizeCoordText(std::string& text)
{
    if (IsPlainNormalText(text.data(), text.size())) return;
    text.resize(NormalizeCoordTextInPlace(&text[0], text.size()));
}

size_t NormalizeCoordTextInPlace(char* s, const size_t n, bool* plain)
{
    // What each byte becomes outside a run of letters: itself when kept, else a blank. Letters
    // map to 0 (a NUL byte itself becomes a blank), which starts a run.
    static const auto blanked = [] {
        std::array<char, 256> table{};
        for (int i = 0; i < 256; ++i) {
            const char c = static_cast<char>(i);
            table[static_cast<size_t>(i)] = IsUpper(ToUpper(c)) ? '\0' : IsKept(c) ? c : ' ';
        }
        return table;
    }();

    // One pass upper-cases, replaces the words, blanks, trims and collapses. The eight words
    // consist of capital letters only, and each replacement writes only capital letters, so
    // every occurrence, and every occurrence a replacement forms, lies inside one maximal run of
    // letters; the characters between runs never change. Running the eight replacements over
    // each run on its own therefore gives what running each over the whole text gives.
    std::vector<char> pending;
    size_t longestRun = 0;  // of letters in the result; runs never merge, as kept bytes part them
    char previous = ' ';    // so that leading blanks are dropped
    size_t read = 0;
    size_t write = 0;

    // Until the first byte is dropped, every byte stays where it is and is rewritten only when
    // it changes, so a text already in normal form is only read.
    bool shifted = false;
    while (read < n) {
        const char c = blanked[static_cast<unsigned char>(s[read])];
        if (c == '\0') {
            const size_t end = UpperCaseRun(s, read, n);
            const size_t length = ReplaceWords(s + read, end - read, pending);
            longestRun = std::max(longestRun, length);
            if (length < end - read) {
                write = read + length;
                if (length > 0) previous = s[write - 1];  // else the blanks around it merge
                read = end;
                shifted = true;
                break;
            }
            previous = s[end - 1];
            read = end;
            continue;
        }
        if (c == ' ' && previous == ' ') {
            write = read;
            shifted = true;
            break;
        }
        if (c != s[read]) s[read] = c;
        previous = c;
        ++read;
    }
    if (!shifted) write = read;

    // From there on every kept byte moves down; a blank after a blank is overwritten.
    while (read < n) {
        const char c = blanked[static_cast<unsigned char>(s[read])];
        if (c != '\0') {
            s[write] = c;
            write += !(c == ' ' && previous == ' ');
            previous = c;
            ++read;
            continue;
        }
        const size_t end = UpperCaseRun(s, read, n);
        const size_t length = ReplaceWords(s + read, end - read, pending);
        longestRun = std::max(longestRun, length);
        if (length > 0) {  // a run that vanished lets the blanks around it merge
            if (length == 1) {
                s[write] = s[read];
            } else {
                std::memmove(s + write, s + read, length);
            }
            write += length;
            previous = s[write - 1];
        }
        read = end;
    }
    if (write > 0 && s[write - 1] == ' ') --write;
    // Trimmed and collapsed, the result is plainly normal unless a run of three letters is left.
    if (plain != nullptr) *plain = longestRun < 3;
    return write;
}

LatLonCut FindLatLonSplit(const char* text, const size_t n)
{
    // `split` is a position, or n + 1 for none; an "E" or "W" at position 0 would name the
    // position before the text, which also means none.
    size_t split = n + 1;
    const void* comma = std::memchr(text, ',', n);
    if (comma != nullptr) {
        split = static_cast<size_t>(static_cast<const char*>(comma) - text);
    } else {
        bool numberStarted = false;
        for (size_t i = 0; i < n; ++i) {
            const char c = text[i];
            if (IsSpace(c)) continue;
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
                // The character before the letter is the separator, unless it is a digit
                // ("N47E8"): that digit ends the latitude and the cut has no width.
                if (i > 0 && IsDigit(text[i - 1])) return {i, i};
                if (i > 0) split = i - 1;
                break;
            }
        }
    }
    return {split, split + 1};
}

void SplitLatLon(std::string& text, std::string& latHalf, std::string& lonHalf)
{
    NormalizeCoordText(text);
    const size_t n = text.size();
    const LatLonCut cut = FindLatLonSplit(text.data(), n);
    if (cut.latEnd > n) {
        latHalf = text;
        lonHalf = text;
    } else {
        latHalf.assign(text, 0, cut.latEnd);
        if (cut.lonBegin <= n) {
            lonHalf.assign(text, cut.lonBegin, std::string::npos);
        } else {
            lonHalf.clear();
        }
    }
    latHalf.erase(std::remove(latHalf.begin(), latHalf.end(), ','), latHalf.end());
    lonHalf.erase(std::remove(lonHalf.begin(), lonHalf.end(), ','), lonHalf.end());
}

}  // namespace norvane
