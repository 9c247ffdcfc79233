#pragma once

// Pieces of the normal form that the parser works with on its own copies, without allocating.
// Internal to core/: other folders use NormalizeCoordText, SplitLatLon and the parser.

#include <cstddef>
#include <string_view>

namespace norvane {

// A quick, sufficient test for the normal form: true only when NormalizeCoordText would leave
// the text unchanged (only A-Z, 0-9, '-', '.', ',' and single inner blanks, no run of three or
// more letters). False says nothing: the text may still be normal.
bool IsPlainNormalText(const char* s, std::size_t n);
inline bool IsPlainNormalText(std::string_view text) { return IsPlainNormalText(text.data(), text.size()); }

// NormalizeCoordText on s[0, n) in place; returns the new length (never longer).
std::size_t NormalizeCoordTextInPlace(char* s, std::size_t n);

// Where SplitLatLon cuts a text in normal form: the position of the separating character,
// or n + 1 when there is no cut.
std::size_t FindLatLonSplit(const char* s, std::size_t n);

}  // namespace norvane
