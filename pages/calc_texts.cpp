// The calculations' texts as the window shows them, each marked for translation: choice tables,
// captions, fixed messages, and the formats of the messages (core/message.h).
//
// Window-free code knows nothing of translation: it writes English texts and messages as ids with
// their arguments, and the window translates what it shows (ShownText). A text a calculation
// starts to show must be listed here (tests compare the choice tables, the fixed messages and the
// formats with these lists), and `cmake --build <dir> --target update_translations` then takes it
// into the translation files.

#include "pages/calc_texts.h"

#include "platform/window_language.h"

#include <QtGlobal>

#include <iterator>

namespace norvane {
namespace {

// clang-format off
constexpr const char* Texts[] = {
    // Distance units, geodesic methods and point formats (calc/distance_units.cpp, ...).
    QT_TRANSLATE_NOOP("Norvane", "Miles"),
    QT_TRANSLATE_NOOP("Norvane", "Yards"),
    QT_TRANSLATE_NOOP("Norvane", "Feet"),
    QT_TRANSLATE_NOOP("Norvane", "km"),
    QT_TRANSLATE_NOOP("Norvane", "meters"),
    QT_TRANSLATE_NOOP("Norvane", "Nautical Miles"),
    QT_TRANSLATE_NOOP("Norvane", "norvanes"),
    QT_TRANSLATE_NOOP("Norvane", "High Accuracy"),
    QT_TRANSLATE_NOOP("Norvane", "Great Circle"),
    QT_TRANSLATE_NOOP("Norvane", "Rhumb Line"),
    QT_TRANSLATE_NOOP("Norvane", "DD MM.MMM"),
    QT_TRANSLATE_NOOP("Norvane", "DD.DDDDDDDD"),
    QT_TRANSLATE_NOOP("Norvane", "DD MM SS.SS"),
    // The calculations' messages (calc/messages.h and the calculations).
    QT_TRANSLATE_NOOP("Norvane", "Error Parsing Coordinates"),
    QT_TRANSLATE_NOOP("Norvane", "Error Parsing Angle"),
    QT_TRANSLATE_NOOP("Norvane", "Error Parsing Distance"),
    // Geometry tools, their inputs and their answers (calc/geometry_tools.cpp, geometry_calc.cpp).
    QT_TRANSLATE_NOOP("Norvane", "Midpoint"),
    QT_TRANSLATE_NOOP("Norvane", "Centre of three points"),
    QT_TRANSLATE_NOOP("Norvane", "Centroid"),
    QT_TRANSLATE_NOOP("Norvane", "Two bearing lines"),
    QT_TRANSLATE_NOOP("Norvane", "Two lines through two points"),
    QT_TRANSLATE_NOOP("Norvane", "Bearing line and circle"),
    QT_TRANSLATE_NOOP("Norvane", "Two circles"),
    QT_TRANSLATE_NOOP("Norvane", "Three circles"),
    QT_TRANSLATE_NOOP("Norvane", "Reverse projection"),
    QT_TRANSLATE_NOOP("Norvane", "Point A"),
    QT_TRANSLATE_NOOP("Norvane", "Point B"),
    QT_TRANSLATE_NOOP("Norvane", "Point C"),
    QT_TRANSLATE_NOOP("Norvane", "Points"),
    QT_TRANSLATE_NOOP("Norvane", "Azimuth A"),
    QT_TRANSLATE_NOOP("Norvane", "Azimuth B"),
    QT_TRANSLATE_NOOP("Norvane", "Point A1"),
    QT_TRANSLATE_NOOP("Norvane", "Point A2"),
    QT_TRANSLATE_NOOP("Norvane", "Point B1"),
    QT_TRANSLATE_NOOP("Norvane", "Point B2"),
    QT_TRANSLATE_NOOP("Norvane", "Azimuth"),
    QT_TRANSLATE_NOOP("Norvane", "Centre"),
    QT_TRANSLATE_NOOP("Norvane", "Radius"),
    QT_TRANSLATE_NOOP("Norvane", "Centre 1"),
    QT_TRANSLATE_NOOP("Norvane", "Radius 1"),
    QT_TRANSLATE_NOOP("Norvane", "Centre 2"),
    QT_TRANSLATE_NOOP("Norvane", "Radius 2"),
    QT_TRANSLATE_NOOP("Norvane", "Centre 3"),
    QT_TRANSLATE_NOOP("Norvane", "Radius 3"),
    QT_TRANSLATE_NOOP("Norvane", "Destination"),
    QT_TRANSLATE_NOOP("Norvane", "Distance"),
    QT_TRANSLATE_NOOP("Norvane", "Distance A-B"),
    QT_TRANSLATE_NOOP("Norvane", "Along A"),
    QT_TRANSLATE_NOOP("Norvane", "Along B"),
    QT_TRANSLATE_NOOP("Norvane", "From A"),
    QT_TRANSLATE_NOOP("Norvane", "Largest miss"),
    QT_TRANSLATE_NOOP("Norvane", "Vector mean"),
    QT_TRANSLATE_NOOP("Norvane", "Plain mean"),
    QT_TRANSLATE_NOOP("Norvane", "Crossing"),
    QT_TRANSLATE_NOOP("Norvane", "Crossing 1"),
    QT_TRANSLATE_NOOP("Norvane", "Crossing 2"),
    QT_TRANSLATE_NOOP("Norvane", "Touching"),
    QT_TRANSLATE_NOOP("Norvane", "Halfway"),
    QT_TRANSLATE_NOOP("Norvane", "Best fit"),
    QT_TRANSLATE_NOOP("Norvane", "Start"),
    QT_TRANSLATE_NOOP("Norvane", "Crossings"),
    QT_TRANSLATE_NOOP("Norvane", "Nearest approach"),
    QT_TRANSLATE_NOOP("Norvane", "Latitude beyond 90°"),
    QT_TRANSLATE_NOOP("Norvane", "Ahead on both lines"),
    QT_TRANSLATE_NOOP("Norvane", "Behind the start of both lines"),
    QT_TRANSLATE_NOOP("Norvane", "Behind the start of line A"),
    QT_TRANSLATE_NOOP("Norvane", "Behind the start of line B"),
    QT_TRANSLATE_NOOP("Norvane", "No crossing: the line misses the circle"),
    QT_TRANSLATE_NOOP("Norvane", "The line touches the circle"),
    QT_TRANSLATE_NOOP("Norvane", "2 crossings, the nearer to A first"),
    QT_TRANSLATE_NOOP("Norvane", "The circles do not meet; halfway across the gap:"),
    QT_TRANSLATE_NOOP("Norvane", "The circles touch"),
    QT_TRANSLATE_NOOP("Norvane", "2 crossings, the northern first"),
    QT_TRANSLATE_NOOP("Norvane", "A point lies beyond latitude 90°"),
    QT_TRANSLATE_NOOP("Norvane", "Distance out of range (at most 20000 km either way)"),
    QT_TRANSLATE_NOOP("Norvane", "Azimuth is not a number"),
    QT_TRANSLATE_NOOP("Norvane", "Radius out of range (0 to 10000 km)"),
    QT_TRANSLATE_NOOP("Norvane", "Two of the points coincide"),
    QT_TRANSLATE_NOOP("Norvane", "The lines are the same or meet too flatly to fix their crossing"),
    QT_TRANSLATE_NOOP("Norvane", "The circles are the same"),
    QT_TRANSLATE_NOOP("Norvane", "The points lie too nearly on one line to fix their centre"),
    QT_TRANSLATE_NOOP("Norvane", "The points balance out at the earth's centre: no centroid"),
    QT_TRANSLATE_NOOP("Norvane", "A centroid needs 2 to 1000 points"),
    QT_TRANSLATE_NOOP("Norvane", "Two points fit the circles equally well"),
    QT_TRANSLATE_NOOP("Norvane", "No start point arrives there"),
    QT_TRANSLATE_NOOP("Norvane", "The solution does not settle"),
    // Formula (calc/formula_calc.cpp): the inputs a message names, the variables box.
    QT_TRANSLATE_NOOP("Norvane", "Template"),
    QT_TRANSLATE_NOOP("Norvane", "none"),
    QT_TRANSLATE_NOOP("Norvane", "empty brackets"),
    QT_TRANSLATE_NOOP("Norvane", "a letter"),
    QT_TRANSLATE_NOOP("Norvane", "a value"),
    // Grid references that name no point by themselves (grids/).
    QT_TRANSLATE_NOOP("Norvane", "a short Plus code needs its full form (such as 8FVC9G8F+6X)"),
    QT_TRANSLATE_NOOP("Norvane", "a Plus code needs 10 or more digits (such as 8FVC9G8F+6X)"),
    QT_TRANSLATE_NOOP("Norvane", "a full Plus code is read alone, without a place name after it"),
    QT_TRANSLATE_NOOP("Norvane", "MGRS digits take a decimal point only after five digits each (whole metres)"),
    // National grids (national/): the systems' list texts and area names, the messages.
    QT_TRANSLATE_NOOP("Norvane", "Coordinate"),
    QT_TRANSLATE_NOOP("Norvane", "British National Grid"),
    QT_TRANSLATE_NOOP("Norvane", "Irish Grid"),
    QT_TRANSLATE_NOOP("Norvane", "Irish Transverse Mercator"),
    QT_TRANSLATE_NOOP("Norvane", "Swiss LV95"),
    QT_TRANSLATE_NOOP("Norvane", "Swiss LV03"),
    QT_TRANSLATE_NOOP("Norvane", "Dutch RD"),
    QT_TRANSLATE_NOOP("Norvane", "Gauss-Krüger zone 2 (DHDN)"),
    QT_TRANSLATE_NOOP("Norvane", "Gauss-Krüger zone 3 (DHDN)"),
    QT_TRANSLATE_NOOP("Norvane", "Gauss-Krüger zone 4 (DHDN)"),
    QT_TRANSLATE_NOOP("Norvane", "Gauss-Krüger zone 5 (DHDN)"),
    QT_TRANSLATE_NOOP("Norvane", "Gauss-Krüger (zone by longitude)"),
    QT_TRANSLATE_NOOP("Norvane", "Austria M28 (MGI)"),
    QT_TRANSLATE_NOOP("Norvane", "Austria M31 (MGI)"),
    QT_TRANSLATE_NOOP("Norvane", "Austria M34 (MGI)"),
    QT_TRANSLATE_NOOP("Norvane", "France Lambert-93"),
    QT_TRANSLATE_NOOP("Norvane", "France Lambert II étendu (NTF)"),
    QT_TRANSLATE_NOOP("Norvane", "Belgian Lambert 72"),
    QT_TRANSLATE_NOOP("Norvane", "Belgian Lambert 2008"),
    QT_TRANSLATE_NOOP("Norvane", "the British National Grid"),
    QT_TRANSLATE_NOOP("Norvane", "the Irish Grid"),
    QT_TRANSLATE_NOOP("Norvane", "Gauss-Krüger zone 2"),
    QT_TRANSLATE_NOOP("Norvane", "Gauss-Krüger zone 3"),
    QT_TRANSLATE_NOOP("Norvane", "Gauss-Krüger zone 4"),
    QT_TRANSLATE_NOOP("Norvane", "Gauss-Krüger zone 5"),
    QT_TRANSLATE_NOOP("Norvane", "Gauss-Krüger"),
    QT_TRANSLATE_NOOP("Norvane", "Austria M28"),
    QT_TRANSLATE_NOOP("Norvane", "Austria M31"),
    QT_TRANSLATE_NOOP("Norvane", "Austria M34"),
    QT_TRANSLATE_NOOP("Norvane", "France Lambert II étendu"),
    QT_TRANSLATE_NOOP("Norvane", "I names no 100 km square of the Irish Grid"),
    QT_TRANSLATE_NOOP("Norvane", "Gauss-Krüger Rechtswerte start with the zone digit 2, 3, 4 or 5"),
    QT_TRANSLATE_NOOP("Norvane", "Both numbers are labelled as the easting"),
    QT_TRANSLATE_NOOP("Norvane", "Both numbers are labelled as the northing"),
    QT_TRANSLATE_NOOP("Norvane", "PROJ's database proj.db not found"),
    // Find (calc/find_calc.cpp, find/): what the status line counts.
    QT_TRANSLATE_NOOP("Norvane", "coordinate"),
    QT_TRANSLATE_NOOP("Norvane", "formula"),
    QT_TRANSLATE_NOOP("Norvane", "waypoint"),
    QT_TRANSLATE_NOOP("Norvane", "Scanning ..."),
};

// The messages' formats (core/message.cpp), one per MessageId in the same order.
constexpr const char* MessageFormats[] = {
    QT_TRANSLATE_NOOP("Norvane", "Cannot parse coords %1"),  // CannotParseCoords
    QT_TRANSLATE_NOOP("Norvane", "Cannot parse coords %1: %2"),  // CannotParseCoordsBecause
    QT_TRANSLATE_NOOP("Norvane", "Missing: %1"),  // Missing
    QT_TRANSLATE_NOOP("Norvane", "No grid reference beyond the poles: %1"),  // NoGridBeyondPoles
    QT_TRANSLATE_NOOP("Norvane", "Reverse Wherigo check digits do not match: %1"),  // WherigoCheckDigits
    QT_TRANSLATE_NOOP("Norvane", "Reverse Wherigo hemisphere digit is not 1-4: %1"),  // WherigoHemisphere
    QT_TRANSLATE_NOOP("Norvane", "Reverse Wherigo code beyond 90 or 180 degrees: %1"),  // WherigoRange
    QT_TRANSLATE_NOOP("Norvane", "Centroid of %1 points"),  // CentroidOfPoints
    QT_TRANSLATE_NOOP("Norvane", "Point %1"),  // PointNumber
    QT_TRANSLATE_NOOP("Norvane", "%1: %2"),  // Labelled
    QT_TRANSLATE_NOOP("Norvane", "Cannot save %1: %2"),  // CannotSave
    QT_TRANSLATE_NOOP("Norvane", "%1 candidates: %2 succeeded, %3 failed"),  // CandidateCounts
    QT_TRANSLATE_NOOP("Norvane", "%1 (%2 check digits)"),  // WithCheckDigits
    QT_TRANSLATE_NOOP("Norvane", "%1 candidates"),  // Candidates
    QT_TRANSLATE_NOOP("Norvane", "%1 candidates, all failed"),  // CandidatesAllFailed
    QT_TRANSLATE_NOOP("Norvane", "%1 candidates, %2 failed"),  // CandidatesSomeFailed
    QT_TRANSLATE_NOOP("Norvane", "%1; the boxes show %2"),  // BoxesShow
    QT_TRANSLATE_NOOP("Norvane", "%1; %2: %3"),  // CandidateFailed
    QT_TRANSLATE_NOOP("Norvane", "%1 (no value: %2)"),  // VariablesWithoutValue
    QT_TRANSLATE_NOOP("Norvane", "Warning: %1"),  // Warning
    QT_TRANSLATE_NOOP("Norvane", "%1  error: %2"),  // ListLineError
    QT_TRANSLATE_NOOP("Norvane", "%1  (warning: %2)"),  // ListLineWarning
    QT_TRANSLATE_NOOP("Norvane", "%1 %2"),  // Subject
    QT_TRANSLATE_NOOP("Norvane", "cannot read as a coordinate: %1"),  // NotACoordinate
    QT_TRANSLATE_NOOP("Norvane", "no value for %1"),  // NoValueFor
    QT_TRANSLATE_NOOP("Norvane", "%1 padded to %2"),  // PaddedTo
    QT_TRANSLATE_NOOP("Norvane", "%1 has more than three digits: %2"),  // MoreThanThreeDigits
    QT_TRANSLATE_NOOP("Norvane", "%1 divides by zero: %2"),  // DividesByZero
    QT_TRANSLATE_NOOP("Norvane", "%1 overflows: %2"),  // Overflows
    QT_TRANSLATE_NOOP("Norvane", "%1 is not a whole number: %2"),  // NotWhole
    QT_TRANSLATE_NOOP("Norvane", "%1 is negative: %2"),  // Negative
    QT_TRANSLATE_NOOP("Norvane", "number too large: %1"),  // NumberTooLarge
    QT_TRANSLATE_NOOP("Norvane", "unknown function %1 (there are cs and ics)"),  // UnknownFunction
    QT_TRANSLATE_NOOP("Norvane", "missing number after %1"),  // MissingNumberAfter
    QT_TRANSLATE_NOOP("Norvane", "missing number before %1"),  // MissingNumberBefore
    QT_TRANSLATE_NOOP("Norvane", "unexpected %1 (whole numbers only)"),  // UnexpectedNotWhole
    QT_TRANSLATE_NOOP("Norvane", "unexpected %1"),  // Unexpected
    QT_TRANSLATE_NOOP("Norvane", "%1 joined with %2"),  // JoinedWith
    QT_TRANSLATE_NOOP("Norvane", "joins a negative number as digits: %1 and %2"),  // JoinsNegative
    QT_TRANSLATE_NOOP("Norvane", "%1 at character %2 closes nothing"),  // ClosesNothing
    QT_TRANSLATE_NOOP("Norvane", "%1 at character %2 closed by %3 at character %4"),  // ClosedBy
    QT_TRANSLATE_NOOP("Norvane", "%1 at character %2 is not closed"),  // NotClosed
    QT_TRANSLATE_NOOP("Norvane", "unbalanced brackets: %1"),  // UnbalancedBrackets
    QT_TRANSLATE_NOOP("Norvane", "%1 has more than one digit"),  // MoreThanOneDigit
    QT_TRANSLATE_NOOP("Norvane", "latitude outside ±90: %1"),  // LatitudeOutside
    QT_TRANSLATE_NOOP("Norvane", "longitude outside ±180: %1"),  // LongitudeOutside
    QT_TRANSLATE_NOOP("Norvane", "more than %1 combinations; at most %2"),  // MoreThanCombinations
    QT_TRANSLATE_NOOP("Norvane", "%1 combinations; at most %2"),  // Combinations
    QT_TRANSLATE_NOOP("Norvane", "a template of %1 characters allows at most %2 combinations, not %3"),  // TemplateAllows
    QT_TRANSLATE_NOOP("Norvane", "values: %1"),  // Values
    QT_TRANSLATE_NOOP("Norvane", "one letter per variable: %1"),  // OneLetterPerVariable
    QT_TRANSLATE_NOOP("Norvane", "no '=' after %1"),  // NoEqualsAfter
    QT_TRANSLATE_NOOP("Norvane", "%1 is assigned twice"),  // AssignedTwice
    QT_TRANSLATE_NOOP("Norvane", "%1: values are whole numbers from 0"),  // ValuesAreWhole
    QT_TRANSLATE_NOOP("Norvane", "%1: value too large: %2"),  // ValueTooLarge
    QT_TRANSLATE_NOOP("Norvane", "%1: a step of 0"),  // StepOfZero
    QT_TRANSLATE_NOOP("Norvane", "%1...: a step needs a range, as in 2-8/2"),  // StepNeedsRange
    QT_TRANSLATE_NOOP("Norvane", "the values end where %1 belongs"),  // ValuesEnd
    QT_TRANSLATE_NOOP("Norvane", "expected %1 at \"%2\""),  // ExpectedAt
    QT_TRANSLATE_NOOP("Norvane", "a number for %1"),  // NumberFor
    QT_TRANSLATE_NOOP("Norvane", "%1 coordinate"),  // CoordinateCount
    QT_TRANSLATE_NOOP("Norvane", "%1 coordinates"),  // CoordinatesCount
    QT_TRANSLATE_NOOP("Norvane", "%1 formula"),  // FormulaCount
    QT_TRANSLATE_NOOP("Norvane", "%1 formulas"),  // FormulasCount
    QT_TRANSLATE_NOOP("Norvane", "%1 waypoint"),  // WaypointCount
    QT_TRANSLATE_NOOP("Norvane", "%1 waypoints"),  // WaypointsCount
    QT_TRANSLATE_NOOP("Norvane", "%1  coordinate  %2"),  // FoundCoordinate
    QT_TRANSLATE_NOOP("Norvane", "%1  formula  %2"),  // FoundFormula
    QT_TRANSLATE_NOOP("Norvane", "%1  waypoint  %2"),  // FoundWaypoint
    QT_TRANSLATE_NOOP("Norvane", "%1 lies outside the area of %2"),  // OutsideArea
    QT_TRANSLATE_NOOP("Norvane", "No accurate transformation to %1 here"),  // NoAccurateTransformation
    QT_TRANSLATE_NOOP("Norvane", "%1 eastings lie between %2 and %3"),  // EastingsBetween
    QT_TRANSLATE_NOOP("Norvane", "%1 Rechtswerte lie between %2 and %3"),  // RechtswerteBetween
    QT_TRANSLATE_NOOP("Norvane", "%1 northings lie between %2 and %3"),  // NorthingsBetween
    QT_TRANSLATE_NOOP("Norvane", "Expected an easting and a northing of %1, e.g. %2"),  // ExpectedEastingNorthing
    QT_TRANSLATE_NOOP("Norvane", "A %1 reference has the same number of digits, at most 5, for its easting and its northing"),  // SameDigits
    QT_TRANSLATE_NOOP("Norvane", "%1 names no 100 km square of the British National Grid"),  // NamesNoBngSquare
    QT_TRANSLATE_NOOP("Norvane", "%1, about %2 m"),  // AboutMetres
    QT_TRANSLATE_NOOP("Norvane", "Cannot transform to %1: %2"),  // TransformationUnavailable
    QT_TRANSLATE_NOOP("Norvane", "grid file %1 not found"),  // GridFileMissing
    QT_TRANSLATE_NOOP("Norvane", "Cannot transform %1 to %2: %3"),  // TransformationFailed
};
// clang-format on

}  // namespace

void RegisterCalcTexts()
{
    static const bool registered = [] {
        AddTextPatterns(MessageFormats, std::size(MessageFormats));
        return true;
    }();
    (void)registered;
}

const char* const* CalcTexts(std::size_t& count)
{
    count = std::size(Texts);
    return Texts;
}

const char* const* ListedMessageFormats(std::size_t& count)
{
    count = std::size(MessageFormats);
    return MessageFormats;
}

std::string ShownText(const Message& message)
{
    return TranslatedText(message, WindowTranslationUtf8);
}

std::string ShownLines(const std::vector<Message>& lines)
{
    std::string text;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        if (i > 0) text += '\n';
        text += ShownText(lines[i]);
    }
    return text;
}

}  // namespace norvane
