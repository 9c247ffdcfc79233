// CalculateProjection: the Projection page's Go, the point reached from a start, distance and bearing.

#include "calc/projection_calc.h"

#include "calc/choice_table.h"
#include "calc/distance_units.h"
#include "calc/geodesic_methods.h"
#include "calc/messages.h"
#include "calc/point_formats.h"
#include "calc/read_point.h"
#include "core/ascii.h"
#include "core/coord_parser.h"
#include "core/geo_point.h"
#include "geodesy/projection.h"

namespace norvane {

namespace {

// Whether the distance text begins with a number as ReadLeadingNumber reads one (after ASCII
// white space, a sign, then a digit or a point and a digit). Without one it read as 0 m, and the
// page showed the start point as if it had been projected.
bool HasLeadingNumber(const std::string& text)
{
    std::size_t i = 0;
    while (i < text.size() && ascii::IsSpace(text[i])) ++i;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) ++i;
    if (i < text.size() && text[i] == '.') ++i;
    return i < text.size() && ascii::IsDigit(text[i]);
}

}  // namespace

ProjectionResult CalculateProjection(const std::string& startPointText, const std::string& distanceText,
                                     const std::string& bearingText, int unitsIndex, int formatIndex,
                                     int methodIndex)
{
    ProjectionResult out;
    out.startPointText = startPointText;
    if (startPointText.empty() || distanceText.empty() || bearingText.empty()) {
        return out;  // Skipped
    }

    std::string normalised = startPointText;
    GeoPoint start;
    if (!ReadPoint(start, normalised)) {
        out.status = CalcStatus::Failed;
        out.message = ReadPointRefusal(normalised);  // a Reverse Wherigo code that is not valid
        if (out.message.empty()) out.message = FixedMessage(ErrorParsingCoordinates);
        return out;  // the start point box keeps what was typed
    }

    const double metres = ReadLeadingNumber(distanceText) / ChoiceOrFirst(DistanceUnits, unitsIndex).perMetre;

    // From here on the start point box shows the normalised text, also when the distance or the
    // bearing fails.
    out.startPointText = std::move(normalised);

    if (!HasLeadingNumber(distanceText)) {
        out.status = CalcStatus::Failed;
        out.message = FixedMessage(ErrorParsingDistance);
        return out;
    }

    double bearing = 0.0;
    if (!ParseAngle(bearingText, bearing)) {
        out.status = CalcStatus::Failed;
        out.message = FixedMessage(ErrorParsingAngle);
        return out;
    }

    const GeoPoint end = Project(ChoiceOrFirst(GeodesicMethods, methodIndex).method, start, metres, bearing);
    out.status = CalcStatus::Succeeded;
    out.result = ChoiceOrFirst(PointFormats, formatIndex).write(end);
    out.point = end;
    return out;
}

}  // namespace norvane
