#pragma once

// Coordinate text helpers: a typed coordinate's normal form and its cut into latitude and longitude.

#include <string>

namespace norvane {

// Replaces `what` by `with` until `what` no longer occurs, each search starting again at the
// beginning, so a replacement that forms a new occurrence is replaced as well (LALATT without
// LAT is empty). `what` is not empty and `with` never contains it. Linear in the text's length
// when `with` is shorter than `what` (every pair the normal form and the parser use); an empty
// `what` leaves the text unchanged.
void ReplaceAll(std::string& text, const std::string& what, const std::string& with);

// Removes the leading and the trailing run of ASCII white space.
void TrimSpaces(std::string& text);

// Brings a typed coordinate text into its normal form: upper case, hemisphere words reduced to
// their letters, latitude/longitude words removed, every byte other than A-Z, 0-9, '-', '.',
// ',' turned into a blank, trimmed, blanks collapsed. Linear in the text's length.
void NormalizeCoordText(std::string& text);

// Normalises `text` in place, then cuts it into its latitude and longitude halves (both the
// whole text when no cut is found). Always completes.
void SplitLatLon(std::string& text, std::string& latHalf, std::string& lonHalf);

}  // namespace norvane
