#pragma once

// The calculations of norvane-cli's page commands (convert, distance, project, datum, waypoint,
// checksum, grids, formula): each answers one request as rows (calc/answer_rows.h), from the page
// calculation the window runs too. The geometry, national and wherigo commands keep theirs beside
// their options.

#include "cli/requests.h"

#include <string>

namespace norvane {

// The text in every notation; fails where the Coord Conversion page does.
void AnswerConvert(const RequestSettings& settings, const std::string* fields, CalcAnswer& answer);
// Distance and azimuths in settings.units by settings.method; a point that does not read fails
// (where the page stays silent).
void AnswerDistance(const RequestSettings& settings, const std::string* fields, CalcAnswer& answer);
// The projected point; a distance or bearing that is not wholly a number fails (where the page
// reads its leading number).
void AnswerProject(const RequestSettings& settings, const std::string* fields, CalcAnswer& answer);
// The point moved from settings.sourceDatum to settings.targetDatum.
void AnswerDatum(const RequestSettings& settings, const std::string* fields, CalcAnswer& answer);
// The code and number of a waypoint code or number; never fails.
void AnswerWaypoint(const RequestSettings& settings, const std::string* fields, CalcAnswer& answer);
// Digit sums and digital roots; zeros for a text that does not read, as on the page.
void AnswerChecksum(const RequestSettings& settings, const std::string* fields, CalcAnswer& answer);
// The grid references and the Reverse Wherigo code of a point.
void AnswerGrids(const RequestSettings& settings, const std::string* fields, CalcAnswer& answer);
// A template's candidates, one part each (with settings.formulaOkOnly only those that succeeded).
void AnswerFormula(const RequestSettings& settings, const std::string* fields, CalcAnswer& answer);

}  // namespace norvane
