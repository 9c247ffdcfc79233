// norvane-cli wherigo: a Reverse Wherigo code read as its point, or a point written as its code.

#include "calc/choice_table.h"
#include "calc/messages.h"
#include "calc/point_formats.h"
#include "calc/read_point.h"
#include "cli/requests.h"
#include "cli/wherigo_request.h"
#include "core/geo_point.h"
#include "grids/reverse_wherigo.h"

#include <string>

namespace norvane {

// Either way the answer is the same three fields: the code, the point it stands for (a point
// text's point truncated to five decimals, as the code reads back) and "ok". A text of the
// code's shape is taken as a code even where the ordinary reading would accept it (such as
// "000045 000030 000015"): here a code is what the user means, so wrong check digits are an
// error, not another point.
WherigoRequest ReadWherigoRequest(const std::string& text)
{
    WherigoRequest request;
    const WherigoReading code = ReadReverseWherigo(text);
    if (code.status != WherigoStatus::NotACode) {
        request.isCode = true;
        request.code = code.code;
        if (code.status != WherigoStatus::Read) {
            request.error = WherigoMessage(code);
            return request;
        }
        request.latE5 = code.latE5;
        request.lonE5 = code.lonE5;
        return request;
    }
    request.written = text;
    GeoPoint point;
    if (!ReadPoint(point, request.written)) {
        const std::string refusal = ReadPointRefusal(request.written);
        request.error = refusal.empty() ? CannotParseCoordsPrefix + request.written : refusal;
        return request;
    }
    if (!TruncatedWherigoE5(point.lat, point.lon, request.latE5, request.lonE5)) {
        request.error = "No Reverse Wherigo code beyond 90 degrees of latitude: " + request.written;
        return request;
    }
    request.code = ReverseWherigoCodeE5(request.latE5, request.lonE5);
    return request;
}

void AnswerWherigo(const RequestSettings& settings, const std::string* fields, CalcAnswer& answer)
{
    const std::string& text = fields[0];
    AnswerPart& part = answer.NewPart();
    if (text.empty()) return answer.Fail(std::string(EmptyInput));
    const WherigoRequest request = ReadWherigoRequest(text);
    if (request.isCode) {
        part.AddText("Code", request.code, Everywhere);
        if (!request.error.empty()) return answer.Fail(request.error);
    } else {
        part.AddText("Coordinate", request.written, Readable | Echo);
        if (!request.error.empty()) return answer.Fail(request.error);
        part.AddText("Reverse Wherigo", request.code, Everywhere);
    }
    // The point the code stands for; for a point, what its code reads back as.
    GeoPoint point;
    point.lat = WherigoDegrees(request.latE5);
    point.lon = WherigoDegrees(request.lonE5);
    const PointFormat& format = ChoiceOrFirst(PointFormats, settings.format);
    part.AddPoint(format.listText, format.write(point), point, Everywhere | Place);
    part.AddText("Check digits", "ok", request.isCode ? Everywhere : Tsv);
}

}  // namespace norvane
