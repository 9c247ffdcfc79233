#pragma once

// The datum catalogue: each datum's ellipsoid difference and origin shift to WGS 84, in list order.

#include <array>
#include <cstddef>

#include "core/geo_point.h"

namespace norvane {

// One row of the datum catalogue, in the form of the WGS 84 local-datum tables: the
// ellipsoid difference (WGS 84 minus local) and the shift of the local origin to WGS 84.
struct DatumRecord {
    const char* name;  // display name, exactly as users see it
    double da;         // metres: WGS 84 semi-major axis minus this ellipsoid's
    double df;         // flattening difference (WGS 84 minus this), times 10 000
    double dx;         // metres
    double dy;         // metres
    double dz;         // metres
};

inline constexpr std::size_t DatumCount = 124;

// The catalogue in the order users pick from; a row's position is the index that stored
// settings keep, so rows are never reordered or renamed. Position 0 is "WGS-84".
extern const std::array<DatumRecord, DatumCount> Datums;

// Returns the working parameters of a row: a = 6378137 - da,
// invFlattening = 1 / (WGS 84 flattening - df / 10 000), shifts copied.
DatumParams ParamsOf(const DatumRecord& record);

}  // namespace norvane
