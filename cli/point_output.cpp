// The --gpx and --csv output of the point-producing commands.

#include "cli/point_output.h"

#include "exchange/csv_writer.h"
#include "exchange/gpx_writer.h"

#include <cstdio>

namespace norvane {

// Turns answers into a GPX or CSV document on the output buffer, while failures go to standard
// error. Begin comes first, then Write for each answer, then End, which adds a closing part for
// GPX alone. Each piece is built in text_ before it is appended, and written_ runs on across calls
// to number the points.
void PointOutput::Begin(std::time_t created)
{
    text_.clear();
    if (format_ == PointFileFormat::Gpx) {
        AppendGpxStart(text_, created);
    } else {
        AppendCsvHeader(text_);
    }
    out_.Append(text_);
}

bool PointOutput::Write(const CalcAnswer& answer, const std::string& name, const std::string& request,
                        const std::string& where)
{
    bool succeeded = answer.succeeded;
    // Reports and marks the answer as failed without leaving the loops, so the remaining points
    // are still written.
    auto fail = [&](const std::string& message) {
        std::fprintf(stderr, "norvane-cli: %s: %s\n", where.c_str(), message.c_str());
        succeeded = false;
    };
    // The failures first, then the points, as they always came.
    for (const AnswerPart& part : answer.parts) {
        if (part.failed) fail(part.subject.empty() ? part.message : part.subject + ": " + part.message);
    }
    for (const AnswerPart& part : answer.parts) {
        if (part.failed) continue;
        for (const AnswerRow& row : part.rows) {
            if (!(row.flags & (Place | PlaceIfOnGlobe))) continue;
            ExchangePoint point{part.subject.empty() ? name : part.subject, row.point.lat, row.point.lon,
                                !part.desc.empty()            ? part.desc
                                : (row.flags & CaptionInDesc) ? row.label + ": " + request
                                                              : request};
            if (!IsExchangeable(point)) {
                // A PlaceIfOnGlobe row that cannot be exported is left out silently; a Place row
                // also fails the answer.
                if (row.flags & Place) fail("No place on the globe (latitude beyond 90 degrees)");
                continue;
            }
            text_.clear();
            // Counts named points too: if the third point written is the first without a name, it
            // becomes P3. Rows skipped above use up no number.
            ++written_;
            if (point.name.empty()) point.name = "P" + std::to_string(written_);
            format_ == PointFileFormat::Gpx ? AppendGpxWaypoint(text_, point) : AppendCsvRow(text_, point);
            out_.Append(text_);
        }
    }
    return succeeded;
}

void PointOutput::End()
{
    if (format_ != PointFileFormat::Gpx) return;
    text_.clear();
    AppendGpxEnd(text_);
    out_.Append(text_);
}

}  // namespace norvane
