// The CSV writer: RFC 4180 rows with quoting only where a field needs it.

#include "exchange/csv_writer.h"

#include <string_view>

namespace norvane {

namespace {

void AppendCsvField(std::string& out, std::string_view text)
{
    if (text.find_first_of(",\"\r\n") == std::string_view::npos) {
        out += text;
        return;
    }
    out += '"';
    for (const char c : text) {
        if (c == '"') out += '"';
        out += c;
    }
    out += '"';
}

}  // namespace

void AppendCsvHeader(std::string& out)
{
    out += "name,lat,lon,desc\r\n";
}

bool AppendCsvRow(std::string& out, const ExchangePoint& point)
{
    if (!IsExchangeable(point)) return false;
    AppendCsvField(out, point.name);
    out += ',';
    out += LatitudeField(point);
    out += ',';
    out += LongitudeField(point);
    out += ',';
    AppendCsvField(out, point.desc);
    out += "\r\n";
    return true;
}

}  // namespace norvane
