#pragma once

// The series that Vincenty's inverse and direct formulas share (T. Vincenty, "Direct and inverse
// solutions of geodesics on the ellipsoid", Survey Review 23, 1975: equations 3, 4, 6, 10, 11);
// internal to geodesy/. Each is written once so that the two solvers cannot drift apart.

namespace norvane {

// Vincenty's iterations stop once a pass moves the angle by no more than this (radians).
inline constexpr double ConvergenceTolerance = 5e-14;

// A and B of the distance series (equations 3 and 4).
struct VincentyCoefficients {
    double A;
    double B;
};

// A and B for cos^2 alpha of the line on the ellipsoid of semi-axes a and b.
inline VincentyCoefficients CoefficientsFor(double cos2Alpha, double a, double b)
{
    const double uSq = cos2Alpha * (a * a - b * b) / (b * b);
    return {1 + uSq / 16384 * (4096 + uSq * (-768 + uSq * (320 - 175 * uSq))),
            uSq / 1024 * (256 + uSq * (-128 + uSq * (74 - 47 * uSq)))};
}

// Delta sigma (equation 6): how far the arc on the auxiliary sphere departs from s / (b A).
inline double DeltaSigma(double B, double sinSigma, double cosSigma, double cos2SigmaM)
{
    return B * sinSigma *
           (cos2SigmaM +
            B / 4 *
                (cosSigma * (2 * cos2SigmaM * cos2SigmaM - 1) -
                 B / 6 * cos2SigmaM * (4 * sinSigma * sinSigma - 3) * (4 * cos2SigmaM * cos2SigmaM - 3)));
}

// The longitude on the auxiliary sphere minus the longitude on the ellipsoid, lambda - L
// (equations 10 and 11), for flattening f.
inline double LongitudeExcess(double f, double sinAlpha, double cos2Alpha, double sigma, double sinSigma,
                              double cosSigma, double cos2SigmaM)
{
    const double C = f / 16 * cos2Alpha * (4 + f * (4 - 3 * cos2Alpha));
    return (1 - C) * f * sinAlpha *
           (sigma + C * sinSigma * (cos2SigmaM + C * cosSigma * (2 * cos2SigmaM * cos2SigmaM - 1)));
}

}  // namespace norvane
