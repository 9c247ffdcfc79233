// The CSV writer: RFC 4180 rows with quoting only where a field needs it.

#include "exchange/csv_writer.h"

#include "exchange/utf8_text.h"

#include <string_view>

namespace norvane {

namespace {

// Whether a spreadsheet would take a text starting with `c` as a formula (OWASP's list of the
// characters that start one: =, +, -, @, and TAB and CR, which some programs skip first).
constexpr bool StartsFormula(char c)
{
    return c == '=' || c == '+' || c == '-' || c == '@' || c == '\t' || c == '\r';
}

// A text field: well-formed UTF-8 (U+FFFD for each byte that is not, as in GPX), quoted where
// it holds a comma, a quote or a line break; one that would start a formula gets a leading
// single quote and the quotes, so it stays text.
void AppendCsvText(std::string& out, std::string_view raw)
{
    const std::string text = WellFormedUtf8(raw);
    const bool formula = !text.empty() && StartsFormula(text.front());
    if (!formula && text.find_first_of(",\"\r\n") == std::string::npos) {
        out += text;
        return;
    }
    out += '"';
    if (formula) out += '\'';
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
    AppendCsvText(out, point.name);
    out += ',';
    out += LatitudeField(point);
    out += ',';
    out += LongitudeField(point);
    out += ',';
    AppendCsvText(out, point.desc);
    out += "\r\n";
    return true;
}

}  // namespace norvane
