// CentreOfThree: the point of WGS 84 equidistant from three points, and that distance.

#include "geometry/circumcentre.h"

#include "geometry/geometry_internal.h"

#include <GeographicLib/AzimuthalEquidistant.hpp>

#include <algorithm>
#include <cmath>

namespace norvane {

namespace {

using detail::Vec3;

// Karney's iteration: in the azimuthal equidistant projection about the current estimate the
// distances from the centre are true, so the plane circumcentre of the projected points is the
// next estimate; the error shrinks quadratically. From the spherical first guess a handful of
// rounds reach the micrometre. Points nearly on one short line magnify rounding (a nanometre
// across the line moves a centre thousands of kilometres away by centimetres), so the moves
// may stop shrinking above that: two moves in a row under a hundredth of a millimetre settle it
// too, and moves that never get there do not.
enum class Outcome { Settled, Noisy, Lost };

Outcome Refine(const GeoPoint (&points)[3], double& lat, double& lon)
{
    const GeographicLib::AzimuthalEquidistant projection(detail::Wgs84());
    double lastMove = HUGE_VAL;
    for (int round = 0; round < 50; ++round) {
        double x[3], y[3];
        for (int i = 0; i < 3; ++i) {
            projection.Forward(lat, lon, points[i].lat, points[i].lon, x[i], y[i]);
        }
        // The plane circumcentre with the first point as origin keeps the numbers small.
        const double bx = x[1] - x[0], by = y[1] - y[0];
        const double cx = x[2] - x[0], cy = y[2] - y[0];
        const double b2 = bx * bx + by * by, c2 = cx * cx + cy * cy;
        const double d = 2.0 * (bx * cy - by * cx);
        const double ux = x[0] + (cy * b2 - by * c2) / d;
        const double uy = y[0] + (bx * c2 - cx * b2) / d;
        if (!std::isfinite(ux) || !std::isfinite(uy)) return Outcome::Lost;
        projection.Reverse(lat, lon, ux, uy, lat, lon);
        if (!std::isfinite(lat) || !std::isfinite(lon)) return Outcome::Lost;
        const double move = std::hypot(ux, uy);
        constexpr double Floor = 0.1 * GeometryTolerance;
        if (move < 1e-6 || (move < Floor && lastMove < Floor)) {
            return Outcome::Settled;
        }
        lastMove = move;
    }
    // Still moving by millimetres to a metre after 50 rounds: rounding, not divergence.
    return lastMove < 1.0 ? Outcome::Noisy : Outcome::Lost;
}

struct Candidate {
    bool settled = false;
    Outcome outcome = Outcome::Lost;
    double lat = 0.0, lon = 0.0;
    double radius = 0.0, spread = 0.0;  // mean and range of the three distances
};

Candidate Solve(const GeoPoint (&points)[3], Vec3 guess)
{
    Candidate out;
    detail::LatLonOf(guess, out.lat, out.lon);
    out.outcome = Refine(points, out.lat, out.lon);
    if (out.outcome != Outcome::Settled) return out;
    const GeoPoint centre = detail::PointAt(out.lat, out.lon);
    double d[3];
    for (int i = 0; i < 3; ++i) d[i] = detail::DistanceBetween(centre, points[i]);
    out.radius = (d[0] + d[1] + d[2]) / 3.0;
    out.spread = std::max({d[0], d[1], d[2]}) - std::min({d[0], d[1], d[2]});
    out.settled = out.spread <= GeometryTolerance;
    return out;
}

}  // namespace

Circumcentre CentreOfThree(const GeoPoint& a, const GeoPoint& b, const GeoPoint& c)
{
    Circumcentre out;
    const GeoPoint points[3] = {a, b, c};
    for (const GeoPoint& p : points) {
        if (!detail::IsUsable(p)) {
            out.failure = GeometryFailure::PointOutOfRange;
            return out;
        }
    }
    if (detail::DistanceBetween(a, b) < CoincidenceLimit ||
        detail::DistanceBetween(b, c) < CoincidenceLimit ||
        detail::DistanceBetween(c, a) < CoincidenceLimit) {
        out.failure = GeometryFailure::CoincidentPoints;
        return out;
    }

    // On the sphere the two equidistant points are the poles of the plane through the three
    // points; the one on their side is the nearer.
    Vec3 u[3];
    for (int i = 0; i < 3; ++i) u[i] = detail::UnitVector(points[i].lat, points[i].lon);
    Vec3 n = detail::Cross(u[1] - u[0], u[2] - u[0]);
    const double length = detail::Norm(n);
    if (!(length > 0.0)) {
        out.failure = GeometryFailure::NotSettled;
        return out;
    }
    n = (1.0 / length) * n;
    const double side = detail::Dot(n, u[0]);  // cosine of the spherical radius
    if (side < 0.0) n = -1.0 * n;

    Candidate best = Solve(points, n);
    // Within about 0.6 degrees of a great circle the two answers are almost equally near and
    // the ellipsoid decides: solve for both and keep the nearer, the northern on a tie.
    if (std::fabs(side) < 0.01) {
        const Candidate other = Solve(points, -1.0 * n);
        if (other.settled) {
            const bool nearer = other.radius < best.radius - GeometryTolerance;
            const bool tie = std::fabs(other.radius - best.radius) <= GeometryTolerance;
            if (!best.settled || nearer || (tie && other.lat > best.lat)) best = other;
        }
    }
    if (!best.settled) {
        out.failure =
            best.outcome == Outcome::Noisy ? GeometryFailure::NearlyCollinear : GeometryFailure::NotSettled;
        return out;
    }
    out.point = detail::PointAt(best.lat, best.lon);
    out.radius = best.radius;
    return out;
}

}  // namespace norvane
