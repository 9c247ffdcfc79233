#pragma once

// CalcAnswer: a calculation's answer as data, rows of a label and a value (a text, a number with
// its unit, a point), and its failures as messages. Renderers turn the rows into readable lines,
// --tsv fields, point files or a page's boxes; none of them parses a text back.

#include "core/geo_point.h"

#include <string>
#include <vector>

namespace norvane {

enum class ValueKind {
    Text,
    Number,  // digits as the calculation writes them ("1.500000"), and a unit that follows them
    Point,   // the point as written in the chosen notation, and the point itself
};

// Where a row shows and how: bits.
enum AnswerRowFlag : unsigned {
    Readable = 1u << 0,  // a labelled line of the readable form
    Tsv = 1u << 1,       // a --tsv field
    Everywhere = Readable | Tsv,
    Echo = 1u << 2,            // input as typed: its TABs and line breaks are written as blanks
    OmitEmpty = 1u << 3,       // no readable line for an empty value
    UnitInTsv = 1u << 4,       // the --tsv field keeps the unit (--bare leaves it off)
    Place = 1u << 5,           // a point the point files write; one beyond the poles is a failure
    PlaceIfOnGlobe = 1u << 6,  // likewise, but one beyond the poles is left out unsaid
    CaptionInDesc = 1u << 7,   // the point file describes the point as "LABEL: " and the request
};

struct AnswerRow {
    std::string label;  // the readable line's label; a place's caption
    ValueKind kind = ValueKind::Text;
    std::string text;  // the text, a number's digits, or a point as written
    std::string unit;  // a number's unit as it follows the digits (" km", "°"); "" for none
    GeoPoint point;    // a Point's position
    unsigned flags = 0;
};

// One line of an answer (a --tsv line): its rows, or its failure after the rows that lead to it.
struct AnswerPart {
    std::vector<AnswerRow> rows;
    bool failed = false;
    std::string message;        // why it failed
    std::string subject;        // what the part is of (a formula candidate's values): its points'
                                // name and its failure's prefix ("A=1: message") in point files
    bool subjectInTsv = false;  // the --tsv failure line names the subject too
    std::string desc;           // its points' description; "" for the request's text

    void AddText(std::string label, std::string text, unsigned flags);
    void AddNumber(std::string label, std::string digits, std::string unit, unsigned flags);
    void AddPoint(std::string label, std::string written, const GeoPoint& point, unsigned flags);
};

// A request's answer: one part, or several (a formula's candidates), and whether it succeeded.
struct CalcAnswer {
    std::vector<AnswerPart> parts;
    bool succeeded = true;

    // Starts a new part and returns it.
    AnswerPart& NewPart();
    // The last part (a new one when there is none) fails with `message`; the answer then fails.
    void Fail(std::string message);
};

// The number of --tsv fields of a part that did not fail: its Tsv rows.
std::size_t TsvFieldCount(const AnswerPart& part);

}  // namespace norvane
