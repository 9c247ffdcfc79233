// The national grid systems Norvane writes and reads: names, EPSG codes, ranges, text styles.
#pragma once

#include <cstddef>
#include <string_view>

namespace norvane {

// How a system writes its coordinates.
enum class GridStyle {
    Numeric,     // "easting northing" in whole metres
    BngLetters,  // "TQ 30080 80240": two letters of the 100 km square, 5 + 5 digits
    IrishLetter  // "O 15904 34671": one letter of the 100 km square, 5 + 5 digits
};

// Which axis the labels X and Y name in a system: the Swiss and German-speaking grids call
// the easting Y (and the northing X), the others X the easting.
enum class XyLabels { XEast, YEast };

// One row of the systems table. `epsg` is 0 for `gk`, which stands for the zone 2-5 whose
// central meridian is nearest. Ranges are the plausible coordinates of the system, for
// telling a reader that a number is not of it (an LV95 easting without its leading 2).
struct NationalSystem {
    std::string_view name;      // CLI name: "bng"
    std::string_view listText;  // "British National Grid"
    std::string_view areaName;  // as in "lies outside the area of the British National Grid"
    int epsg;
    GridStyle style;
    XyLabels xy;
    double minEasting, maxEasting, minNorthing, maxNorthing;
    // The operation to use when PROJ would rank another first (its name contains this), and
    // whether PROJ must be asked to keep superseded operations to find it; empty: PROJ's
    // first accurate operation.
    std::string_view preferredOperation;
    bool keepSuperseded;
    // The area (south, west, north, east degrees) where the CRS's own area of use is narrower than
    // its grid's; all 0: the CRS's area of use.
    double areaSouth, areaWest, areaNorth, areaEast;
    // The operation expected with the shipped grids (its name contains this; a test holds it).
    std::string_view expectedOperation;
};

// The systems in the order users see them.
const NationalSystem* NationalSystems(std::size_t& count);

// The system of a CLI name (exact, lower case), or nullptr.
const NationalSystem* FindNationalSystem(std::string_view name);

// The Gauss-Krüger zone 2-5 (gk2...gk5) of a longitude: the zone whose central meridian
// (6°, 9°, 12°, 15° E) is nearest, clamped to 2...5.
const NationalSystem& GaussKruegerZoneOf(double lon);

// The Gauss-Krüger zone a Rechtswert names by its leading zone digit, or nullptr when it
// names none of 2-5.
const NationalSystem* GaussKruegerZoneOfEasting(double easting);

}  // namespace norvane
