#pragma once

// UtmSeriesForward: the transverse Mercator series behind FormatUtm, before rounding (internal to core/).

#include "core/geo_point.h"

namespace norvane {

// Internal to core/ (and its tests): the transverse Mercator series behind FormatUtm, before
// the rounding to whole metres, so that its accuracy can be measured.

// Easting and northing in metres of lat/lon (degrees) in `zone` on the ellipsoid of `datum`,
// false easting included and, for lat < 0, the southern false northing. Any input is defined:
// NaN or infinity comes out as NaN or infinity.
struct UtmGridMetres {
    double easting;
    double northing;
};
UtmGridMetres UtmSeriesForward(const DatumParams& datum, double lat, double lon, int zone);

}  // namespace norvane
