#include "calc/read_point.h"

#include "core/coord_parser.h"
#include "grids/grid_text.h"
#include "national/bng_reference.h"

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
    // A British National Grid letter reference ("TQ 30080 80240"): the ordinary reading refuses
    // every text of that shape, and keeps any it would accept, so no text reads worse than before.
    if (IsBngLetterShape(text)) {
        GeoPoint ordinary = point;
        std::string normal = text;
        if (NormalizeAndParse(ordinary, normal)) {
            point = ordinary;
            text = std::move(normal);
            return true;
        }
        double lat = 0.0;
        double lon = 0.0;
        std::string written;
        std::string message;
        // Refused: written back as the ordinary reading writes it, as before.
        if (ReadBngReference(text, lat, lon, written, message) != BngRead::Read) {
            text = std::move(normal);
            return false;
        }
        text = std::move(written);
        point.lat = lat;
        point.lon = lon;
        return true;
    }
    return NormalizeAndParse(point, text);
}

}  // namespace norvane
