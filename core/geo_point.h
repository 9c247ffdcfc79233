#pragma once

// GeoPoint and DatumParams: a position in degrees with its datum's ellipsoid and shift to WGS 84.

namespace norvane {

// The factor between degrees and radians used by every angle computation: multiply for
// radians, divide for degrees. Deliberately this decimal value and not pi/180 at full
// precision (they differ in the last bit), so printed results stay digit for digit stable.
inline constexpr double RadiansPerDegree = 0.0174532925199433;

// The working parameters of one geodetic datum: its ellipsoid and the shift of its origin
// to WGS 84. Defaults to WGS 84 with zero shifts.
struct DatumParams {
    double a = 6378137.0;                  // semi-major axis, metres
    double invFlattening = 298.257223563;  // 1/f
    double dx = 0.0;                       // metres
    double dy = 0.0;                       // metres
    double dz = 0.0;                       // metres
};

// A position in decimal degrees (north and east positive) with the datum it is given on and
// the sphere radius of the spherical methods. Enforces no range: the parser reads latitudes
// above 90 and longitudes beyond 180 as typed.
struct GeoPoint {
    double lat = 0.0;
    double lon = 0.0;
    DatumParams datum;
    double radius = 6366707.01896486;  // metres
};

// Returns x limited to [-90, 90]; NaN passes through.
double ClampLatitude(double x);

// Returns x brought into [-180, 180); 180 becomes -180.
double NormalizeLongitude(double x);

}  // namespace norvane
