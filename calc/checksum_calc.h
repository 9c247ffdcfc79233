#pragma once

// CalculateChecksums: the Checksums page's Go, digit sums and digital roots of a coordinate text.

#include "calc/calc_status.h"

#include <string>

namespace norvane {

// Everything the "Checksums" page shows after Go. The input box keeps the text as typed (and
// that is what the page saves), so there is no text to write back.
struct ChecksumResult {
    // Skipped for an empty text (the boxes keep their earlier results). Failed when the parser
    // rejects the text: no message, all six numbers 0, exactly as for a text without digits.
    CalcStatus status = CalcStatus::Skipped;
    int entire = 0;  // latitude + longitude, not the digit sum of the whole text
    int latitude = 0;
    int longitude = 0;
    int entireRoot = 0;  // DigitalRoot of each checksum
    int latitudeRoot = 0;
    int longitudeRoot = 0;
};

// The page's Go: when the text parses, the digit sums of its latitude and longitude halves
// (SplitLatLon) and their digital roots; all 0 when it does not.
ChecksumResult CalculateChecksums(const std::string& coordText);

}  // namespace norvane
