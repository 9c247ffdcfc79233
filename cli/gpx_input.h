#pragma once

// GPX documents as the requests of the one-point commands: each wpt and rtept is one request.

#include "cli/line_reader.h"
#include "exchange/gpx_reader.h"

#include <functional>
#include <string>

namespace norvane {

// The coordinate text a GPX point is answered as: its lat and lon digits as written, with
// hemisphere letters ("N 47.208333 W 122.5"), so no digit is lost to a conversion.
std::string GpxRequestText(const GpxPoint& point);

// Reads the GPX document that `reader` holds (see LooksLikeXml) to its end, calling `each` for
// every point in order. Returns "" when the whole document was read, else the usage error:
// "'caches.gpx' line 12: malformed XML: mismatched tag".
std::string ReadGpxRequests(LineReader& reader, const std::string& inputName,
                            const std::function<void(const GpxPoint& point)>& each);

}  // namespace norvane
