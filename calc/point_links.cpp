// A result box's text read as a point, and its links.

#include "calc/point_links.h"

#include "calc/read_point.h"
#include "exchange/map_links.h"

namespace norvane {

PointLinks PointLinksOf(const std::string& text)
{
    GeoPoint point;
    std::string normal = text;
    if (!ReadPoint(point, normal)) {
        // A line of the Formula page's candidate list: "B=3  N 47 12.345 E 8 26.789".
        const std::size_t gap = text.find("  ");
        if (gap == std::string::npos) return {};
        normal = text.substr(gap + 2);
        if (!ReadPoint(point, normal)) return {};
    }
    return {GeoUri(point.lat, point.lon), OpenStreetMapUrl(point.lat, point.lon)};
}

}  // namespace norvane
