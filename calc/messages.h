#pragma once

// The failure messages of the page calculations, exactly as the window's message boxes and
// norvane-cli's error lines show them. Each is written here once.

namespace norvane {

// A coordinate text the parser rejects (Projection and Datum Conversion pages; norvane-cli also
// answers a rejected Distance point with it, where the page stays silent).
inline constexpr char ErrorParsingCoordinates[] = "Error Parsing Coordinates";

// A bearing ParseAngle rejects (Projection page).
inline constexpr char ErrorParsingAngle[] = "Error Parsing Angle";

// A distance or radius that is not a plain decimal number (Geometry page).
inline constexpr char ErrorParsingDistance[] = "Error Parsing Distance";

// The Coord Conversion page's message starts with this and quotes the normalised text.
inline constexpr char CannotParseCoordsPrefix[] = "Cannot parse coords ";

// Go with a required input empty (the Formula, Geometry and newer pages): this, then the
// captions of the empty inputs joined by ", " ("Missing: Point B, Azimuth B").
inline constexpr char MissingInputPrefix[] = "Missing: ";

}  // namespace norvane
