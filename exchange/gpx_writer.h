#pragma once

// The GPX 1.1 writer: one document of waypoints, written piece by piece so a batch of any size
// streams through a fixed buffer.

#include "exchange/exchange_point.h"

#include <ctime>
#include <string>
#include <vector>

namespace norvane {

// Appends the document's start: the XML declaration, the gpx element in the GPX 1.1 namespace
// with creator "Norvane <version>", and the metadata with its creation time `created` in UTC,
// "2026-12-15T20:32:01Z".
void AppendGpxStart(std::string& out, std::time_t created);

// Appends one waypoint: <wpt lat lon> with 9 decimals, then name (left out when empty), desc
// (left out when empty) and <sym>Waypoint</sym>, in the schema's order. Text is escaped, bytes
// that are not UTF-8 or not allowed in XML become U+FFFD. Returns false and appends nothing
// when the point is not exchangeable (see IsExchangeable).
bool AppendGpxWaypoint(std::string& out, const ExchangePoint& point);

// Appends the end of the document.
void AppendGpxEnd(std::string& out);

// A whole document of the exchangeable `points`, in order; the others are left out.
std::string GpxDocument(const std::vector<ExchangePoint>& points, std::time_t created);

}  // namespace norvane
