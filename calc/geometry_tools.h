#pragma once

// GeometryTool: the Geometry page's tools and the input boxes each reads, as a choice table.

#include <array>
#include <cstddef>

namespace norvane {

// What one input box of a geometry tool holds.
enum class GeometryInputKind {
    Point,     // a coordinate text, read as the other pages read one
    Distance,  // a number in the chosen unit
    Azimuth,   // degrees clockwise from north, read as the Projection page reads a bearing
    Points,    // several coordinate texts separated by TAB or ';'
};

struct GeometryInput {
    GeometryInputKind kind;
    const char* caption;  // the page's caption of its box, and the name in messages
    const char* operand;  // norvane-cli's name for it in the usage line
};

// What a geometry tool computes (geometry/ holds the solvers).
enum class GeometryToolKind {
    Midpoint,
    Centre,
    Centroid,
    Lines,
    LinesThrough,
    LineCircle,
    Circles,
    Trilateration,
    ReverseProjection,
};

inline constexpr std::size_t GeometryInputMax = 6;

// One tool of the Geometry page and norvane-cli (a choice table: see choice_table.h).
struct GeometryTool {
    const char* cliName;      // norvane-cli's command
    const char* cliFlag;      // the command's flag that selects this tool, or nullptr
    const char* listText;     // the item of the page's tool list
    const char* settingsKey;  // the page's inputs of this tool are kept under this prefix
    GeometryToolKind kind;
    std::size_t inputCount;
    std::array<GeometryInput, GeometryInputMax> inputs;
    // The captions of the result columns beside each point: what the first and second value
    // of a result row mean (nullptr: the column is unused).
    const char* valueCaptions[2];
    std::size_t fieldCount;  // the --tsv fields of every answer
};

inline constexpr std::size_t GeometryToolCount = 9;

// Midpoint, centre of three points, centroid, two bearing lines, two lines through two points
// each, bearing line and circle, two circles, three circles, reverse projection. Index 0 is the
// default.
extern const std::array<GeometryTool, GeometryToolCount> GeometryTools;

// The choices norvane-cli's geometry commands start from (cliNames): metres and decimal
// degrees, because their answers feed further work. The page starts from metres and the
// geocacher's DD MM.MMM.
inline constexpr char GeometryCliUnits[] = "m";
inline constexpr char GeometryCliFormat[] = "deg";
inline constexpr char GeometryPageUnits[] = "m";
inline constexpr char GeometryPageFormat[] = "dm";

}  // namespace norvane
