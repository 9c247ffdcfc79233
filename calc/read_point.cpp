#include "calc/read_point.h"

#include "core/coord_parser.h"
#include "grids/grid_text.h"

#include <utility>

namespace norvane {

bool ReadPoint(GeoPoint& point, std::string& text)
{
    double lat = 0.0;
    double lon = 0.0;
    std::string written;
    switch (ReadGridReference(text, lat, lon, written)) {
        case GridRead::Read:
            point.lat = lat;
            point.lon = lon;
            text = std::move(written);
            return true;
        case GridRead::Refused: text = std::move(written); return false;
        case GridRead::Other: break;
    }
    return NormalizeAndParse(point, text);
}

}  // namespace norvane
