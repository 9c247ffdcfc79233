#pragma once

// The points of a page's answer as the exchange formats take them (the Formula, Geometry and Find
// pages' "Save as GPX…" and norvane-cli's --gpx and --csv).

#include "calc/formula_calc.h"
#include "calc/geometry_calc.h"
#include "exchange/exchange_point.h"
#include "find/listing_finder.h"

#include <string>
#include <vector>

namespace norvane {

// Appends each candidate that succeeded: named by its values ("A=1 B=3", `name` when the
// template has no variables), described by its substituted text and, in parentheses, its
// warnings joined by "; ". Candidates beyond the poles are left out.
void AppendFormulaPoints(const FormulaCalcResult& result, const std::string& name,
                         std::vector<ExchangePoint>& points);

// Appends each answer row of a geometry result: named `name`, described by the row's caption,
// ": " and `request` (the inputs as typed).
void AppendGeometryPoints(const GeometryResult& result, const std::string& name, const std::string& request,
                          std::vector<ExchangePoint>& points);

// Appends each coordinate finding, unnamed, described by the text as found (as norvane-cli find
// writes them). Formulas and waypoint codes have no point and are left out.
void AppendFindPoints(const std::vector<Finding>& findings, std::vector<ExchangePoint>& points);

// Names "P1", "P2", ... the points without a name, by their place in `points`.
void NameUnnamedPoints(std::vector<ExchangePoint>& points);

}  // namespace norvane
