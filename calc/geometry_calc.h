#pragma once

// CalculateGeometry: the Geometry page's Go, a tool's inputs read and its answers written as rows.

#include "calc/calc_status.h"
#include "core/geo_point.h"
#include "core/message.h"

#include <cstddef>
#include <string>
#include <vector>

namespace norvane {

// One answer of a geometry tool as the page shows it: a caption, a point in the chosen
// notation, and up to two numbers (the table's valueCaptions say what they are).
struct GeometryRow {
    std::string caption;  // "Crossing 1", "Midpoint", ...
    std::string point;
    GeoPoint position;      // the point itself, for the exchange formats
    std::string values[2];  // six decimals, no unit; empty when unused
};

// One result value as norvane-cli writes it: its --tsv field, and with its label one line of
// the readable form (distances there followed by the unit's abbreviation). An empty text is an
// empty --tsv field and no readable line.
struct GeometryField {
    const char* label;
    std::string text;
    bool distance = false;
};

// Everything the "Geometry" page and the geometry commands show after a run.
struct GeometryResult {
    CalcStatus status = CalcStatus::Skipped;
    // Skipped: the required inputs that are empty ("Missing: Point B, Azimuth B").
    // Failed: why ("Point B: Error Parsing Coordinates", "The circles are the same").
    // Succeeded: the page's status line ("2 crossings", "The circles do not meet; halfway
    // across the gap:"), empty where there is nothing to add.
    Message message;
    std::size_t rowCount = 0;  // 0 to 2 rows hold answers
    GeometryRow rows[2];
    std::vector<GeometryField> fields;  // the --tsv fields in order (empty unless Succeeded)
};

// The run of tool `toolIndex` (GeometryTools; outside the table: row 0) on `count` input texts
// (the tool's inputs in table order; missing ones count as empty), distances in and out in
// DistanceUnits[unitsIndex], points written in PointFormats[formatIndex] (outside their tables:
// row 0). Points are read as the other pages read them (ReadPoint), azimuths as the Projection
// page reads a bearing but wholly (IsWholeAngle), distances as whole numbers (ReadWholeNumber). Skipped when
// a required text is empty (for the centroid: all of them); Failed with a message for input that does not
// read or a tool that has no answer.
GeometryResult CalculateGeometry(int toolIndex, const std::string* inputs, std::size_t count, int unitsIndex,
                                 int formatIndex);

}  // namespace norvane
