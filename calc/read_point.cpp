// ReadPoint: a typed point text read as every page and command reads one (grid references included).

#include "calc/read_point.h"

#include "calc/messages.h"
#include "core/coord_parser.h"
#include "find/listing_finder.h"
#include "grids/grid_text.h"
#include "grids/reverse_wherigo.h"
#include "national/bng_reference.h"

#include <utility>

namespace norvane {

namespace {

// A few texts of the shapes read below also read ordinarily ("000045,000000,000015" as 45, 15);
// those keep that reading, so that no text reads worse than before. On failure `normal` holds
// the text as the ordinary reading writes it back.
bool ReadAsBefore(GeoPoint& point, const std::string& text, std::string& normal)
{
    GeoPoint ordinary = point;
    normal = text;
    if (!NormalizeAndParse(ordinary, normal)) return false;
    point = ordinary;
    return true;
}

}  // namespace

bool ReadPointOrdinarily(GeoPoint& point, std::string& text)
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
    const WherigoReading code = ReadReverseWherigo(text);
    if (code.status == WherigoStatus::Read) {
        point.lat = WherigoDegrees(code.latE5);
        point.lon = WherigoDegrees(code.lonE5);
        text = code.code;
        return true;
    }
    if (code.status != WherigoStatus::NotACode) {
        // A code that is not valid (check digits).
        std::string normal;
        if (ReadAsBefore(point, text, normal)) {
            text = std::move(normal);
            return true;
        }
        text = code.code;
        return false;
    }
    // A British National Grid letter reference ("TQ 30080 80240"): the ordinary reading refuses
    // every text of that shape.
    if (IsBngLetterShape(text)) {
        std::string normal;
        if (ReadAsBefore(point, text, normal)) {
            text = std::move(normal);
            return true;
        }
        double lat = 0.0;
        double lon = 0.0;
        std::string written;
        Message message;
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

bool ReadPoint(GeoPoint& point, std::string& text)
{
    const std::string typed = text;
    if (ReadPointOrdinarily(point, text)) return true;
    // What the ordinary reading refuses may still be one coordinate as listings write them
    // (decimal commas, "O" for east, two bare decimals): the finder's reading, the text kept as
    // typed, since its normal form would not read back.
    if (!FindSingleCoordinate(typed, point)) return false;  // sets lat and lon only when it reads
    text = typed;
    return true;
}

Message ReadPointRefusal(const std::string& text)
{
    // A grid reference of a known shape that names no point by itself says why (a short Plus
    // code, MGRS decimals in the wrong place, a square GeographicLib does not know).
    double lat = 0.0;
    double lon = 0.0;
    std::string written;
    Message why;
    if (ReadGridReference(text, lat, lon, written, &why) == GridRead::Refused && !why.empty()) {
        return FormatMessage(MessageId::CannotParseCoordsBecause, {VerbatimMessage(written), std::move(why)});
    }
    return WherigoMessage(ReadReverseWherigo(text));
}

}  // namespace norvane
