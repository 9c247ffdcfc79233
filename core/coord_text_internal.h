#pragma once

// Pieces of the normal form that the parser works with on its own copies, without allocating.
// Internal to core/: other folders use NormalizeCoordText, SplitLatLon and the parser.

#include <cstddef>

namespace norvane {

// A quick, sufficient test for the normal form: true only when NormalizeCoordText would leave
// the text unchanged (only A-Z, 0-9, '-', '.', ',' and single inner blanks, no run of three or
// more letters). False says nothing: the text may still be normal.
bool IsPlainNormalText(const char* s, std::size_t n);

// NormalizeCoordText on s[0, n) in place; returns the new length (never longer). Sets *plain,
// when given, to whether the result is plainly normal (IsPlainNormalText would say so): a normal
// form need not be normal itself, as removing LON from LALONT forms LAT.
std::size_t NormalizeCoordTextInPlace(char* s, std::size_t n, bool* plain = nullptr);

// Where SplitLatLon cuts a text in normal form: the latitude half is s[0, latEnd) and the
// longitude half s[lonBegin, n) (empty when lonBegin >= n); latEnd > n when there is no cut.
// The separating character between them (a comma, the blank after an "N" or "S", the blank
// before an "E" or "W") belongs to neither; a digit directly before the "E" or "W" stays in the
// latitude (N47E8 is N47 and E8).
struct LatLonCut {
    std::size_t latEnd;
    std::size_t lonBegin;
};
LatLonCut FindLatLonSplit(const char* s, std::size_t n);

}  // namespace norvane
