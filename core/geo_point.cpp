// GeoPoint and DatumParams: a position in degrees with its datum's ellipsoid and shift to WGS 84.

#include "core/geo_point.h"

#include <cmath>

namespace norvane {

double ClampLatitude(double x)
{
    if (x < -90.0) return -90.0;
    if (x > 90.0) return 90.0;
    return x;
}

double NormalizeLongitude(double x)
{
    double t = x + 180.0;
    if (!std::isfinite(t)) return std::fmod(t, 360.0);  // NaN, never loops on -infinity
    // Adding 360 one turn at a time never ends for very negative values (and stops changing
    // t once 360 is below its precision); one remainder gives the same result for every
    // value where the loop would finish.
    if (t < 0.0) {
        t = std::fmod(t, 360.0);
        if (t < 0.0) t += 360.0;
    }
    return std::fmod(t, 360.0) - 180.0;
}

}  // namespace norvane
