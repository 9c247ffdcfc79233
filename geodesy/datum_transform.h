#pragma once

// ConvertDatum: a point moved between two datums by the standard Molodensky formulas.

#include "core/geo_point.h"

namespace norvane {

// Returns `point` (only lat and lon are read) moved from datum `source` to datum `target` by
// the standard Molodensky formulas at zero height. The result carries the default WGS 84
// datum and radius; at latitude +-90 it keeps the input longitude (normalised).
GeoPoint ConvertDatum(const GeoPoint& point, const DatumParams& source, const DatumParams& target);

}  // namespace norvane
