// CalculateDistance: the Distance page's Go, distance and azimuths between two typed points.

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
    CalculateDistance(point1Text, point2Text, unitsIndex, methodIndex, out);
    return out;
}

void CalculateDistance(const std::string& point1Text, const std::string& point2Text, int unitsIndex,
                       int methodIndex, DistanceResult& out)
{
    out.message = Message();
    out.distance.clear();
    out.forwardAzimuth.clear();
    out.reverseAzimuth.clear();
    out.distanceNumber.clear();
    out.forwardAzimuthNumber.clear();
    out.reverseAzimuthNumber.clear();
    out.unit = "";
    // The boxes' texts are normalised in place as they are read; on failure they go back to
    // what was typed.
    out.point1Text.assign(point1Text);
    out.point2Text.assign(point2Text);
    if (point1Text.empty() || point2Text.empty()) {
        out.status = CalcStatus::Skipped;
        return;
    }

    GeoPoint point1;
    GeoPoint point2;
    if (!ReadPoint(point1, out.point1Text) || !ReadPoint(point2, out.point2Text)) {
        out.status = CalcStatus::Failed;  // silently: the page shows no message
        out.point1Text.assign(point1Text);
        out.point2Text.assign(point2Text);
        return;
    }

    const DistanceUnit& unit = ChoiceOrFirst(DistanceUnits, unitsIndex);
    const GeodesicMethod method = ChoiceOrFirst(GeodesicMethods, methodIndex).method;

    double forward = 0.0;
    double reverse = 0.0;
    const double metres = Distance(method, point1, point2, forward, reverse);

    out.status = CalcStatus::Succeeded;
    out.unit = unit.abbreviation;
    out.distanceNumber = FormatFixed(metres * unit.perMetre, 6);
    out.distance.assign(out.distanceNumber);
    out.distance += ' ';
    out.distance += unit.abbreviation;
    out.forwardAzimuthNumber = FormatFixed(forward, 6);
    out.forwardAzimuth.assign(out.forwardAzimuthNumber);
    out.forwardAzimuth += "°";
    out.reverseAzimuthNumber = FormatFixed(reverse, 6);
    out.reverseAzimuth.assign(out.reverseAzimuthNumber);
    out.reverseAzimuth += "°";
}

}  // namespace norvane
