#pragma once

// The CSV writer (RFC 4180): a header and one row per point, for spreadsheets.

#include "exchange/exchange_point.h"

#include <string>

namespace norvane {

// Appends the header row "name,lat,lon,desc" and its CRLF.
void AppendCsvHeader(std::string& out);

// Appends one row: name, latitude, longitude (9 decimals, as in GPX), desc, ended by CRLF. A
// text field (name, desc) holding a comma, a double quote, CR or LF is quoted, its quotes
// doubled; one starting with =, +, -, @, TAB or CR gets a leading single quote and is quoted, so
// no spreadsheet runs it as a formula (=1+2 is written "'=1+2"); bytes that are not UTF-8 become
// U+FFFD. The numbers are written bare, -33.500000000 too. Returns false and appends nothing
// when the point is not exchangeable.
bool AppendCsvRow(std::string& out, const ExchangePoint& point);

}  // namespace norvane
