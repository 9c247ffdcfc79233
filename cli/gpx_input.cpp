// The GPX input of the one-point commands, read through the command's line reader.

#include "cli/gpx_input.h"

#include <unistd.h>

namespace norvane {

namespace {

// "47.5" for "+47.5" and "-47.5", "0.5" for ".5": the digits the coordinate reader takes.
std::string Magnitude(const std::string& text)
{
    std::string digits = text;
    if (!digits.empty() && (digits[0] == '+' || digits[0] == '-')) digits.erase(0, 1);
    if (!digits.empty() && digits[0] == '.') digits.insert(0, "0");
    return digits;
}

}  // namespace

bool InputIsGpx(LineReader& reader, int fd)
{
    if (::isatty(fd)) return false;
    for (;;) {
        const InputKind kind = KindOfInput(reader.Buffered(), false);
        if (kind != InputKind::Undecided) return kind == InputKind::Gpx;
        if (!reader.ReadMore()) return KindOfInput(reader.Buffered(), true) == InputKind::Gpx;
    }
}

std::string GpxRequestText(const GpxPoint& point)
{
    return std::string(point.lat < 0.0 ? "S " : "N ") + Magnitude(point.latText) +
           (point.lon < 0.0 ? " W " : " E ") + Magnitude(point.lonText);
}

std::string ReadGpxRequests(LineReader& reader, const std::string& inputName,
                            const std::function<void(const GpxPoint& point)>& each)
{
    GpxReader gpx;
    for (;;) {
        const std::string_view bytes = reader.Peek();
        const bool last = bytes.empty();
        const bool accepted = gpx.Feed(bytes.data(), bytes.size(), last);
        reader.Skip(bytes.size());
        for (const GpxPoint& point : gpx.Points()) each(point);
        gpx.Points().clear();
        if (!accepted) {
            return inputName + " line " + std::to_string(gpx.ErrorLine()) + ": " + gpx.Error();
        }
        if (reader.Failed()) return "cannot read " + inputName;
        if (last) return {};
    }
}

}  // namespace norvane
