// The checks and number fields every exchange format shares.

#include "exchange/exchange_point.h"

#include "core/c_number.h"
#include "core/geo_point.h"

#include <cmath>

namespace norvane {

namespace {

constexpr int Decimals = 9;

std::string WithoutNegativeZero(std::string text)
{
    if (text == "-0.000000000") text.erase(0, 1);
    return text;
}

}  // namespace

bool IsExchangeable(const ExchangePoint& point)
{
    return std::isfinite(point.lat) && std::isfinite(point.lon) && point.lat >= -90.0 && point.lat <= 90.0;
}

std::string LatitudeField(const ExchangePoint& point)
{
    return WithoutNegativeZero(FormatFixed(point.lat, Decimals));
}

std::string LongitudeField(const ExchangePoint& point)
{
    std::string text = FormatFixed(NormalizeLongitude(point.lon), Decimals);
    // Rounding can reach the excluded end of the range; it is the same meridian as -180.
    if (text == "180.000000000") text = "-180.000000000";
    return WithoutNegativeZero(text);
}

}  // namespace norvane
