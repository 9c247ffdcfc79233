// Page answers turned into the exchange formats' points.

#include "calc/export_points.h"

#include <utility>

namespace norvane {

void AppendFormulaPoints(const FormulaCalcResult& result, const std::string& name,
                         std::vector<ExchangePoint>& points)
{
    for (const FormulaCandidateResult& c : result.candidates) {
        if (!c.error.empty()) continue;
        std::string desc = c.text;
        if (!c.warnings.empty()) desc += " (" + EnglishText(JoinedFormulaWarnings(c.warnings)) + ")";
        ExchangePoint p{c.assignments.empty() ? name : c.assignments, c.point.lat, c.point.lon,
                        std::move(desc)};
        if (IsExchangeable(p)) points.push_back(std::move(p));
    }
}

void AppendGeometryPoints(const GeometryResult& result, const std::string& name, const std::string& request,
                          std::vector<ExchangePoint>& points)
{
    if (result.status != CalcStatus::Succeeded) return;
    for (std::size_t i = 0; i < result.rowCount && i < 2; ++i) {
        const GeometryRow& row = result.rows[i];
        if (row.point.empty()) continue;
        ExchangePoint p{name, row.position.lat, row.position.lon, row.caption + ": " + request};
        if (IsExchangeable(p)) points.push_back(std::move(p));
    }
}

void AppendFindPoints(const std::vector<Finding>& findings, std::vector<ExchangePoint>& points)
{
    for (const Finding& f : findings) {
        if (f.kind != FindingKind::Coordinate) continue;
        ExchangePoint p{std::string(), f.point.lat, f.point.lon, f.text};
        if (IsExchangeable(p)) points.push_back(std::move(p));
    }
}

void NameUnnamedPoints(std::vector<ExchangePoint>& points)
{
    for (std::size_t i = 0; i < points.size(); ++i) {
        if (points[i].name.empty()) points[i].name = "P" + std::to_string(i + 1);
    }
}

}  // namespace norvane
