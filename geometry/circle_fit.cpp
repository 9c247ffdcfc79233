// FitOfCircles: the point of WGS 84 that best fits three geodesic circles (least squares).

#include "geometry/circle_fit.h"

#include "geometry/circle_crossing.h"
#include "geometry/geometry_internal.h"

#include <GeographicLib/Math.hpp>

#include <cmath>
#include <vector>

namespace norvane {

namespace {

using GeographicLib::Math;

// The sum of squared misses at a point, with its gradient and Hessian in metres east and
// north of the point.
struct Misfit {
    double cost = 0.0;     // half the sum of squared misses, m^2
    double largest = 0.0;  // the largest |miss|, metres
    double gradient[2] = {0.0, 0.0};
    double hessian[3] = {0.0, 0.0, 0.0};  // ee, en, nn
};

Misfit MisfitAt(const GeoPoint (&centres)[3], const double (&radii)[3], double lat, double lon)
{
    Misfit out;
    const GeographicLib::Geodesic& earth = detail::Wgs84();
    for (int i = 0; i < 3; ++i) {
        double d = 0.0, azi1 = 0.0, away = 0.0, m12 = 0.0, M12 = 0.0, M21 = 0.0;
        earth.Inverse(centres[i].lat, centres[i].lon, lat, lon, d, azi1, away, m12, M12, M21);
        const double miss = d - radii[i];
        double se = 0.0, cn = 0.0;
        Math::sincosd(away, se, cn);
        // The distance grows by 1 per metre away from the centre, and curves sideways with the
        // geodesic circle through the point: its Hessian is (M21 / m12) times the square of
        // the direction across. Right at a centre there is no such circle.
        const double curvature = m12 > 1e-3 ? M21 / m12 : 0.0;
        out.cost += 0.5 * miss * miss;
        out.largest = std::fmax(out.largest, std::fabs(miss));
        out.gradient[0] += miss * se;
        out.gradient[1] += miss * cn;
        out.hessian[0] += se * se + miss * curvature * cn * cn;
        out.hessian[1] += se * cn - miss * curvature * se * cn;
        out.hessian[2] += cn * cn + miss * curvature * se * se;
    }
    return out;
}

struct Minimum {
    bool settled = false;
    double lat = 0.0, lon = 0.0;
    Misfit misfit;
};

// Moves the point by `east` and `north` metres, along the geodesic in that direction.
void Step(double& lat, double& lon, double east, double north)
{
    detail::Wgs84().Direct(lat, lon, Math::atan2d(east, north), std::hypot(east, north), lat, lon);
}

// Newton's method on the sum of squares, damped as Levenberg and Marquardt damp it wherever
// the Hessian is not positive or a long step does not lower the sum. Within a metre of a
// minimum Newton's steps are taken as they are: there they shrink quadratically, while the
// sum itself (millions of square metres for circles that miss widely) rounds away changes
// far larger than theirs. Settled once Newton's step, the remaining error, is below a
// tenth of a micrometre, or below a micrometre when the rounds run out.
Minimum Descend(const GeoPoint (&centres)[3], const double (&radii)[3], GeoPoint start)
{
    Minimum out;
    out.lat = start.lat;
    out.lon = start.lon;
    out.misfit = MisfitAt(centres, radii, out.lat, out.lon);
    double damping = 0.0;
    double newtonLength = HUGE_VAL;
    for (int round = 0; round < 200 && damping < 1e12; ++round) {
        const Misfit& m = out.misfit;
        const double* h = m.hessian;
        const double* g = m.gradient;
        const double plain = h[0] * h[2] - h[1] * h[1];
        newtonLength = HUGE_VAL;
        if (h[0] > 0.0 && plain > 0.0) {
            const double east = -(h[2] * g[0] - h[1] * g[1]) / plain;
            const double north = -(h[0] * g[1] - h[1] * g[0]) / plain;
            newtonLength = std::hypot(east, north);
            if (newtonLength < 1e-7) {
                out.settled = true;
                return out;
            }
            if (newtonLength < 1.0) {
                Step(out.lat, out.lon, east, north);
                out.misfit = MisfitAt(centres, radii, out.lat, out.lon);
                damping = 0.0;
                continue;
            }
        }
        const double he = h[0] + damping, hn = h[2] + damping;
        const double det = he * hn - h[1] * h[1];
        if (!(he > 0.0 && det > 0.0)) {
            // Not positive: damp by more than the most negative eigenvalue.
            const double half = 0.5 * (h[0] - h[2]);
            const double lowest = 0.5 * (h[0] + h[2]) - std::sqrt(half * half + h[1] * h[1]);
            damping = std::fmax(2.0 * damping, 1e-3 - lowest);
            continue;
        }
        const double east = -(hn * g[0] - h[1] * g[1]) / det;
        const double north = -(he * g[1] - h[1] * g[0]) / det;
        if (!std::isfinite(east) || !std::isfinite(north)) return out;
        double lat = out.lat, lon = out.lon;
        Step(lat, lon, east, north);
        const Misfit next = MisfitAt(centres, radii, lat, lon);
        if (next.cost < m.cost) {
            out.lat = lat;
            out.lon = lon;
            out.misfit = next;
            damping = damping < 1e-9 ? 0.0 : 0.1 * damping;
        } else {
            damping = std::fmax(10.0 * damping, 1e-3);
        }
    }
    out.settled = newtonLength < 1e-6;
    return out;
}

}  // namespace

CircleFit FitOfCircles(const GeoPoint (&centres)[3], const double (&radii)[3])
{
    CircleFit out;
    for (int i = 0; i < 3; ++i) {
        if (!detail::IsUsable(centres[i])) {
            out.failure = GeometryFailure::PointOutOfRange;
            return out;
        }
        if (!(radii[i] >= 0.0 && radii[i] <= RadiusLimit)) {
            out.failure = GeometryFailure::RadiusOutOfRange;
            return out;
        }
    }

    // Where two circles cross, or come nearest, the third's miss is all that is left: good
    // starts, and between them they lie near every least sum worth having.
    std::vector<GeoPoint> starts;
    const int pairs[3][2] = {{0, 1}, {0, 2}, {1, 2}};
    for (const auto& pair : pairs) {
        const CircleCrossings c =
            CrossingsOfCircles(centres[pair[0]], radii[pair[0]], centres[pair[1]], radii[pair[1]]);
        if (c.failure != GeometryFailure::None) continue;
        for (int k = 0; k < c.count; ++k) starts.push_back(c.points[k]);
        if (c.count == 0) starts.push_back(c.nearest);
    }
    // Three equal circles: any point of them fits; start from their centre.
    if (starts.empty()) starts.push_back(centres[0]);

    std::vector<Minimum> minima;
    for (const GeoPoint& start : starts) {
        const Minimum m = Descend(centres, radii, start);
        if (m.settled) minima.push_back(m);
    }
    if (minima.empty()) {
        out.failure = GeometryFailure::NotSettled;
        return out;
    }
    std::size_t best = 0;
    for (std::size_t i = 1; i < minima.size(); ++i) {
        if (minima[i].misfit.cost < minima[best].misfit.cost) best = i;
    }
    const GeoPoint answer = detail::PointAt(minima[best].lat, minima[best].lon);
    const double bestRms = std::sqrt(minima[best].misfit.cost / 1.5);
    for (const Minimum& m : minima) {
        const double rms = std::sqrt(m.misfit.cost / 1.5);
        if (std::fabs(rms - bestRms) < 1e-3 &&
            detail::DistanceBetween(answer, detail::PointAt(m.lat, m.lon)) > 1.0) {
            out.failure = GeometryFailure::Ambiguous;
            return out;
        }
    }
    out.point = answer;
    out.largestLeftover = minima[best].misfit.largest;
    return out;
}

}  // namespace norvane
