#pragma once

// The parser's entry for a text already in normal form, for callers that have just
// normalised it (the page calculations): Parse without normalising again. Not for the window code.

#include "core/geo_point.h"

#include <string_view>

namespace norvane {

// Parse on a text that is its own normal form (NormalizeCoordText leaves it unchanged);
// gives exactly what Parse gives for it.
bool ParseNormalText(GeoPoint& point, std::string_view normal);

}  // namespace norvane
