// GeometryTool: the Geometry page's tools and the input boxes each reads, as a choice table.

#include "calc/geometry_tools.h"

namespace norvane {

namespace {

using K = GeometryInputKind;

// Builds the table entry of a coordinate box. Only the pointers are stored, so both texts must
// outlive the table, as the string literals below do.
constexpr GeometryInput Point(const char* caption, const char* operand)
{
    return {K::Point, caption, operand};
}
// Marks a box whose number is in the unit the user chose; the entry itself names no unit, so the
// caption shouldn't either.
constexpr GeometryInput Distance(const char* caption, const char* operand)
{
    return {K::Distance, caption, operand};
}
// Marks a box holding degrees clockwise from north. Inputs are matched by position, so its place
// in a row matters: the bearing line and circle tool takes Point A, Azimuth, Centre, Radius in
// that order.
constexpr GeometryInput Azimuth(const char* caption, const char* operand)
{
    return {K::Azimuth, caption, operand};
}
// Takes no arguments because the centroid's six boxes share one caption and one operand; a message
// that quotes the caption can't tell which box it means.
constexpr GeometryInput Points()
{
    return {K::Points, "Points", "P"};
}
// Fills the slots behind a tool's last input, since each row holds GeometryInputMax entries: the
// midpoint has two points and four of these. Its kind is Point like a real box's, so inputCount or
// the null caption marks the end, not the kind. Reading the caption of such a slot as text would
// dereference null.
constexpr GeometryInput None()
{
    return {K::Point, nullptr, nullptr};
}

}  // namespace

// clang-format off
const std::array<GeometryTool, GeometryToolCount> GeometryTools = {{
    {"midpoint", nullptr, "Midpoint", "Midpoint", GeometryToolKind::Midpoint, 2,
     {Point("Point A", "A"), Point("Point B", "B"), None(), None(), None(), None()},
     {"Distance A-B", nullptr}, 2},
    {"centre", nullptr, "Centre of three points", "Centre", GeometryToolKind::Centre, 3,
     {Point("Point A", "A"), Point("Point B", "B"), Point("Point C", "C"), None(), None(), None()},
     {"Radius", nullptr}, 2},
    {"centroid", nullptr, "Centroid", "Centroid", GeometryToolKind::Centroid, 6,
     {Points(), Points(), Points(), Points(), Points(), Points()},
     {nullptr, nullptr}, 2},
    {"intersect", nullptr, "Two bearing lines", "Lines", GeometryToolKind::Lines, 4,
     {Point("Point A", "A"), Azimuth("Azimuth A", "AZ_A"), Point("Point B", "B"),
      Azimuth("Azimuth B", "AZ_B"), None(), None()},
     {"Along A", "Along B"}, 3},
    {"intersect", "--through", "Two lines through two points", "LinesThrough",
     GeometryToolKind::LinesThrough, 4,
     {Point("Point A1", "A1"), Point("Point A2", "A2"), Point("Point B1", "B1"),
      Point("Point B2", "B2"), None(), None()},
     {"Along A", "Along B"}, 3},
    {"circle-line", nullptr, "Bearing line and circle", "LineCircle", GeometryToolKind::LineCircle,
     4,
     {Point("Point A", "A"), Azimuth("Azimuth", "AZ"), Point("Centre", "C"), Distance("Radius", "R"),
      None(), None()},
     {"From A", nullptr}, 5},
    {"circles", nullptr, "Two circles", "Circles", GeometryToolKind::Circles, 4,
     {Point("Centre 1", "C1"), Distance("Radius 1", "R1"), Point("Centre 2", "C2"),
      Distance("Radius 2", "R2"), None(), None()},
     {nullptr, nullptr}, 4},
    {"trilaterate", nullptr, "Three circles", "Trilateration", GeometryToolKind::Trilateration, 6,
     {Point("Centre 1", "C1"), Distance("Radius 1", "R1"), Point("Centre 2", "C2"),
      Distance("Radius 2", "R2"), Point("Centre 3", "C3"), Distance("Radius 3", "R3")},
     {"Largest miss", nullptr}, 2},
    {"reverse", nullptr, "Reverse projection", "Reverse", GeometryToolKind::ReverseProjection, 3,
     {Point("Destination", "Q"), Distance("Distance", "DIST"), Azimuth("Azimuth", "AZ"), None(),
      None(), None()},
     {nullptr, nullptr}, 1},
}};
// clang-format on

}  // namespace norvane
