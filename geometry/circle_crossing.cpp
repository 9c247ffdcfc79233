// CrossingsOfCircles: where two geodesic circles on WGS 84 meet, or the point halfway across their gap.

#include "geometry/circle_crossing.h"

#include "geometry/geometry_internal.h"

#include <GeographicLib/GeodesicLine.hpp>
#include <GeographicLib/Math.hpp>

#include <cmath>
#include <utility>

namespace norvane {

namespace {

using GeographicLib::Math;

// The first circle followed by the azimuth at its centre, seen from the second centre.
class CircleView {
public:
    CircleView(const GeoPoint& c1, double r1, const GeoPoint& c2, double r2)
        : c1_(c1), c2_(c2), r1_(r1), r2_(r2)
    {
    }

    struct Sample {
        double miss = 0.0;   // distance from the second centre minus its radius, metres
        double slope = 0.0;  // d miss / d azimuth, metres per degree
        double lat = 0.0, lon = 0.0;
    };

    Sample At(double azimuth) const
    {
        Sample out;
        const GeographicLib::Geodesic& earth = detail::Wgs84();
        double radialAzimuth = 0.0, m12 = 0.0, distance = 0.0, azi1 = 0.0, awayAzimuth = 0.0;
        earth.Direct(c1_.lat, c1_.lon, azimuth, r1_, out.lat, out.lon, radialAzimuth, m12);
        earth.Inverse(c2_.lat, c2_.lon, out.lat, out.lon, distance, azi1, awayAzimuth);
        out.miss = distance - r2_;
        // Turning the azimuth at c1 moves the point by m12 per radian, square to the radius;
        // the distance from c2 changes by the part of that along the direction away from c2.
        out.slope = m12 * Math::sind(awayAzimuth - radialAzimuth) * Math::degree();
        return out;
    }

private:
    const GeoPoint& c1_;
    const GeoPoint& c2_;
    double r1_, r2_;
};

}  // namespace

CircleCrossings CrossingsOfCircles(const GeoPoint& c1, double r1, const GeoPoint& c2, double r2)
{
    CircleCrossings out;
    if (!detail::IsUsable(c1) || !detail::IsUsable(c2)) {
        out.failure = GeometryFailure::PointOutOfRange;
        return out;
    }
    if (!(r1 >= 0.0 && r1 <= RadiusLimit && r2 >= 0.0 && r2 <= RadiusLimit)) {
        out.failure = GeometryFailure::RadiusOutOfRange;
        return out;
    }
    const GeographicLib::Geodesic& earth = detail::Wgs84();
    double d = 0.0, toward = 0.0, unused = 0.0;
    earth.Inverse(c1.lat, c1.lon, c2.lat, c2.lon, d, toward, unused);
    if (d == 0.0) toward = 0.0;  // concentric: any direction will do, north is the plainest

    // Along the circle the distance from c2 is least towards c2 (where the geodesic from c1
    // through the circle runs on to c2) and greatest the opposite way, and runs steadily
    // between them on each side.
    const CircleView view(c1, r1, c2, r2);
    const CircleView::Sample near = view.At(toward);
    const CircleView::Sample far = view.At(toward + 180.0);
    const bool touchesNear = std::fabs(near.miss) <= GeometryTolerance;
    const bool touchesFar = std::fabs(far.miss) <= GeometryTolerance;

    if (touchesNear && touchesFar && r1 > GeometryTolerance) {
        out.failure = GeometryFailure::SameCircle;
        return out;
    }
    if (touchesNear || touchesFar) {
        const CircleView::Sample& touch = touchesNear ? near : far;
        out.count = 1;
        out.points[0] = detail::PointAt(touch.lat, touch.lon);
        return out;
    }
    if (near.miss > 0.0 || far.miss < 0.0) {
        // Apart, the second inside the first, or the first inside the second.
        double s = 0.5 * (d + r1 - r2);
        if (near.miss > 0.0 && r1 > d) s = 0.5 * (r1 + d + r2);
        if (far.miss < 0.0) s = -0.5 * (r1 + r2 - d);
        if (d == 0.0) s = std::fabs(s);
        double lat = 0.0, lon = 0.0;
        earth
            .Line(c1.lat, c1.lon, toward,
                  GeographicLib::GeodesicLine::LATITUDE | GeographicLib::GeodesicLine::LONGITUDE |
                      GeographicLib::GeodesicLine::DISTANCE_IN)
            .Position(s, lat, lon);
        out.nearest = detail::PointAt(lat, lon);
        return out;
    }

    // A tenth of a micrometre along the circle, as an azimuth step in degrees.
    const double tolerance = 1e-7 / std::fmax(r1, 1e-3) / Math::degree();
    const auto miss = [&](double azimuth, double& value, double& slope) {
        const CircleView::Sample p = view.At(azimuth);
        value = p.miss;
        slope = p.slope;
    };
    // On the sphere the crossings are seen from c1 at the angle the spherical law of cosines
    // gives either side of c2: close first guesses for Newton.
    const double k = 1.0 / detail::MeanRadius;
    const double cosAngle =
        (std::cos(r2 * k) - std::cos(r1 * k) * std::cos(d * k)) / (std::sin(r1 * k) * std::sin(d * k));
    const double angle = std::isfinite(cosAngle)
                             ? std::acos(std::fmax(-1.0, std::fmin(1.0, cosAngle))) / Math::degree()
                             : 90.0;
    double roots[2] = {0.0, 0.0};
    if (!detail::SolveBracketed(miss, toward, toward + 180.0, toward + angle, tolerance, roots[0]) ||
        !detail::SolveBracketed(miss, toward - 180.0, toward, toward - angle, tolerance, roots[1])) {
        out.failure = GeometryFailure::NotSettled;
        return out;
    }
    for (int i = 0; i < 2; ++i) {
        const CircleView::Sample p = view.At(roots[i]);
        if (!(std::fabs(p.miss) <= GeometryTolerance)) {
            out.failure = GeometryFailure::NotSettled;
            return out;
        }
        out.points[i] = detail::PointAt(p.lat, p.lon);
    }
    if (out.points[1].lat > out.points[0].lat) std::swap(out.points[0], out.points[1]);
    out.count = 2;
    return out;
}

}  // namespace norvane
