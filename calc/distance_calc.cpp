#include "calc/distance_calc.h"

#include "calc/choice_table.h"
#include "calc/distance_units.h"
#include "calc/geodesic_methods.h"
#include "calc/read_point.h"
#include "core/c_number.h"
#include "core/geo_point.h"
#include "geodesy/distance.h"

namespace norvane {

DistanceResult CalculateDistance(const std::string& point1Text, const std::string& point2Text, int unitsIndex,
                                 int methodIndex)
{
    DistanceResult out;
    if (point1Text.empty() || point2Text.empty()) {
        out.point1Text = point1Text;
        out.point2Text = point2Text;
        return out;  // Skipped
    }

    // The copies are normalised as they are read; the boxes get them only on success.
    std::string normalised1 = point1Text;
    std::string normalised2 = point2Text;
    GeoPoint point1;
    GeoPoint point2;
    if (!ReadPoint(point1, normalised1) || !ReadPoint(point2, normalised2)) {
        out.status = CalcStatus::Failed;  // silently: the page shows no message
        out.point1Text = point1Text;      // the boxes keep what was typed
        out.point2Text = point2Text;
        return out;
    }

    const DistanceUnit& unit = ChoiceOrFirst(DistanceUnits, unitsIndex);
    const GeodesicMethod method = ChoiceOrFirst(GeodesicMethods, methodIndex).method;

    double forward = 0.0;
    double reverse = 0.0;
    const double metres = Distance(method, point1, point2, forward, reverse);

    out.status = CalcStatus::Succeeded;
    out.distance = FormatFixed(metres * unit.perMetre, 6);
    out.distance += ' ';
    out.distance += unit.abbreviation;
    out.forwardAzimuth = FormatFixed(forward, 6);
    out.forwardAzimuth += "°";
    out.reverseAzimuth = FormatFixed(reverse, 6);
    out.reverseAzimuth += "°";
    out.point1Text = std::move(normalised1);
    out.point2Text = std::move(normalised2);
    return out;
}

}  // namespace norvane
