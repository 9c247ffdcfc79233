// CrossingOfLines: the crossing of two geodesic lines on WGS 84 (start and azimuth, or two points).

#include "geometry/line_crossing.h"

#include "geometry/geometry_internal.h"

#include <GeographicLib/GeodesicLine.hpp>
#include <GeographicLib/Gnomonic.hpp>

#include <cmath>

namespace norvane {

namespace {

using detail::Vec3;
using GeographicLib::GeodesicLine;

constexpr unsigned LineCaps =
    GeodesicLine::LATITUDE | GeodesicLine::LONGITUDE | GeodesicLine::AZIMUTH | GeodesicLine::DISTANCE_IN;

// Below this sine of their angle in the projection two lines count as parallel there.
constexpr double ParallelSine = 1e-10;

enum class Outcome { Settled, Parallel, Lost };

// Karney's gnomonic iteration: about a point near both lines the gnomonic projection shows
// both geodesics as almost straight lines (exactly straight through the centre), so crossing
// the chords of the two lines gives the next estimate, and the projection is taken again
// about it. Each line is followed by its distance from its start, so the answer stays on it.
// `sinAngle` is the sine of the angle between the chords in the last round: about its centre
// the projection shows angles true, and at a pole it needs no azimuths, which there count
// from each line's own meridian.
Outcome Refine(const GeodesicLine& lineA, const GeodesicLine& lineB, double& sa, double& sb, double& sinAngle)
{
    const GeographicLib::Gnomonic gnomonic(detail::Wgs84());
    // Half the chord: short enough that each chord lies on its line's image near the centre,
    // long enough that rounding in the projected ends (nanometres) leaves its direction exact.
    constexpr double Half = 1000.0;
    double lat0 = 0.0, lon0 = 0.0;
    lineA.Position(sa, lat0, lon0);
    double lastStep = HUGE_VAL;
    for (int round = 0; round < 50; ++round) {
        double ax[2], ay[2], bx[2], by[2];
        for (int k = 0; k < 2; ++k) {
            const double sign = k == 0 ? -1.0 : 1.0;
            double lat = 0.0, lon = 0.0;
            lineA.Position(sa + sign * Half, lat, lon);
            gnomonic.Forward(lat0, lon0, lat, lon, ax[k], ay[k]);
            lineB.Position(sb + sign * Half, lat, lon);
            gnomonic.Forward(lat0, lon0, lat, lon, bx[k], by[k]);
        }
        const double dax = ax[1] - ax[0], day = ay[1] - ay[0];
        const double dbx = bx[1] - bx[0], dby = by[1] - by[0];
        const double det = dax * dby - day * dbx;
        if (!std::isfinite(det)) return Outcome::Lost;  // beyond the projection's horizon
        sinAngle = std::fabs(det) / (std::hypot(dax, day) * std::hypot(dbx, dby));
        if (sinAngle <= ParallelSine) return Outcome::Parallel;
        const double wx = bx[0] - ax[0], wy = by[0] - ay[0];
        const double lambda = (wx * dby - wy * dbx) / det;  // along A's chord, 0 to 1 spans it
        const double mu = (wx * day - wy * dax) / det;
        const double stepA = (2.0 * lambda - 1.0) * Half;
        const double stepB = (2.0 * mu - 1.0) * Half;
        sa += stepA;
        sb += stepB;
        gnomonic.Reverse(lat0, lon0, ax[0] + lambda * dax, ay[0] + lambda * day, lat0, lon0);
        if (!std::isfinite(sa) || !std::isfinite(sb) || !std::isfinite(lat0) || !std::isfinite(lon0)) {
            return Outcome::Lost;
        }
        // Steps shrink quadratically until only rounding is left: below 0.1 micrometre, or
        // (for flat crossings, where rounding is magnified) once they stop shrinking.
        const double step = std::fmax(std::fabs(stepA), std::fabs(stepB));
        if (step < 1e-7 || (step < 1e-3 && step > 0.5 * lastStep)) return Outcome::Settled;
        lastStep = step;
    }
    return Outcome::Settled;  // the caller checks how close the two lines' points really are
}

struct Candidate {
    double sa = 0.0, sb = 0.0;
};

// The great circles through the starts with the same azimuths cross at two antipodal points;
// their distances along each circle, within half a turn, are the first guesses. Circles that
// are (nearly) one also get a guess at each start, for the ellipsoid to sort out.
int FirstGuesses(const GeoPoint& a, double azimuthA, const GeoPoint& b, double azimuthB,
                 Candidate (&guesses)[4])
{
    const Vec3 ua = detail::UnitVector(a.lat, a.lon);
    const Vec3 ta = detail::UnitDirection(a.lat, a.lon, azimuthA);
    const Vec3 ub = detail::UnitVector(b.lat, b.lon);
    const Vec3 tb = detail::UnitDirection(b.lat, b.lon, azimuthB);
    const Vec3 x = detail::Cross(detail::Cross(ua, ta), detail::Cross(ub, tb));
    const double length = detail::Norm(x);
    const double r = detail::MeanRadius;
    int count = 0;
    if (length > 1e-12) {
        for (const double sign : {1.0, -1.0}) {
            const Vec3 p = (sign / length) * x;
            guesses[count].sa = r * std::atan2(detail::Dot(p, ta), detail::Dot(p, ua));
            guesses[count].sb = r * std::atan2(detail::Dot(p, tb), detail::Dot(p, ub));
            ++count;
        }
        // The far crossing is worth solving only when it might be the nearer: geodesics stray
        // from great circles by up to about 35 km, which across lines meeting at a sine of
        // `length` moves a crossing along them by up to 35 km / length each.
        const double sum0 = std::fabs(guesses[0].sa) + std::fabs(guesses[0].sb);
        const double sum1 = std::fabs(guesses[1].sa) + std::fabs(guesses[1].sb);
        if (std::fabs(sum0 - sum1) > 2.0 * 2.0 * 35e3 / length) {
            if (sum1 < sum0) guesses[0] = guesses[1];
            count = 1;
        }
    }
    // Geodesics stray from great circles by about the flattening; below 1/100 radian
    // between the circles the spherical crossing may be far from the true one.
    if (length < 1e-2) {
        guesses[count].sa = 0.0;
        guesses[count].sb = r * std::atan2(detail::Dot(ua, tb), detail::Dot(ua, ub));
        ++count;
        guesses[count].sa = r * std::atan2(detail::Dot(ub, ta), detail::Dot(ub, ua));
        guesses[count].sb = 0.0;
        ++count;
    }
    return count;
}

}  // namespace

LineCrossing CrossingOfLines(const GeoPoint& a, double azimuthA, const GeoPoint& b, double azimuthB)
{
    LineCrossing out;
    if (!detail::IsUsable(a) || !detail::IsUsable(b)) {
        out.failure = GeometryFailure::PointOutOfRange;
        return out;
    }
    if (!std::isfinite(azimuthA) || !std::isfinite(azimuthB)) {
        out.failure = GeometryFailure::AngleOutOfRange;
        return out;
    }
    const GeographicLib::Geodesic& earth = detail::Wgs84();
    // Two lines from one point cross there, however small the angle between them: both pass
    // it exactly, at distance 0.
    if (a.lat == b.lat && detail::ReducedLongitude(a.lon) == detail::ReducedLongitude(b.lon)) {
        const double turn = std::fabs(GeographicLib::Math::AngDiff(azimuthB, azimuthA));
        if (turn == 0.0 || turn == 180.0) {
            out.failure = GeometryFailure::SameLine;
        } else {
            out.point = detail::PointAt(a.lat, a.lon);
        }
        return out;
    }
    const GeodesicLine lineA = earth.Line(a.lat, a.lon, azimuthA, LineCaps);
    const GeodesicLine lineB = earth.Line(b.lat, b.lon, azimuthB, LineCaps);

    Candidate guesses[4];
    const int count = FirstGuesses(a, azimuthA, b, azimuthB, guesses);
    bool found = false, parallel = false;
    Candidate best;
    double bestSinAngle = 0.0;
    for (int i = 0; i < count; ++i) {
        Candidate c = guesses[i];
        double sinAngle = 0.0;
        const Outcome outcome = Refine(lineA, lineB, c.sa, c.sb, sinAngle);
        if (outcome == Outcome::Parallel) parallel = true;
        if (outcome != Outcome::Settled) continue;
        double latA = 0.0, lonA = 0.0, latB = 0.0, lonB = 0.0;
        lineA.Position(c.sa, latA, lonA);
        lineB.Position(c.sb, latB, lonB);
        double gap = 0.0;
        earth.Inverse(latA, lonA, latB, lonB, gap);
        if (!(gap <= 0.1 * GeometryTolerance)) continue;
        const double sum = std::fabs(c.sa) + std::fabs(c.sb);
        const double bestSum = std::fabs(best.sa) + std::fabs(best.sb);
        const bool nearer = sum < bestSum - GeometryTolerance;
        const bool tie = std::fabs(sum - bestSum) <= GeometryTolerance;
        if (!found || nearer || (tie && c.sa + c.sb > best.sa + best.sb)) {
            best = c;
            bestSinAngle = sinAngle;
            found = true;
        }
    }
    if (!found) {
        out.failure = parallel ? GeometryFailure::SameLine : GeometryFailure::NotSettled;
        return out;
    }
    // The two lines' points, computed apart, disagree by up to about 1e-8 m (2e-8 m after
    // 20000 km; measured against GeographicLib's exact solver); across a crossing at angle g
    // that moves the crossing along the lines by that over sin g. Refuse crossings so flat
    // that it could exceed the tolerance: below about 0.006 degrees nearby, 0.012 far away.
    const double positionError = 1e-8 + 5e-16 * (std::fabs(best.sa) + std::fabs(best.sb));
    if (bestSinAngle * GeometryTolerance < positionError) {
        out.failure = GeometryFailure::SameLine;
        return out;
    }
    double lat = 0.0, lon = 0.0;
    lineA.Position(best.sa, lat, lon);
    out.point = detail::PointAt(lat, lon);
    out.distanceA = best.sa;
    out.distanceB = best.sb;
    return out;
}

LineCrossing CrossingOfLinesThrough(const GeoPoint& a1, const GeoPoint& a2, const GeoPoint& b1,
                                    const GeoPoint& b2)
{
    LineCrossing out;
    if (!detail::IsUsable(a1) || !detail::IsUsable(a2) || !detail::IsUsable(b1) || !detail::IsUsable(b2)) {
        out.failure = GeometryFailure::PointOutOfRange;
        return out;
    }
    const GeographicLib::Geodesic& earth = detail::Wgs84();
    double sa = 0.0, azimuthA = 0.0, sb = 0.0, azimuthB = 0.0, unused = 0.0;
    earth.Inverse(a1.lat, a1.lon, a2.lat, a2.lon, sa, azimuthA, unused);
    earth.Inverse(b1.lat, b1.lon, b2.lat, b2.lon, sb, azimuthB, unused);
    if (sa < CoincidenceLimit || sb < CoincidenceLimit) {
        out.failure = GeometryFailure::CoincidentPoints;
        return out;
    }
    return CrossingOfLines(a1, azimuthA, b1, azimuthB);
}

}  // namespace norvane
