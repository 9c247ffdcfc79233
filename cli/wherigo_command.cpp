// norvane-cli wherigo: a Reverse Wherigo code read as its point, or a point written as its code.

#include "calc/choice_table.h"
#include "calc/messages.h"
#include "calc/point_formats.h"
#include "calc/read_point.h"
#include "cli/requests.h"
#include "core/geo_point.h"
#include "grids/reverse_wherigo.h"

#include <cstdint>
#include <string>

namespace norvane {

// Either way the answer is the same three fields: the code, the point it stands for (a point
// text's point truncated to five decimals, as the code reads back) and "ok". A text of the
// code's shape is taken as a code even where the ordinary reading would accept it (such as
// "000045 000030 000015"): here a code is what the user means, so wrong check digits are an
// error, not another point.
bool RequestWriter::AnswerWherigo(const std::string* fields)
{
    const std::string& text = fields[0];
    if (text.empty()) return Fail("Empty input");
    const WherigoReading code = ReadReverseWherigo(text);
    std::int32_t latE5 = 0;
    std::int32_t lonE5 = 0;
    std::string codeText;
    if (code.status != WherigoStatus::NotACode) {
        if (!settings_.tsv) WriteFields({{"Code", code.code}});
        if (code.status != WherigoStatus::Read) return Fail(WherigoMessage(code));
        latE5 = code.latE5;
        lonE5 = code.lonE5;
        codeText = code.code;
    } else {
        std::string written = text;
        GeoPoint point;
        const bool read = ReadPoint(point, written);
        if (!settings_.tsv) WriteFields({{"Coordinate", written, true}});
        if (!read) {
            const std::string refusal = ReadPointRefusal(written);
            return Fail(refusal.empty() ? CannotParseCoordsPrefix + written : refusal);
        }
        if (!TruncatedWherigoE5(point.lat, point.lon, latE5, lonE5)) {
            return Fail("No Reverse Wherigo code beyond 90 degrees of latitude: " + written);
        }
        codeText = ReverseWherigoCodeE5(latE5, lonE5);
        if (!settings_.tsv) WriteFields({{"Reverse Wherigo", codeText}});
    }
    GeoPoint point;
    point.lat = WherigoDegrees(latE5);
    point.lon = WherigoDegrees(lonE5);
    const PointFormat& format = ChoiceOrFirst(PointFormats, settings_.format);
    const std::string pointText = format.write(point);
    if (settings_.tsv) {
        WriteFields({{"Reverse Wherigo", codeText}, {format.listText, pointText}, {"Check digits", "ok"}});
    } else if (code.status == WherigoStatus::Read) {
        WriteFields({{format.listText, pointText}, {"Check digits", "ok"}});
    } else {
        WriteFields({{format.listText, pointText}});  // what the code reads back as
    }
    return true;
}

}  // namespace norvane
