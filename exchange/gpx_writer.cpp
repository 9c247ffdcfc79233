// The GPX 1.1 writer and its XML text escaping.

#include "exchange/gpx_writer.h"

#include "exchange/utf8_text.h"
#include "norvane_release.h"

#include <cstdio>
#include <string_view>

namespace norvane {

namespace {

// Appends `text` as XML character data: the markup characters as entity references, a carriage
// return as a character reference (a reader would turn a literal one into a line feed), and
// whatever XML 1.0 cannot hold (control characters, U+FFFE, U+FFFF, bytes that are not UTF-8)
// as U+FFFD, so the document stays well-formed whatever a request held.
void AppendXmlText(std::string& out, std::string_view text)
{
    for (std::size_t i = 0; i < text.size();) {
        const char c = text[i];
        const std::size_t length = Utf8SequenceLength(text, i);
        if (length == 0) {
            out += ReplacementCharacter;
            ++i;
            continue;
        }
        if (length == 1) {
            switch (c) {
                case '&': out += "&amp;"; break;
                case '<': out += "&lt;"; break;
                case '>': out += "&gt;"; break;
                case '"': out += "&quot;"; break;
                case '\'': out += "&apos;"; break;
                case '\r': out += "&#13;"; break;
                case '\t':
                case '\n': out += c; break;
                default:
                    if (static_cast<unsigned char>(c) < 0x20) {
                        out += ReplacementCharacter;
                    } else {
                        out += c;
                    }
            }
        } else if (length == 3 && text.compare(i, 2, "\xEF\xBF") == 0 &&
                   static_cast<unsigned char>(text[i + 2]) >= 0xBE) {
            out += ReplacementCharacter;  // U+FFFE and U+FFFF are no XML characters
        } else {
            out.append(text, i, length);
        }
        i += length;
    }
}

void AppendElement(std::string& out, std::string_view name, std::string_view text)
{
    out += "    <";
    out += name;
    out += '>';
    AppendXmlText(out, text);
    out += "</";
    out += name;
    out += ">\n";
}

std::string IsoTime(std::time_t time)
{
    std::tm utc{};
    // A clock beyond the four-digit years (or one gmtime cannot hold) is written as the epoch,
    // so the document stays valid.
    if (::gmtime_r(&time, &utc) == nullptr || utc.tm_year < -1900 + 1 || utc.tm_year > 9999 - 1900) {
        const std::time_t epoch = 0;
        ::gmtime_r(&epoch, &utc);
    }
    char text[64];
    std::snprintf(text, sizeof text, "%04d-%02d-%02dT%02d:%02d:%02dZ", utc.tm_year + 1900, utc.tm_mon + 1,
                  utc.tm_mday, utc.tm_hour, utc.tm_min, utc.tm_sec);
    return text;
}

}  // namespace

void AppendGpxStart(std::string& out, std::time_t created)
{
    out += "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n";
    out += "<gpx version=\"1.1\" creator=\"Norvane ";
    out += NorvaneVersion;
    out += "\" xmlns=\"http://www.topografix.com/GPX/1/1\"";
    out += " xmlns:xsi=\"http://www.w3.org/2001/XMLSchema-instance\"";
    out +=
        " xsi:schemaLocation=\"http://www.topografix.com/GPX/1/1 "
        "http://www.topografix.com/GPX/1/1/gpx.xsd\">\n";
    out += "  <metadata>\n    <time>";
    out += IsoTime(created);
    out += "</time>\n  </metadata>\n";
}

bool AppendGpxWaypoint(std::string& out, const ExchangePoint& point)
{
    if (!IsExchangeable(point)) return false;
    out += "  <wpt lat=\"";
    out += LatitudeField(point);
    out += "\" lon=\"";
    out += LongitudeField(point);
    out += "\">\n";
    if (!point.name.empty()) AppendElement(out, "name", point.name);
    if (!point.desc.empty()) AppendElement(out, "desc", point.desc);
    AppendElement(out, "sym", "Waypoint");
    out += "  </wpt>\n";
    return true;
}

void AppendGpxEnd(std::string& out)
{
    out += "</gpx>\n";
}

std::string GpxDocument(const std::vector<ExchangePoint>& points, std::time_t created)
{
    std::string out;
    AppendGpxStart(out, created);
    for (const ExchangePoint& point : points) AppendGpxWaypoint(out, point);
    AppendGpxEnd(out);
    return out;
}

}  // namespace norvane
