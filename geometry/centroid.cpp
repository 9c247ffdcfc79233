// CentroidOf: the geocentric mean and the plain mean of up to 1000 points on WGS 84.

#include "geometry/centroid.h"

#include "geometry/geometry_internal.h"

#include <GeographicLib/Geocentric.hpp>

#include <algorithm>
#include <vector>

namespace norvane {

namespace {

// The mean longitude over the smallest arc that holds all of them: sorted in [-180, 180), the
// widest gap between neighbours (the one across 180 included) is where the arc is cut.
double PlainMeanLongitude(const GeoPoint* points, std::size_t count)
{
    std::vector<double> lons(count);
    for (std::size_t i = 0; i < count; ++i) lons[i] = detail::ReducedLongitude(points[i].lon);
    std::sort(lons.begin(), lons.end());
    // The gap across 180 first, so that an arc which does not cross it is the one kept on a tie.
    double widest = lons.front() + 360.0 - lons.back();
    std::size_t cut = count;  // the arc starts at lons[cut % count]
    for (std::size_t i = 1; i < count; ++i) {
        const double gap = lons[i] - lons[i - 1];
        if (gap > widest) {
            widest = gap;
            cut = i;
        }
    }
    // Add in order from the start of the arc, each longitude unwrapped to follow it; the
    // offsets from the first one keep the sum small and exact for nearby points.
    const double first = lons[cut % count];
    double sum = 0.0;
    for (std::size_t k = 0; k < count; ++k) {
        const std::size_t i = (cut + k) % count;
        double offset = lons[i] - first;
        if (offset < 0.0) offset += 360.0;
        sum += offset;
    }
    return detail::ReducedLongitude(first + sum / static_cast<double>(count));
}

}  // namespace

Centroid CentroidOf(const GeoPoint* points, std::size_t count)
{
    Centroid out;
    if (count < CentroidMinPoints || count > CentroidMaxPoints) {
        out.failure = GeometryFailure::PointCount;
        return out;
    }
    for (std::size_t i = 0; i < count; ++i) {
        if (!detail::IsUsable(points[i])) {
            out.failure = GeometryFailure::PointOutOfRange;
            return out;
        }
    }

    const GeographicLib::Geocentric& earth = GeographicLib::Geocentric::WGS84();
    double sx = 0.0, sy = 0.0, sz = 0.0, latSum = 0.0;
    for (std::size_t i = 0; i < count; ++i) {
        double x = 0.0, y = 0.0, z = 0.0;
        earth.Forward(points[i].lat, points[i].lon, 0.0, x, y, z);
        sx += x;
        sy += y;
        sz += z;
        latSum += points[i].lat;
    }
    const double n = static_cast<double>(count);
    sx /= n;
    sy /= n;
    sz /= n;
    // Each coordinate carries rounding of about 1e-9 m; a mean 1 km from the centre still
    // fixes the direction, hence the point on the surface, to far better than 0.1 mm.
    if (std::hypot(sx, sy, sz) < 1000.0) {
        out.failure = GeometryFailure::MeanAtCentre;
        return out;
    }
    double lat = 0.0, lon = 0.0, height = 0.0;
    earth.Reverse(sx, sy, sz, lat, lon, height);
    out.vectorMean = detail::PointAt(lat, lon);
    out.plainMean.lat = latSum / n;
    out.plainMean.lon = PlainMeanLongitude(points, count);
    return out;
}

}  // namespace norvane
