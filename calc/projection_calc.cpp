#include "calc/projection_calc.h"

#include "core/coord_format.h"
#include "core/coord_parser.h"
#include "core/coord_parser_internal.h"
#include "core/geo_point.h"
#include "geodesy/geodesic_method.h"
#include "geodesy/projection.h"
#include "calc/distance_units.h"

namespace norvane {

ProjectionResult CalculateProjection(const std::string& startPointText,
                                     const std::string& distanceText,
                                     const std::string& bearingText, int unitsIndex,
                                     int formatIndex, int methodIndex) {
    ProjectionResult out;
    out.startPointText = startPointText;
    if (startPointText.empty() || distanceText.empty() || bearingText.empty()) {
        return out;  // Skipped
    }

    std::string normalised = startPointText;
    GeoPoint start;
    if (!NormalizeAndParse(start, normalised)) {
        out.status = CalcStatus::Failed;
        out.message = "Error Parsing Coordinates";
        return out;  // the start point box keeps what was typed
    }

    const DistanceUnit* unit = DistanceUnitAt(unitsIndex);
    if (unit == nullptr) unit = &DistanceUnits[0];
    const double metres = ReadLeadingNumber(distanceText) / unit->perMetre;

    // From here on the start point box shows the normalised text, also when the bearing fails.
    out.startPointText = std::move(normalised);

    double bearing = 0.0;
    if (!ParseAngle(bearingText, bearing)) {
        out.status = CalcStatus::Failed;
        out.message = "Error Parsing Angle";
        return out;
    }

    const GeoPoint end = Project(GeodesicMethodOf(methodIndex), start, metres, bearing);
    out.status = CalcStatus::Succeeded;
    switch (formatIndex) {
        case 1: out.result = FormatDeg(end); break;
        case 2: out.result = FormatDegMinSec(end); break;
        default: out.result = FormatDegMin(end); break;  // 0, and any stale index
    }
    return out;
}

}  // namespace norvane
