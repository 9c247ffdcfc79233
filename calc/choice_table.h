#pragma once

// How a choice is written down. A choice is something a user picks from a fixed list: a unit,
// a method, a notation. Each one is a constant table, one row a line, in the order the window
// lists it, and that table is the only place its rows are spelt out:
//
//     struct DistanceUnit {            // the row type of one choice
//         const char* cliName;         // what norvane-cli accepts for it ("km")
//         const char* listText;        // what the window's list or button shows ("km")
//         ...                          // what it selects: a factor, a formatter, a method
//     };
//     extern const std::array<DistanceUnit, DistanceUnitCount> DistanceUnits;
//
// A row's position is its index: what the window stores in the settings and what norvane-cli
// also accepts as a number, so rows are only ever appended. Row 0 is the default, and it is
// what a stale stored index (from another version, or edited by hand) computes with.
// The pages fill their lists from `listText`, the command line reads `cliName` (ReadChoice) and
// writes its help from the table (JoinedCliNames), the calculations take the index and look the
// row up (ChoiceOrFirst), and the tests read the table instead of restating it.
//
// Each table has a header of its own in calc/ (DistanceUnits in distance_units.h, GeodesicMethods
// in geodesic_methods.h, PointFormats in point_formats.h, ...); grep for "a choice table" to
// find them all. The datums are the one choice whose table lives below calc/, in the datum
// catalogue; calc/datum_choices.h offers the same operations for it.

#include <array>
#include <cstddef>
#include <string>
#include <string_view>

namespace norvane {

// Returns the row at `index`, or nullptr when the index is outside the table.
template <typename Row, std::size_t N>
const Row* ChoiceAt(const std::array<Row, N>& table, int index)
{
    if (index < 0 || static_cast<std::size_t>(index) >= N) return nullptr;
    return &table[static_cast<std::size_t>(index)];
}

// Returns the row at `index`, or row 0 (the default) when the index is outside the table.
template <typename Row, std::size_t N>
const Row& ChoiceOrFirst(const std::array<Row, N>& table, int index)
{
    const Row* row = ChoiceAt(table, index);
    return row != nullptr ? *row : table[0];
}

// Reads an index typed as a number: digits only (no sign, no blanks), value below `count`.
// Returns false for anything else.
bool ReadChoiceIndex(std::string_view text, std::size_t count, int& index);

// Whether two texts are equal when ASCII letters are compared without their case.
bool EqualIgnoringCase(std::string_view a, std::string_view b);

// Reads a choice as norvane-cli accepts it: a row's cliName in any mix of case ("KM", "Km"),
// or its index as digits. Returns false for anything else and leaves `index` unchanged. No two
// names of a table differ in case only, so this is never ambiguous.
template <typename Row, std::size_t N>
bool ReadChoice(const std::array<Row, N>& table, std::string_view text, int& index)
{
    for (std::size_t i = 0; i < N; ++i) {
        if (EqualIgnoringCase(text, table[i].cliName)) {
            index = static_cast<int>(i);
            return true;
        }
    }
    return ReadChoiceIndex(text, N, index);
}

// The cliNames in table order, joined by `separator` ("mi yd ft", "dm, deg, dms").
template <typename Row, std::size_t N>
std::string JoinedCliNames(const std::array<Row, N>& table, std::string_view separator)
{
    std::string names;
    for (std::size_t i = 0; i < N; ++i) {
        if (i != 0) names += separator;
        names += table[i].cliName;
    }
    return names;
}

}  // namespace norvane
