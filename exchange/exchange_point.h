#pragma once

// One point as the exchange formats carry it: a name, a WGS 84 position and a description.

#include <string>

namespace norvane {

struct ExchangePoint {
    std::string name;  // UTF-8; written as given (escaped as the format needs)
    double lat = 0.0;  // decimal degrees, north positive, within [-90, 90]
    double lon = 0.0;  // decimal degrees, east positive; any finite value (brought into [-180, 180))
    std::string desc;  // UTF-8; may be empty
};

// Whether the formats can carry `point`: a finite latitude within [-90, 90] and a finite
// longitude.
bool IsExchangeable(const ExchangePoint& point);

// The latitude and longitude fields of `point` with 9 decimals (0.1 mm), "C" locale; the
// longitude brought into [-180, 180) after rounding, so 179.9999999999 is written -180.000000000;
// a negative zero is written without its sign. Only for exchangeable points.
std::string LatitudeField(const ExchangePoint& point);
std::string LongitudeField(const ExchangePoint& point);

}  // namespace norvane
