#pragma once

// --gpx and --csv: the points of a command's answers as one GPX 1.1 document or as CSV rows.

#include "cli/output_buffer.h"
#include "calc/answer_rows.h"

#include <ctime>
#include <string>

namespace norvane {

enum class PointFileFormat { Gpx, Csv };

// Writes answers' points into `out` in `format`; failures go to standard error, one line each,
// so the document stays whole.
class PointOutput {
public:
    PointOutput(PointFileFormat format, OutputBuffer& out) : format_(format), out_(out) {}

    // The document's start (GPX, created now) or the header row (CSV).
    void Begin(std::time_t created);

    // Writes the points of the answer's rows (Place, PlaceIfOnGlobe), named by their part's
    // subject or else `name`, an unnamed one as "P<n>", n its place in the output from 1;
    // described by their part's desc or else `request` (the request's texts joined by TAB). Each
    // failure, and each Place beyond the poles, goes to standard error as "norvane-cli: WHERE:
    // message". Returns whether the answer succeeded and every Place was written.
    bool Write(const CalcAnswer& answer, const std::string& name, const std::string& request,
               const std::string& where);

    // The document's end (GPX).
    void End();

private:
    PointFileFormat format_;
    OutputBuffer& out_;
    std::string text_;  // reused for every point
    unsigned long written_ = 0;
};

}  // namespace norvane
