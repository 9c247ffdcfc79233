// StartOfProjection: the start point from which a distance on an azimuth arrives at a destination.

#include "geometry/reverse_projection.h"

#include "geometry/geometry_internal.h"

#include <GeographicLib/Math.hpp>

#include <cmath>

namespace norvane {

namespace {

using GeographicLib::Math;

// The travel seen from a start on the meridian 0: turning the whole earth about its axis turns
// the travel with it, so the start's longitude only shifts the arrival's longitude, and the
// start's latitude alone decides the arrival's latitude.
class Travel {
public:
    Travel(double distance, double azimuth, double targetLat)
        : distance_(distance), azimuth_(azimuth), targetLat_(targetLat)
    {
        Math::sincosd(azimuth, sinAz_, cosAz_);
    }

    struct Sample {
        double miss = 0.0;   // arrival latitude minus the target's, degrees
        double slope = 0.0;  // d miss / d start latitude
        double lon = 0.0;    // arrival longitude
    };

    Sample At(double lat) const
    {
        Sample out;
        double arrivalLat = 0.0, arrivalAzimuth = 0.0, M12 = 0.0, M21 = 0.0;
        detail::Wgs84().Direct(lat, 0.0, azimuth_, distance_, arrivalLat, out.lon, arrivalAzimuth, M12, M21);
        out.miss = arrivalLat - targetLat_;
        // Moving the start north by dn keeps the azimuth, so the new travel runs parallel to
        // the old: the along part (cos az dn) carries straight through, the part across
        // (-sin az dn) arrives scaled by M12. The arrival's northward share of both, over
        // the meridian radii of curvature at either end, is the slope.
        double sinArr = 0.0, cosArr = 0.0;
        Math::sincosd(arrivalAzimuth, sinArr, cosArr);
        out.slope =
            MeridianRadius(lat) / MeridianRadius(arrivalLat) * (cosAz_ * cosArr + M12 * sinAz_ * sinArr);
        return out;
    }

private:
    static double MeridianRadius(double lat)
    {
        const double e2 = detail::Wgs84().Flattening() * (2.0 - detail::Wgs84().Flattening());
        const double s = Math::sind(lat);
        const double w = 1.0 - e2 * s * s;
        return (1.0 - e2) / (w * std::sqrt(w));  // in units of the equatorial radius
    }

    double distance_, azimuth_, targetLat_;
    double sinAz_ = 0.0, cosAz_ = 0.0;
};

// A tenth of a micrometre of latitude, in degrees.
constexpr double LatitudeTolerance = 1e-12;

bool Newton(const Travel& travel, double& lat)
{
    for (int round = 0; round < 30; ++round) {
        const Travel::Sample p = travel.At(lat);
        const double step = p.miss / p.slope;
        if (!std::isfinite(step)) return false;
        if (std::fabs(step) < LatitudeTolerance) return true;
        // A step beyond a pole is cut short there; a second one that would leave it again
        // means no root in reach of Newton from this side.
        const double next = std::fmax(-90.0, std::fmin(90.0, lat - step));
        if (next == lat) return false;
        lat = next;
    }
    return false;
}

}  // namespace

ReverseProjection StartOfProjection(const GeoPoint& destination, double distance, double azimuth)
{
    ReverseProjection out;
    if (!detail::IsUsable(destination)) {
        out.failure = GeometryFailure::PointOutOfRange;
        return out;
    }
    if (!(std::fabs(distance) <= TravelLimit)) {
        out.failure = GeometryFailure::DistanceOutOfRange;
        return out;
    }
    if (!std::isfinite(azimuth)) {
        out.failure = GeometryFailure::AngleOutOfRange;
        return out;
    }
    const GeographicLib::Geodesic& earth = detail::Wgs84();
    // The destination projected back is close to the answer; on the ellipsoid it is not the
    // answer, since the azimuth turns along the way.
    double guessLat = 0.0, guessLon = 0.0;
    earth.Direct(destination.lat, destination.lon, azimuth + 180.0, distance, guessLat, guessLon);

    const Travel travel(distance, azimuth, destination.lat);
    double lat = guessLat;
    if (!Newton(travel, lat)) {
        // Newton strayed: find every start latitude whose travel reaches the destination's
        // latitude, from pole to pole in steps of a quarter degree, and take the root nearest
        // the first guess.
        const auto miss = [&](double x, double& value, double& slope) {
            const Travel::Sample p = travel.At(x);
            value = p.miss;
            slope = p.slope;
        };
        bool found = false;
        double prevLat = -90.0;
        double prevMiss = travel.At(prevLat).miss;
        for (int i = 1; i <= 720; ++i) {
            const double x = -90.0 + 0.25 * i;
            const double value = travel.At(x).miss;
            double root = 0.0;
            if ((prevMiss <= 0.0) != (value <= 0.0) &&
                detail::SolveBracketed(miss, prevLat, x, 0.5 * (prevLat + x), LatitudeTolerance, root) &&
                (!found || std::fabs(root - guessLat) < std::fabs(lat - guessLat))) {
                lat = root;
                found = true;
            }
            prevLat = x;
            prevMiss = value;
        }
        if (!found) {
            out.failure = GeometryFailure::NoStartPoint;
            return out;
        }
    }

    // Reduced first: a longitude such as 1e300 would swallow the shift.
    const double lon = detail::ReducedLongitude(destination.lon) - travel.At(lat).lon;
    double arrivalLat = 0.0, arrivalLon = 0.0, miss = 0.0;
    earth.Direct(lat, lon, azimuth, distance, arrivalLat, arrivalLon);
    earth.Inverse(arrivalLat, arrivalLon, destination.lat, destination.lon, miss);
    if (!(miss <= GeometryTolerance)) {
        out.failure = GeometryFailure::NotSettled;
        return out;
    }
    out.start = detail::PointAt(lat, lon);
    return out;
}

}  // namespace norvane
