// norvane-cli's command table: every command's row, in the order of norvane-cli --help.

#include "cli/command_table.h"

#include "cli/command_answers.h"
#include "cli/datum_commands.h"
#include "cli/find_command.h"
#include "cli/formula_options.h"
#include "cli/geometry_commands.h"
#include "cli/national_commands.h"
#include "cli/wherigo_request.h"

namespace norvane {

// Keeps the program's commands as data and finds one by its name. The rows sit in one constant
// vector, built on the first call and kept until the program ends, so a reference or pointer to a
// row stays good between calls. Rows written as brace lists fill CommandRow by position:
// neighbouring fields are plain strings, so two swapped texts still compile and show only in help
// or messages. The geometry rows are made by GeometryCommandRow from four texts. datums and find
// have no calculation and name a hook instead. The lookup walks the same vector that the help
// order comes from.
const std::vector<CommandRow>& CommandTable()
{
    // A row: name, summary, calculation, shared options, hook for its own options, operand
    // form, texts per request, operands and their help, what a wrong number of them should be,
    // greeting, example, --tsv fields.
    // clang-format off
    static const std::vector<CommandRow> table = {
        {"convert",
         "A coordinate text in every notation: degrees, degrees and minutes, degrees minutes seconds, UTM",
         AnswerConvert, RequestOptions | PointFileOptions | GpxInput, nullptr, OperandForm::EachOne, 1,
         "TEXT", "coordinate texts, one request each", "",
         "one coordinate text",
         "Example:\n"
         "  norvane-cli convert 'N 47 12.5 W 122 30.0'\n"
         "  printf 'N 47 12.5 W 122 30.0\\n47.5, 8.25\\n' | norvane-cli convert --tsv",
         "--tsv fields: normalised text, LatDeg, LonDeg, Deg, LatDegMin, LonDegMin, DegMin, LatDegMinSec, "
         "LonDegMinSec, DegMinSec, Utm"},
        {"distance", "Distance and forward and reverse azimuths between two points",
         AnswerDistance, RequestOptions | UnitsOption | MethodOption, nullptr, OperandForm::OneRequest, 2,
         "P1 P2", "the two points; without them, lines P1<TAB>P2", "two points (P1 P2)",
         "two coordinate texts separated by a TAB",
         "Example:\n"
         "  norvane-cli distance --units km 'N 47 36.5 W 122 20.5' 'N 45 31.0 W 122 40.8'",
         "--tsv fields: distance, forward azimuth, reverse azimuth"},
        {"project", "The point reached from a start point along a bearing after a distance",
         AnswerProject, RequestOptions | UnitsOption | MethodOption | FormatOption | PointFileOptions, nullptr,
         OperandForm::OneRequest, 3,
         "START DIST BEARING", "start point, distance, bearing; without them, lines START<TAB>DIST<TAB>BEARING",
         "START DIST BEARING",
         "start point, distance and bearing separated by TABs",
         "Example:\n"
         "  norvane-cli project --units km --format deg 'N 47 36.5 W 122 20.5' 10 '45'",
         "--tsv field: the projected point"},
        {"datum", "A point moved from one geodetic datum to another (Molodensky)",
         AnswerDatum, RequestOptions | PointFileOptions | GpxInput, DatumOptions, OperandForm::EachOne, 1,
         "TEXT", "coordinate texts on the source datum, one request each", "",
         "one coordinate text",
         "Example:\n"
         "  norvane-cli datum --from NAD27 --to WGS-84 'N 47 36.5 W 122 20.5'",
         "--tsv field: the point on the target datum (DD MM.MMM)"},
        {"datums", "The datum catalogue: index TAB name",
         nullptr, 0, DatumListing, OperandForm::None, 0,
         "", "", "",
         "",
         "Example:\n"
         "  norvane-cli datums | grep NAD",
         ""},
        {"waypoint", "Geocache waypoint codes to numbers and numbers to codes",
         AnswerWaypoint, RequestOptions, nullptr, OperandForm::EachOne, 1,
         "INPUT", "codes (with or without GC) or decimal numbers", "",
         "one waypoint code or number",
         "Example:\n"
         "  norvane-cli waypoint GC1A 65536",
         "--tsv fields: upper-cased input, code, number (both empty for no number)"},
        {"checksum", "Digit sums and digital roots of a coordinate text and its two halves",
         AnswerChecksum, RequestOptions | GpxInput, nullptr, OperandForm::EachOne, 1,
         "TEXT", "coordinate texts, one request each", "",
         "one coordinate text",
         "Example:\n"
         "  norvane-cli checksum 'N 47 36.5 W 122 20.5'",
         "--tsv fields: entire, latitude, longitude checksums, then their digital roots"},
        {"grids",
         "A coordinate text as MGRS, UTM/UPS, Plus code, Maidenhead locator, geohash and Reverse Wherigo code",
         AnswerGrids, RequestOptions | GpxInput, nullptr, OperandForm::EachOne, 1,
         "TEXT", "coordinate texts (MGRS and full Plus codes too), one request each", "",
         "one coordinate text",
         "Example:\n"
         "  norvane-cli grids '31U DQ 48251 11932' 8FVC9G8F+6X 'N 47 12.5 W 122 30'",
         "--tsv fields: MGRS (1 m), UTM/UPS (zone and n/s, easting, northing in m), Plus code (11 digits), "
         "Maidenhead (8 characters), geohash (10 characters), Reverse Wherigo code (empty where there is none)"},
        {"wherigo",
         "A Reverse Wherigo code (three six-digit groups) as its point with its check digits checked, or a "
         "point as its code",
         AnswerWherigo, RequestOptions | DegreesFormatOption | PointFileOptions | GpxInput, nullptr,
         OperandForm::EachOne, 1,
         "TEXT", "codes or coordinate texts, one request each", "",
         "one Reverse Wherigo code or coordinate text",
         "Example:\n"
         "  norvane-cli wherigo '104181 924569 248105' 'N 42 55.8828 W 88 01.9368'",
         "--tsv fields: the code, the point it stands for in the --format notation (a coordinate text's "
         "point truncated to five decimals), ok"},
        {"formula",
         "A puzzle template's letters and bracketed sums replaced by values, every combination of value "
         "ranges read as a coordinate",
         AnswerFormula, RequestOptions | FormatOption | PointFileOptions, FormulaOptions, OperandForm::TemplateAndValues, 2,
         "TEMPLATE ASSIGNMENT",
         "the template, then values such as A=2 B=1-4 C=0,2,7 D=2-8/2; without them, lines "
         "TEMPLATE<TAB>ASSIGNMENTS",
         "",
         "a template and its values (A=2 B=0-9) separated by a TAB",
         "Examples:\n"
         "  norvane-cli formula 'N 47 1A.BCD E 008 2E.FGH' A=2 B=3 C=4 D=5 E=6 F=7 G=8 H=9\n"
         "  printf 'N 53 08.(850-2*X) E 9 5[Y+1].[Z*3]00\\tX=380 Y=2 Z=1-3\\n' | norvane-cli formula --tsv",
         "--tsv fields: assignments, substituted template, point, warnings (joined by '; '); one line per "
         "candidate, a failed one of a range as ERROR<TAB>assignments: message"},
        {"find", "Every coordinate, puzzle formula and geocache code in a text, such as a pasted listing",
         nullptr, RequestOptions | DegreesFormatOption | PointFileOptions, FindOptions, OperandForm::EachOne, 1,
         "TEXT", "the text, its operands joined by line breaks; without them, all of standard input", "",
         "",
         "Example:\n"
         "  norvane-cli find 'Parken N 52° 25,111 E 009° 39,111, Final GC1A2B3'\n"
         "  printf 'Header N 52 25.111 E 9 39.111\\nFinal N 52 2A.BC0 E 9 3D.EF0\\n' | norvane-cli find --tsv",
         "--tsv fields: line, column, kind (coordinate, formula, waypoint), text found, then the point "
         "(coordinate), the variables (formula) or the code's number (waypoint)"},
        // Operands, options and request shape from the geometry tool of the same name.
        GeometryCommandRow("midpoint",
                    "The point halfway along the shortest geodesic between two points, and their distance",
                    "Example:\n"
                    "  norvane-cli midpoint 'N 47 22.500 E 8 32.700' 'N 47 23.100 E 8 33.900'",
                    "--tsv fields: point, distance A-B"),
        GeometryCommandRow("centre", "The point equally far from three points, and that distance",
                    "Example:\n"
                    "  norvane-cli centre '47.375, 8.545' '47.385, 8.565' '47.365, 8.57'",
                    "--tsv fields: point, radius"),
        GeometryCommandRow("centroid",
                    "The centroid of 2 to 1000 points: below their mean geocentric position, and the plain "
                    "mean of latitudes and longitudes",
                    "Example:\n"
                    "  norvane-cli centroid '47.375, 8.545' '47.385, 8.565' '47.365, 8.57'",
                    "--tsv fields: vector-mean point, plain-mean point"),
        GeometryCommandRow("intersect",
                    "Where two bearing lines cross (with --through: two lines, each through two points)",
                    "Example:\n"
                    "  norvane-cli intersect '47.375, 8.545' 60 '47.375, 8.578' 300",
                    "--tsv fields: point, distance along A's line, distance along B's line (negative = "
                    "behind)"),
        GeometryCommandRow("circle-line", "Where a bearing line meets a circle",
                    "Example:\n"
                    "  norvane-cli circle-line '47.375, 8.545' 90 '47.377, 8.558' 400",
                    "--tsv fields: the number of points (0, 1, 2), then each point and its distance from A "
                    "along the line (negative = behind A), nearest first; empty fields for missing ones"),
        GeometryCommandRow("circles", "Where two circles meet, or the point halfway across the gap between them",
                    "Example:\n"
                    "  norvane-cli circles '47.375, 8.545' 900 '47.377, 8.558' 700",
                    "--tsv fields: the number of points (0, 1, 2), point 1, point 2 (empty when missing), "
                    "the nearest-approach point (only with 0 points)"),
        GeometryCommandRow("trilaterate", "The point that best fits three circles (least squares), and its largest miss",
                    "Example:\n"
                    "  norvane-cli trilaterate '47.375, 8.545' 900 '47.377, 8.558' 700 '47.367, 8.55' 800",
                    "--tsv fields: point, largest leftover |distance - radius|"),
        GeometryCommandRow("reverse", "The start point from which a distance on an azimuth leads to a given point",
                    "Example:\n"
                    "  norvane-cli reverse --units km 'N 47 22.500 E 8 32.700' 1.2 245",
                    "--tsv fields: the start point"),
        {"national",
         "A point to or from a national grid of Europe (British, Irish, Swiss, Dutch, German, Austrian, "
         "French, Belgian) through the official transformation",
         AnswerNational, RequestOptions | DegreesFormatOption | PointFileOptions | GpxInput, NationalOptions,
         OperandForm::EachOne, 1,
         "TEXT", "WGS 84 texts (--to) or grid texts (--from), one request each", "",
         "one coordinate text (--to) or grid text (--from)",
         "Examples:\n"
         "  norvane-cli national --to bng 'N 51 29.362 W 0 07.196'\n"
         "  norvane-cli national --from lv95 --format dm '2600000 1200000'\n"
         "  norvane-cli national --list",
         "--tsv fields: --to: grid text, easting and northing (m, 3 decimals), transformation, accuracy "
         "(m, empty when unknown); --from: point, transformation, accuracy"},
    };
    // clang-format on
    return table;
}

// Finds a row by walking the table from the top, which is enough for a table this short and needs
// no index kept in step with it. The pointer returned points into the table itself: the caller
// doesn't own it, must not delete it, and may keep it as long as the program runs, for instance in
// CommandRequests::row. Names are expected to be unique. If two rows shared one, the upper row
// would be found and the lower one could not be reached through here.
const CommandRow* FindCommand(const std::string& name)
{
    // The loop variable has to stay a reference, because its address is what gets returned. A copy
    // of the row would be gone at the end of its turn, and the caller would be left with a
    // dangling pointer. For the same reason the table has to come back by reference from
    // CommandTable and not as a fresh vector.
    for (const CommandRow& row : CommandTable()) {
        // Compares whole strings, case included, with no prefix match. That keeps apart names
        // where one begins with the other: "datum" stops at the fourth row, while "datums" differs
        // from that row by its last letter and goes on to the fifth. "Datum" or "dat" matches
        // neither of them.
        if (row.name == name) return &row;
    }
    // Reached once the last row has been compared without a match. An unknown name is an ordinary
    // result here, with no message printed and no exception thrown, so a caller has to test the
    // pointer before using the row and report the name itself if that is wanted.
    return nullptr;
}

}  // namespace norvane
