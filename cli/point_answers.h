#pragma once

// Requests answered as points, for --gpx and --csv: the commands whose answers are places.

#include "cli/requests.h"
#include "exchange/exchange_point.h"

#include <string>
#include <vector>

namespace norvane {

// One request answered as points: what to write, and why parts failed.
struct PointAnswer {
    bool succeeded = true;              // false when the request or any of its candidates failed
    std::vector<ExchangePoint> points;  // named by the request's `name`, a formula's values, or ""
    std::vector<std::string> errors;    // one message per failure, in order
};

// Answers FieldCount texts of the settings' command. Each point's desc is the request's text
// (its fields joined by TAB); a formula candidate's is its substituted text and its warnings; a
// geometry answer's is its caption, ": " and the request's text. A point beyond the poles is a
// failure of its own.
PointAnswer AnswerAsPoints(const RequestSettings& settings, const std::string* fields,
                           const std::string& name);

}  // namespace norvane
