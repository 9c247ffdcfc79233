// CalcAnswer: a calculation's answer as rows.

#include "calc/answer_rows.h"

#include <utility>

namespace norvane {

void AnswerPart::AddText(std::string label, std::string text, unsigned flags)
{
    AnswerRow& row = rows.emplace_back();
    row.label = std::move(label);
    row.text = std::move(text);
    row.flags = flags;
}

void AnswerPart::AddNumber(std::string label, std::string digits, std::string unit, unsigned flags)
{
    AnswerRow& row = rows.emplace_back();
    row.label = std::move(label);
    row.kind = ValueKind::Number;
    row.text = std::move(digits);
    row.unit = std::move(unit);
    row.flags = flags;
}

void AnswerPart::AddPoint(std::string label, std::string written, const GeoPoint& point, unsigned flags)
{
    AnswerRow& row = rows.emplace_back();
    row.label = std::move(label);
    row.kind = ValueKind::Point;
    row.text = std::move(written);
    row.point = point;
    row.flags = flags;
}

AnswerPart& CalcAnswer::NewPart()
{
    return parts.emplace_back();
}

void CalcAnswer::Fail(std::string message)
{
    AnswerPart& part = parts.empty() ? NewPart() : parts.back();
    part.failed = true;
    part.message = std::move(message);
    succeeded = false;
}

std::size_t TsvFieldCount(const AnswerPart& part)
{
    std::size_t count = 0;
    for (const AnswerRow& row : part.rows) count += (row.flags & Tsv) != 0 ? 1 : 0;
    return count;
}

}  // namespace norvane
