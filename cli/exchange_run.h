#pragma once

// The exchange options of the commands (--gpx, --csv, --names) and GPX documents as input: how
// a command's requests run when one of them is in play.

#include "cli/line_reader.h"
#include "cli/requests.h"

#include <CLI/CLI.hpp>

#include <string>
#include <vector>

namespace norvane {

struct ExchangeOptions {
    bool gpx = false;    // the points as one GPX 1.1 document
    bool csv = false;    // the points as CSV rows
    bool names = false;  // --tsv lines start with the request's name (GPX input)
};

// Adds --gpx and --csv to a command that answers with points, --names to one that reads GPX.
void AddExchangeOptions(CLI::App& command, ExchangeOptions& options, bool answersWithPoints, bool readsGpx);

// The usage error of a combination that makes no sense ("--gpx and --csv both", "--names needs
// --tsv"); "" when there is none.
std::string ExchangeUsageError(const RequestSettings& settings, const ExchangeOptions& options);

// Whether the requests must run through RunExchange: an exchange option is given, or the input
// (not operands) of a command that reads GPX holds a document (see InputIsGpx).
bool NeedsExchangeRun(const ExchangeOptions& options, bool gpxInput);

// Answers the requests (operands, or the lines or, with `gpxInput`, the GPX points `reader`
// reads) with the exchange options; returns the exit status: 0, 1 when a request failed, 2 for a
// GPX document that is not well-formed (named by file and line on standard error).
int RunExchange(const RequestSettings& settings, const ExchangeOptions& options, bool gpxInput,
                const std::vector<std::string>& operands, LineReader& reader, const std::string& inputName);

}  // namespace norvane
