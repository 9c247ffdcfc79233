// A British National Grid letter reference read as a WGS 84 point, for every place a point is read.
#pragma once

#include "national/national_text.h"  // IsBngLetterShape

#include "core/message.h"

#include <string>
#include <string_view>

namespace norvane {

enum class BngRead {
    NotBng,   // not entirely a letter reference: two letters, 0-10 digits, blanks optional
    Read,     // lat/lon set to the centre of the square it names, in ETRS89 (taken as WGS 84)
    Refused,  // of that shape, but naming no square, or digits of unequal length, or no grid
};

// Reads a text that is entirely a British National Grid letter reference ("tq 3008 8024") as the
// centre of the square it names, through OSTN15. `written` becomes the reference as written
// back, letters upper case, the two digit runs apart ("TQ 3008 8024"), and on Refused `message`
// says why ("AA names no 100 km square of the British National Grid").
BngRead ReadBngReference(std::string_view text, double& lat, double& lon, std::string& written,
                         Message& message);

}  // namespace norvane
