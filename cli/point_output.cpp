// The --gpx and --csv output of the point-producing commands.

#include "cli/point_output.h"

#include "exchange/csv_writer.h"
#include "exchange/gpx_writer.h"

#include <cstdio>

namespace norvane {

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

bool PointOutput::Write(const PointAnswer& answer, const std::string& where)
{
    for (const std::string& error : answer.errors) {
        std::fprintf(stderr, "norvane-cli: %s: %s\n", where.c_str(), error.c_str());
    }
    for (const ExchangePoint& point : answer.points) {
        text_.clear();
        ++written_;
        if (point.name.empty()) {
            ExchangePoint named = point;
            named.name = "P" + std::to_string(written_);
            format_ == PointFileFormat::Gpx ? AppendGpxWaypoint(text_, named) : AppendCsvRow(text_, named);
        } else {
            format_ == PointFileFormat::Gpx ? AppendGpxWaypoint(text_, point) : AppendCsvRow(text_, point);
        }
        out_.Append(text_);
    }
    return answer.succeeded;
}

void PointOutput::End()
{
    if (format_ != PointFileFormat::Gpx) return;
    text_.clear();
    AppendGpxEnd(text_);
    out_.Append(text_);
}

}  // namespace norvane
