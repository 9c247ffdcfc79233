#pragma once

// GPX documents as the requests of the one-point commands: each wpt and rtept is one request.

#include "cli/line_reader.h"
#include "exchange/gpx_reader.h"

#include <functional>
#include <string>

namespace norvane {

// Whether the input `reader` reads holds a GPX document (see KindOfInput), reading until its
// first bytes tell, however they arrive; what was read stays in the reader for whoever reads on.
// A terminal (`fd` is the reader's) never does: nobody types a document, and nothing is read
// from it here. The first 64 KiB are the most it looks at, white space alone being no document.
bool InputIsGpx(LineReader& reader, int fd);

// The coordinate text a GPX point is answered as: its lat and lon digits as written, with
// hemisphere letters ("N 47.208333 W 122.5"), so no digit is lost to a conversion.
std::string GpxRequestText(const GpxPoint& point);

// Reads the GPX document that `reader` holds (see InputIsGpx) to its end, calling `each` for
// every point in order. Returns "" when the whole document was read, else the usage error:
// "'caches.gpx' line 12: malformed XML: mismatched tag".
std::string ReadGpxRequests(LineReader& reader, const std::string& inputName,
                            const std::function<void(const GpxPoint& point)>& each);

}  // namespace norvane
