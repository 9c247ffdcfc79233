#pragma once

// What the national grid tests share.

#include "national/national_systems.h"

#include <gtest/gtest.h>

#include <cmath>

namespace norvane::testing {

// The system of that name; a test that names an unknown one fails.
inline const NationalSystem& System(const char* name)
{
    const NationalSystem* system = FindNationalSystem(name);
    EXPECT_NE(system, nullptr) << name;
    return *system;
}

// Degrees from degrees, minutes and seconds, the sign of the degrees for the whole angle.
inline double Dms(double degrees, double minutes, double seconds)
{
    const double sign = degrees < 0 ? -1.0 : 1.0;
    return sign * (std::fabs(degrees) + minutes / 60.0 + seconds / 3600.0);
}

}  // namespace norvane::testing
