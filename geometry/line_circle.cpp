// CrossingsOfLineAndCircle: where a geodesic line meets a geodesic circle on WGS 84.

#include "geometry/line_circle.h"

#include "geometry/geometry_internal.h"

#include <GeographicLib/GeodesicLine.hpp>
#include <GeographicLib/Math.hpp>

#include <cmath>
#include <utility>

namespace norvane {

namespace {

using GeographicLib::GeodesicLine;
using GeographicLib::Math;

// The distance from the centre to the line's point at s, with what the solvers need of its
// first two derivatives along the line.
class RadialView {
public:
    RadialView(const GeodesicLine& line, const GeoPoint& centre) : line_(line), centre_(centre) {}

    struct Sample {
        double distance = 0.0;  // metres from the centre
        double cosAngle = 0.0;  // d distance / ds: cosine of the angle between the line and
                                // the direction away from the centre
        double sinAngle = 0.0;
        double curvature = 0.0;  // of the circle through the point about the centre, 1/m
        double lat = 0.0, lon = 0.0;
    };

    Sample At(double s) const
    {
        Sample out;
        double azimuth = 0.0, azi1 = 0.0, awayAzimuth = 0.0, m12 = 0.0, M12 = 0.0, M21 = 0.0;
        line_.Position(s, out.lat, out.lon, azimuth);
        detail::Wgs84().Inverse(centre_.lat, centre_.lon, out.lat, out.lon, out.distance, azi1, awayAzimuth,
                                m12, M12, M21);
        Math::sincosd(azimuth - awayAzimuth, out.sinAngle, out.cosAngle);
        out.curvature = M21 / m12;  // d m12 / d s12 = M21
        return out;
    }

private:
    const GeodesicLine& line_;
    const GeoPoint& centre_;
};

}  // namespace

LineCircleCrossings CrossingsOfLineAndCircle(const GeoPoint& a, double azimuth, const GeoPoint& centre,
                                             double radius)
{
    LineCircleCrossings out;
    if (!detail::IsUsable(a) || !detail::IsUsable(centre)) {
        out.failure = GeometryFailure::PointOutOfRange;
        return out;
    }
    if (!std::isfinite(azimuth)) {
        out.failure = GeometryFailure::AngleOutOfRange;
        return out;
    }
    if (!(radius >= 0.0 && radius <= RadiusLimit)) {
        out.failure = GeometryFailure::RadiusOutOfRange;
        return out;
    }
    const GeodesicLine line = detail::Wgs84().Line(
        a.lat, a.lon, azimuth,
        GeodesicLine::LATITUDE | GeodesicLine::LONGITUDE | GeodesicLine::AZIMUTH | GeodesicLine::DISTANCE_IN);
    const RadialView view(line, centre);

    // On the sphere the nearest point lies where the line turns square to the direction of
    // the centre, within half a turn of a; its distance is the first guess.
    const detail::Vec3 u = detail::UnitVector(a.lat, a.lon);
    const detail::Vec3 t = detail::UnitDirection(a.lat, a.lon, azimuth);
    const detail::Vec3 c = detail::UnitVector(centre.lat, centre.lon);
    const double guess = detail::MeanRadius * std::atan2(detail::Dot(c, t), detail::Dot(c, u));

    // The nearest point: the distance's slope (the cosine) runs from -1 to 1 through it, and
    // stays of one sign for well over a quarter turn either side, on the ellipsoid as on the
    // sphere. Where the line passes close to the centre the distance has a sharp bend there,
    // so the place is found to a tenth of a micrometre.
    double foot = 0.0;
    const auto slope = [&](double s, double& value, double& derivative) {
        const RadialView::Sample p = view.At(s);
        value = p.cosAngle;
        derivative = p.sinAngle * p.sinAngle * p.curvature;
    };
    constexpr double Window = 9e6;
    if (!detail::SolveBracketed(slope, guess - Window, guess + Window, guess, 1e-7, foot)) {
        out.failure = GeometryFailure::NotSettled;
        return out;
    }
    const RadialView::Sample nearest = view.At(foot);
    if (nearest.distance > radius + GeometryTolerance) return out;  // no crossing
    if (nearest.distance >= radius - GeometryTolerance) {
        out.count = 1;
        out.points[0] = detail::PointAt(nearest.lat, nearest.lon);
        out.distances[0] = foot;
        return out;
    }

    // From the nearest point the distance grows steadily for half a turn each way; 15000 km
    // out it exceeds any radius allowed.
    const auto miss = [&](double s, double& value, double& derivative) {
        const RadialView::Sample p = view.At(s);
        value = p.distance - radius;
        derivative = p.cosAngle;
    };
    constexpr double Reach = 1.5e7;
    // On the sphere the crossings lie where cos(r) = cos(h) cos(x) (in radians of the radius)
    // either side of the nearest point: close first guesses for Newton.
    const double k = 1.0 / detail::MeanRadius;
    const double x = std::acos(std::fmin(1.0, std::cos(radius * k) / std::cos(nearest.distance * k))) / k;
    double roots[2] = {0.0, 0.0};
    if (!detail::SolveBracketed(miss, foot, foot + Reach, foot + x, 1e-7, roots[0]) ||
        !detail::SolveBracketed(miss, foot - Reach, foot, foot - x, 1e-7, roots[1])) {
        out.failure = GeometryFailure::NotSettled;
        return out;
    }
    if (std::fabs(roots[1]) < std::fabs(roots[0])) std::swap(roots[0], roots[1]);
    for (int i = 0; i < 2; ++i) {
        const RadialView::Sample p = view.At(roots[i]);
        if (!(std::fabs(p.distance - radius) <= GeometryTolerance)) {
            out.failure = GeometryFailure::NotSettled;
            return out;
        }
        out.points[i] = detail::PointAt(p.lat, p.lon);
        out.distances[i] = roots[i];
    }
    out.count = 2;
    return out;
}

}  // namespace norvane
